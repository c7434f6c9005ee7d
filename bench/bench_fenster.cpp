// The window under load, each figure against a bare Qt peer measured in the
// same run:
//  - start-up: constructing the main window, showing it and waiting until it
//    is exposed, against a bare QWidget window holding as many plain child
//    widgets (QLineEdits, QLabels and QWidgets in the main window's numbers,
//    as many of each hidden);
//  - keystrokes: a digit and a Backspace, each one QTest::keyClick into the
//    focused field of a panel, until its handlers have written every
//    dependent field, against the same two keys into a bare QLineEdit;
//  - whole-process start-up: the time from starting a process that starts
//    the program as main.cpp does until its window is exposed, against a
//    process that shows the bare window: what a user waits for, with loading
//    the Qt libraries, the platform plugin and the fonts. The child reads the
//    steady clock (one clock for all processes) when its window is exposed
//    and prints it; this process read it just before starting the child.
//    Each child is this program started again with --start;
//  - the same whole-process start-up on a virtual X server, when ./bench.sh
//    names one in QUILLON_BENCH_X_DISPLAY: as the program starts on a
//    desktop, with the connection to the server and its expose event;
//  - peak resident memory (VmHWM) of the same processes, started again with
//    --peak-rss.
//
// Runs under the offscreen platform in a temporary working directory, so no
// settings file is read or written:
//   QT_QPA_PLATFORM=offscreen build-bench/bench/quillon_bench_fenster

#include "calculation/Zahlentexte.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"
#include "shell/Symbole.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- The bare peer

// How many plain widgets of each kind the bare window holds, and how many of
// them are hidden, as counted in the main window.
struct TBauplan {
    int Zeilen = 0, Beschriftungen = 0, Widgets = 0;
    int ZeilenVerborgen = 0, BeschriftungenVerborgen = 0, WidgetsVerborgen = 0;

    int Anzahl() const { return Zeilen + Beschriftungen + Widgets; }
    QString Text() const {
        return QStringLiteral("%1,%2,%3,%4,%5,%6")
            .arg(Zeilen)
            .arg(Beschriftungen)
            .arg(Widgets)
            .arg(ZeilenVerborgen)
            .arg(BeschriftungenVerborgen)
            .arg(WidgetsVerborgen);
    }
    static TBauplan AusText(const QString& Text) {
        const QStringList T = Text.split(QLatin1Char(','));
        TBauplan B;
        if (T.size() == 6) {
            B = {T[0].toInt(), T[1].toInt(), T[2].toInt(), T[3].toInt(), T[4].toInt(), T[5].toInt()};
        }
        return B;
    }
};

TBauplan Zaehlen(const TFormBasis& Fenster) {
    TBauplan B;
    for (QWidget* W : Fenster.findChildren<QWidget*>()) {
        const bool Verborgen = !W->isVisibleTo(&Fenster);
        if (qobject_cast<QLineEdit*>(W) != nullptr) {
            ++B.Zeilen;
            B.ZeilenVerborgen += Verborgen;
        } else if (qobject_cast<QLabel*>(W) != nullptr) {
            ++B.Beschriftungen;
            B.BeschriftungenVerborgen += Verborgen;
        } else {
            ++B.Widgets;
            B.WidgetsVerborgen += Verborgen;
        }
    }
    return B;
}

// A top-level QWidget of the main window's size with the plan's children
// side by side in rows, no layout, no style of its own.
std::unique_ptr<QWidget> LeeresFenster(const TBauplan& Plan) {
    auto Fenster = std::make_unique<QWidget>();
    Fenster->setFixedSize(934, 550);
    int i = 0;
    auto Platzieren = [&i](QWidget* W, bool Verborgen) {
        W->setGeometry((i % 20) * 46, (i / 20) * 22, 44, 20);
        if (Verborgen) {
            W->hide();
        }
        ++i;
    };
    for (int k = 0; k < Plan.Zeilen; ++k) {
        Platzieren(new QLineEdit(QStringLiteral("0"), Fenster.get()), k < Plan.ZeilenVerborgen);
    }
    for (int k = 0; k < Plan.Beschriftungen; ++k) {
        Platzieren(new QLabel(QStringLiteral("Label"), Fenster.get()), k < Plan.BeschriftungenVerborgen);
    }
    for (int k = 0; k < Plan.Widgets; ++k) {
        Platzieren(new QWidget(Fenster.get()), k < Plan.WidgetsVerborgen);
    }
    return Fenster;
}

