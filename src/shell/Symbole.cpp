// Quillon's icon and glyphs from the compiled-in SVG files, and the
// application id given to the desktop (Symbole.h).
#include "shell/Symbole.h"

#include <QGuiApplication>

// The resource lives in the static library quillon_gui; referencing its
// initialiser keeps the linker from dropping it. Q_INIT_RESOURCE must be
// used outside any namespace.
static void BilderEinbinden() {
    static const bool Eingebunden = [] {
        Q_INIT_RESOURCE(quillon);
        return true;
    }();
    (void)Eingebunden;
}

namespace Symbole {

namespace {

QIcon AusRessource(const char* Name) {
    BilderEinbinden();
    return QIcon(QStringLiteral(":/quillon/icons/") + QLatin1String(Name));
}

} // namespace

QIcon Programmsymbol() {
    return AusRessource("quillon.svg");
}

QIcon InfoSymbol() {
    return AusRessource("info.svg");
}

QIcon METARImportSymbol() {
    return AusRessource("metar-import.svg");
}

QString DesktopEintrag() {
    return QStringLiteral(QUILLON_APP_ID);
}

void AnwendungEinrichten() {
    QGuiApplication::setWindowIcon(Programmsymbol());
    QGuiApplication::setDesktopFileName(DesktopEintrag());
}

} // namespace Symbole
