// Quillon: course and distance, position, unit conversion and more for
// flight planning. Not for real navigation.

#include "shell/Plattform.h"
#include "shell/Quillon.h"
#include "shell/Symbole.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    Symbole::AnwendungEinrichten();
    Plattform::ZahlenformatAusSystemLesen();
    Plattform::SchriftenRegistrieren();

    TFormBasis FormBasis;
    FormBasis.show();
    return QApplication::exec();
}
