// The settings file "QuillonStart.ini" in the working directory at start:
// section [GUI] with the window position and the visual style.
#pragma once

#include "shell/GUIStyle.h"

#include <cstdint>
#include <string>

struct TIniDaten {
    std::string EXEVerzeichnis; // directory of the settings file
    std::int32_t Left = 50;
    std::int32_t Top = 50;
    TGUIStyle GUIStyle = Office2010Silver;
    std::int32_t SprachID = 1;
};

// The full path of the settings file for a directory.
std::string IniDateiPfad(const std::string& Verzeichnis);

// Fills Left, Top and GUIStyle from the file (defaults 50, 50, 2 for a
// missing file, section or key, or a value that is not an integer; a value in
// matching single or double quotes counts without them; Style keeps its lowest
// byte) and sets SprachID to 1. Fills EXEVerzeichnis with the current working
// directory first if it is empty; when that cannot be had either (a deleted
// working directory), the defaults apply. A UTF-16 file with a byte order mark
// is read as such. Never throws.
void IniDateiLesen(TIniDaten& IniDaten);

// Writes Left, Top and the style number into section [GUI], keeping every
// other line of the file byte for byte (a last line of nothing but blanks
// and without line end, the trace of an interrupted rewrite in place, is
// dropped), and the file's encoding (UTF-8 with or
// without byte order mark, UTF-16 LE or BE with it), owner, group and mode.
// The file is replaced atomically (temporary file, then rename); a symbolic
// link is followed and its target written. Where the file cannot be replaced
// (a read-only folder, further hard links) it is rewritten in place; a
// process killed during that leaves, for a file of up to 4096 bytes, the old
// content, the new one, or the new one followed by a line of blanks, which
// the next write removes. Returns
// false with a message naming the file when it cannot be written: no
// directory, no permission, or a file without any write permission bit, which
// is left alone even for root. Never throws.
bool IniDateiSchreiben(TIniDaten IniDaten, std::string& Fehlermeldung);

// The two routines above without the file system, on the bytes of a settings
// file (an empty text for a missing file). IniInhaltLesen fills Left, Top,
// GUIStyle and SprachID as IniDateiLesen does; IniInhaltSchreiben gives the
// bytes IniDateiSchreiben writes: the three keys set, every other line byte
// for byte, the encoding kept. Time and memory grow only linearly with the
// size of the text, whatever its lines. Never throw (but for running out of
// memory).
void IniInhaltLesen(const std::string& Inhalt, TIniDaten& IniDaten);
std::string IniInhaltSchreiben(const std::string& Inhalt, const TIniDaten& IniDaten);
