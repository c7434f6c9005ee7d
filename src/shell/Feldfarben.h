// Colours of the fields: pure red for an invalid field or an impossible
// result, the window-text colour otherwise, and the light grey background of
// read-only result fields.
#pragma once

#include <QColor>

class QWidget;

inline const QColor FarbeFehler{255, 0, 0};
// Colour value 13684944 (blue-green-red 0xD0D0D0).
inline const QColor FarbeErgebnisHintergrund{0xd0, 0xd0, 0xd0};

// The panels are white whatever the desktop's theme: where the theme's
// palette has a window text that does not read on white, on the grey of
// the result fields and on its own field background (4.5:1), a dark or a
// high-contrast theme or a light one with dark fields, the application takes
// the light palette of its style instead, so that no text turns white on
// white, no field dark among white panels and no field text dark on dark.
// Call before the first window is built, after the style is set, and again
// when the application's palette changes.
void HelleFarbenEinrichten();

// The window-text colour of the system.
QColor FarbeFenstertext();

// Sets the font colour of a field: red when Fehler, else the window-text colour.
void SchriftfarbeSetzen(QWidget* Feld, bool Fehler);
// The font colour a field shows now.
QColor Schriftfarbe(const QWidget* Feld);
// Read-only result field look: grey background, no editing.
void ErgebnisfeldEinrichten(QWidget* Feld);