TBauplan& Bauplan() {
    static TBauplan Plan;
    return Plan;
}

void Aufraeumen() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- Start-up

void BM_Start_Quillon(benchmark::State& state) {
    for (auto _ : state) {
        auto* Fenster = new TFormBasis;
        Fenster->show();
        if (!QTest::qWaitForWindowExposed(Fenster)) {
            state.SkipWithError("the main window was not exposed");
        }
        state.PauseTiming();
        delete Fenster;
        Aufraeumen();
        state.ResumeTiming();
    }
    state.counters["widgets"] = Bauplan().Anzahl();
}

void BM_Start_Leer(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QWidget> Fenster = LeeresFenster(Bauplan());
        Fenster->show();
        if (!QTest::qWaitForWindowExposed(Fenster.get())) {
            state.SkipWithError("the bare window was not exposed");
        }
        state.PauseTiming();
        Fenster.reset();
        Aufraeumen();
        state.ResumeTiming();
    }
    state.counters["widgets"] = Bauplan().Anzahl();
}

// ---- Keystrokes

bool Fokussieren(QWidget* Feld) {
    Feld->setFocus(Qt::MouseFocusReason);
    return QTest::qWaitFor([Feld] { return Feld->hasFocus(); }, 2000);
}

// The timed pair: a digit and Backspace, so the text comes back to where it
// started. Now and then the event loop runs (untimed) so that the deferred
// repaints do not pile up; they are not part of a keystroke's handling.
void Tastenpaare(benchmark::State& state, QWidget* Feld) {
    std::size_t n = 0;
    for (auto _ : state) {
        QTest::keyClick(Feld, Qt::Key_5);
        QTest::keyClick(Feld, Qt::Key_Backspace);
        if ((++n & 63) == 0) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    // Each iteration is two keystrokes.
    state.SetItemsProcessed(2 * state.iterations());
}

// The main window with a panel in front and a field focused; Vorbereiten
// fills in the panel's other inputs first, as a user would have. Folge is a
// field the handlers write: the digit must change it and the Backspace
// change it again, or the benchmark would time keys that compute nothing.
struct TFeldziel {
    void (TFormBasis::*Panel)();
    QWidget* (*Feld)(TFormBasis&);
    Qt::Key Anfang; // where the caret goes before typing
    void (*Vorbereiten)(TFormBasis&);
    QLineEdit* (*Folge)(TFormBasis&);
};

// Digits into a template field from its first position, key by key.
void Eintippen(QWidget* Feld, const char* Ziffern) {
    Fokussieren(Feld);
    QTest::keyClick(Feld, Qt::Key_Home);
    QTest::keyClicks(Feld, QString::fromLatin1(Ziffern));
}

void FeldBenchmark(benchmark::State& state, const TFeldziel& Ziel) {
    auto Fenster = std::make_unique<TFormBasis>();
    Fenster->show();
    if (!QTest::qWaitForWindowActive(Fenster.get())) {
        state.SkipWithError("the main window did not become active");
        return;
    }
    (Fenster.get()->*Ziel.Panel)();
    if (Ziel.Vorbereiten != nullptr) {
        Ziel.Vorbereiten(*Fenster);
    }
    QWidget* Feld = Ziel.Feld(*Fenster);
    if (!Fokussieren(Feld)) {
        state.SkipWithError("the field did not take the focus");
        return;
    }
    QTest::keyClick(Feld, Ziel.Anfang);
    QLineEdit* Folge = Ziel.Folge(*Fenster);
    const QString Vorher = Folge->text();
    QTest::keyClick(Feld, Qt::Key_5);
    const QString MitZiffer = Folge->text();
    QTest::keyClick(Feld, Qt::Key_Backspace);
    if (MitZiffer == Vorher || Folge->text() == MitZiffer) {
        state.SkipWithError("the keys did not change the dependent field");
        return;
    }
    Aufraeumen();
    Tastenpaare(state, Feld);
    Fenster.reset();
    Aufraeumen();
}

void BM_Taste_Leer(benchmark::State& state) {
    auto Fenster = std::make_unique<QWidget>();
    Fenster->resize(300, 60);
    auto* Feld = new QLineEdit(QStringLiteral("0"), Fenster.get());
    Feld->setGeometry(10, 10, 228, 20);
    Fenster->show();
    if (!QTest::qWaitForWindowActive(Fenster.get()) || !Fokussieren(Feld)) {
        state.SkipWithError("the bare window did not become active");
        return;
    }
    QTest::keyClick(Feld, Qt::Key_End);
    Aufraeumen();
    Tastenpaare(state, Feld);
    Fenster.reset();
    Aufraeumen();
}

void BM_Taste_Umrechnung_Laenge(benchmark::State& state) {
    // Kilometres: eight other length fields are rewritten per change.
    FeldBenchmark(state, {&TFormBasis::W7TaskItemUnitConversionActive,
                          [](TFormBasis& F) -> QWidget* { return F.AdvEditConvKilometer; }, Qt::Key_End,
                          nullptr, [](TFormBasis& F) -> QLineEdit* { return F.AdvEditConvNauticalMiles; }});
}

void BM_Taste_Koppelnavigation_Wind(benchmark::State& state) {
    // Wind speed in knots: the other speed field, the Beaufort number and the
    // whole wind triangle with the flight time.
    FeldBenchmark(state, {&TFormBasis::W7TaskItemDeadReckoningActive,
                          [](TFormBasis& F) -> QWidget* { return F.AdvEditDRWindspeedLarge; }, Qt::Key_End,
                          [](TFormBasis& F) {
                              F.AdvEditDRWinddirection->setText(QStringLiteral("300"));
                              F.AdvEditDRTrueCourse->setText(QStringLiteral("10"));
                              F.AdvEditDRAltitude->setText(QStringLiteral("5500"));
                              F.AdvEditDRIAS->setText(QStringLiteral("105"));
                              F.AdvEditDRDistance->setText(QStringLiteral("142"));
                          },
                          [](TFormBasis& F) -> QLineEdit* { return F.AdvEditDRGS; }});
}

void BM_Taste_METAR_Wind(benchmark::State& state) {
    // Wind speed of the METAR editor: checked, then the whole line composed.
    FeldBenchmark(state, {&TFormBasis::W7TaskItemMETARActive,
                          [](TFormBasis& F) -> QWidget* { return F.AdvMaskEditWindSpeed; }, Qt::Key_Home,
                          nullptr, [](TFormBasis& F) -> QLineEdit* { return F.AdvMaskEditMetar; }});
}

void BM_Taste_KursEntfernung_Breite(benchmark::State& state) {
    // Latitude of position 1: read, range-checked, the WGS84 inverse problem
    // to New York solved and both results written.
    FeldBenchmark(state, {&TFormBasis::W7TaskItemCourseDistanceActive,
                          [](TFormBasis& F) -> QWidget* { return F.AdvMaskEditLatitudeP1CD; }, Qt::Key_Home,
                          [](TFormBasis& F) {
                              Eintippen(F.AdvMaskEditLongitudeP1CD, "008341400000");
                              Eintippen(F.AdvMaskEditLatitudeP2CD, "40382300000");
                              Eintippen(F.AdvMaskEditLongitudeP2CD, "073464400000");
                              QTest::mouseClick(F.AdvGlowButtonLongitudeP2CD, Qt::LeftButton);
                          },
                          [](TFormBasis& F) -> QLineEdit* { return F.AdvEditDistanceCD; }});
}

void BM_Taste_BreiteLaenge_Breite(benchmark::State& state) {
    // Latitude of the start: read, range-checked, the WGS84 direct problem
    // solved and the position written.
    FeldBenchmark(state, {&TFormBasis::W7TaskItemLatitudeLongitudeActive,
                          [](TFormBasis& F) -> QWidget* { return F.AdvMaskEditLatitudeP1LL; }, Qt::Key_Home,
                          [](TFormBasis& F) {
                              Eintippen(F.AdvMaskEditLongitudeP1LL, "008341400000");
                              F.AdvEditCourseLL->setText(QStringLiteral("295"));
                              F.AdvEditDistanceLL->setText(QStringLiteral("3350"));
                          },
                          [](TFormBasis& F) -> QLineEdit* { return F.AdvEditLatitudeLL; }});
}

// ---- Child processes: whole-process start-up and peak memory

// VmHWM of this process in kB, or -1.
long SpitzeKilobyte() {
    std::ifstream Status("/proc/self/status");
    std::string Zeile;
    while (std::getline(Status, Zeile)) {
        if (Zeile.rfind("VmHWM:", 0) == 0) {
            return std::strtol(Zeile.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The child (argv: mode, "quillon" or "leer", the bare window's plan):
// starts what it is told and waits until the window is exposed. With
// --start it prints the steady clock at that moment in nanoseconds; with
// --peak-rss it lets the window paint and prints its peak resident memory.
int Kind(int argc, char** argv) {
    QApplication Anwendung(argc, argv);
    const bool Zeitpunkt = std::strcmp(argv[1], "--start") == 0;
    const bool Quillon = std::strcmp(argv[2], "quillon") == 0;
    std::unique_ptr<QWidget> Fenster;
    if (Quillon) {
        // As main.cpp starts the program.
        QApplication::setApplicationName(QStringLiteral("Quillon"));
        Symbole::AnwendungEinrichten();
        Plattform::ZahlenformatAusSystemLesen();
        Plattform::SchriftenRegistrieren();
        Fenster = std::make_unique<TFormBasis>();
    } else {
        Fenster = LeeresFenster(TBauplan::AusText(QString::fromLatin1(argc > 3 ? argv[3] : "")));
    }
    Fenster->show();
    if (!QTest::qWaitForWindowExposed(Fenster.get())) {
        return 1;
    }
    if (Zeitpunkt) {
        const auto Jetzt = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(
                                  std::chrono::duration_cast<std::chrono::nanoseconds>(Jetzt).count()));
        return 0;
    }
    Aufraeumen();
    std::printf("%ld\n", SpitzeKilobyte());
    return 0;
}

// The display of the virtual X server ./bench.sh starts (Xvfb), or empty.
// With it the whole-process start-up is measured once more under X, as the
// program starts on a desktop: connecting to the server and waiting for its
// expose event are part of the time.
QString XAnzeige() {
    return qEnvironmentVariable("QUILLON_BENCH_X_DISPLAY");
}

// Where a child shows its window: offscreen as this process, or on the X
// server.
enum class TBildschirm { Offscreen, X };

// Starts a child in the given mode and returns what it printed as a number,
// and in Start the steady clock just before it was started; 0 on failure.
long long KindStarten(const char* Modus, const QString& Art, std::chrono::steady_clock::time_point& Start,
                      TBildschirm Bildschirm = TBildschirm::Offscreen) {
    QProcess Kind;
    Kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (Bildschirm == TBildschirm::X) {
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        Umgebung.insert(QStringLiteral("DISPLAY"), XAnzeige());
        Kind.setProcessEnvironment(Umgebung);
    }
    Start = std::chrono::steady_clock::now();
    Kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Modus), Art, Bauplan().Text()});
    if (!Kind.waitForFinished(60000) || Kind.exitStatus() != QProcess::NormalExit || Kind.exitCode() != 0) {
        return 0;
    }
    return Kind.readAllStandardOutput().trimmed().toLongLong();
}

// Five children per repetition; the figure is their median.
constexpr int KinderJeLauf = 5;

template <typename T> T Median(std::vector<T> Werte) {
    std::sort(Werte.begin(), Werte.end());
    return Werte[Werte.size() / 2];
}

// Seconds from starting the process until its window was exposed, or -1.
double StartzeitMessen(const QString& Art, TBildschirm Bildschirm) {
    std::chrono::steady_clock::time_point Start;
    const long long Exponiert = KindStarten("--start", Art, Start, Bildschirm);
    if (Exponiert <= 0) {
        return -1;
    }
    const long long Vorher =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Start.time_since_epoch()).count();
    return (Exponiert - Vorher) * 1e-9;
}

void Prozessstart(benchmark::State& state, const QString& Art,
                  TBildschirm Bildschirm = TBildschirm::Offscreen) {
    for (auto _ : state) {
        std::vector<double> Werte;
        for (int i = 0; i < KinderJeLauf; ++i) {
            Werte.push_back(StartzeitMessen(Art, Bildschirm));
        }
        if (*std::min_element(Werte.begin(), Werte.end()) <= 0) {
            state.SkipWithError("the child process gave no start-up time");
            return;
        }
        state.SetIterationTime(Median(Werte));
    }
}

void BM_Prozess_Quillon(benchmark::State& state) {
    Prozessstart(state, QStringLiteral("quillon"));
}
void BM_Prozess_Leer(benchmark::State& state) {
    Prozessstart(state, QStringLiteral("leer"));
}
void BM_ProzessX_Quillon(benchmark::State& state) {
    Prozessstart(state, QStringLiteral("quillon"), TBildschirm::X);
}
void BM_ProzessX_Leer(benchmark::State& state) {
    Prozessstart(state, QStringLiteral("leer"), TBildschirm::X);
}

long SpeicherMessen(const QString& Art) {
    std::chrono::steady_clock::time_point Start;
    return static_cast<long>(KindStarten("--peak-rss", Art, Start));
}

void Speicher(benchmark::State& state, const QString& Art) {
    std::vector<long> Werte;
    for (auto _ : state) {
        for (int i = 0; i < KinderJeLauf; ++i) {
            Werte.push_back(SpeicherMessen(Art));
        }
    }
    if (Werte.empty() || *std::min_element(Werte.begin(), Werte.end()) <= 0) {
        state.SkipWithError("the child process gave no peak memory");
        return;
    }
    state.counters["peak_rss_kB"] = static_cast<double>(Median(Werte));
}

void BM_Speicher_Quillon(benchmark::State& state) {
    Speicher(state, QStringLiteral("quillon"));
}
void BM_Speicher_Leer(benchmark::State& state) {
    Speicher(state, QStringLiteral("leer"));
}

} // namespace

