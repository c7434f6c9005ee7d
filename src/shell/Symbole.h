// Quillon's own icon and glyphs, drawn as SVG and compiled into the program
// (data/quillon.qrc), so that they stay sharp at every size and device pixel
// ratio; Qt's SVG icon engine (package libqt6svg6) renders them.
#pragma once

#include <QIcon>
#include <QString>

namespace Symbole {

// The application icon: window title bar, task bar and desktop entry.
QIcon Programmsymbol();

// The glyph of the info button in the status bar (drawn for 14 × 14).
QIcon InfoSymbol();

// The glyph of the METAR import button (drawn for 16 × 16).
QIcon METARImportSymbol();

// The name of the installed desktop entry without ".desktop"; also the
// AppStream id and the icon name of the installed program.
QString DesktopEintrag();

// Gives every window of the application its icon and tells the desktop which
// entry the windows belong to (the application id under Wayland). Called
// once at start, after the application object exists.
void AnwendungEinrichten();

} // namespace Symbole
