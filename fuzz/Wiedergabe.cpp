// The main of a harness built without libFuzzer: runs every file named on the
// command line (a folder: every file in it, in name order) through the
// harness once. Each build replays the committed corpus this way, so the
// seeds and every input that once broke an invariant stay tested even
// where clang and libFuzzer are not at hand.
#include "Fuzzdaten.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::filesystem::path> Dateien;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path Pfad(argv[i]);
        std::error_code Fehler;
        if (std::filesystem::is_directory(Pfad, Fehler)) {
            std::vector<std::filesystem::path> Inhalt;
            for (const auto& Eintrag : std::filesystem::directory_iterator(Pfad, Fehler)) {
                if (Eintrag.is_regular_file()) {
                    Inhalt.push_back(Eintrag.path());
                }
            }
            std::sort(Inhalt.begin(), Inhalt.end());
            Dateien.insert(Dateien.end(), Inhalt.begin(), Inhalt.end());
        } else {
            Dateien.push_back(Pfad);
        }
    }
    if (Dateien.empty()) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...: no input found\n", argv[0]);
        return 2;
    }
    for (const std::filesystem::path& Datei : Dateien) {
        std::ifstream Strom(Datei, std::ios::binary);
        if (!Strom) {
            std::fprintf(stderr, "cannot read %s\n", Datei.c_str());
            return 2;
        }
        const std::string Inhalt((std::istreambuf_iterator<char>(Strom)), std::istreambuf_iterator<char>());
        // Named before the run, so that a broken invariant can be traced to
        // its input.
        std::fprintf(stderr, "%s\n", Datei.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Inhalt.data()), Inhalt.size());
    }
    std::printf("%zu inputs replayed without a finding\n", Dateien.size());
    return 0;
}