// Start-up first, while the heap of this process is fresh; the two peers of
// each figure run one after the other.
BENCHMARK(BM_Start_Quillon)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Start_Leer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Taste_Leer)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Taste_Umrechnung_Laenge)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Taste_Koppelnavigation_Wind)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Taste_METAR_Wind)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Taste_KursEntfernung_Breite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Taste_BreiteLaenge_Breite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Prozess_Quillon)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Prozess_Leer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Speicher_Quillon)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Speicher_Leer)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (argc >= 3 && (std::strcmp(argv[1], "--start") == 0 || std::strcmp(argv[1], "--peak-rss") == 0)) {
        return Kind(argc, argv);
    }
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    QTemporaryDir Arbeitsverzeichnis;
    QDir::setCurrent(Arbeitsverzeichnis.path());
    Zahlenformat.Dezimaltrenner = ".";
    Zahlenformat.Tausendertrenner = ",";
    Plattform::SchriftenRegistrieren();
    Plattform::SignaltonErsetzen([] {});
    Plattform::FehlerboxErsetzen([](QWidget*, const QString&) {});

    // The bare window's plan from a main window as shown; constructing one
    // also warms the caches both start-up benchmarks share (fonts, style).
    {
        TFormBasis Fenster;
        Fenster.show();
        if (!QTest::qWaitForWindowExposed(&Fenster)) {
            std::fprintf(stderr, "the main window was not exposed\n");
            return 1;
        }
        Bauplan() = Zaehlen(Fenster);
    }
    Aufraeumen();
    {
        std::unique_ptr<QWidget> Leer = LeeresFenster(Bauplan());
        Leer->show();
        (void)QTest::qWaitForWindowExposed(Leer.get());
    }
    Aufraeumen();

    if (!XAnzeige().isEmpty()) {
        for (const auto& [Name, Funktion] : {std::pair{"BM_ProzessX_Quillon", &BM_ProzessX_Quillon},
                                             std::pair{"BM_ProzessX_Leer", &BM_ProzessX_Leer}}) {
            benchmark::RegisterBenchmark(Name, Funktion)
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
