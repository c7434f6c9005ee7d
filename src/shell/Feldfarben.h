// Colours of the fields: pure red for an invalid field or an impossible
// result, the window-text colour otherwise, and the light grey background of
// read-only result fields.
#pragma once

#include <QColor>

class QWidget;

inline const QColor FarbeFehler{255, 0, 0};
// Colour value 13684944 (blue-green-red 0xD0D0D0).
inline const QColor FarbeErgebnisHintergrund{0xd0, 0xd0, 0xd0};

// The window-text colour of the system.
QColor FarbeFenstertext();

// Sets the font colour of a field: red when Fehler, else the window-text colour.
void SchriftfarbeSetzen(QWidget* Feld, bool Fehler);
// The font colour a field shows now.
QColor Schriftfarbe(const QWidget* Feld);
// Read-only result field look: grey background, no editing.
void ErgebnisfeldEinrichten(QWidget* Feld);
