// Grabs the main window (one picture per calculator panel) into
// docs/screenshots/, under the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tools/quillon_screenshot docs/screenshots
// Works in a temporary directory so that no settings file is touched.

#include "calculation/Zahlentexte.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    const QString Ziel =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots")).absolutePath();
    QDir().mkpath(Ziel);

    Zahlenformat.Dezimaltrenner = ".";
    Zahlenformat.Tausendertrenner = ",";
    Plattform::SchriftenRegistrieren();
    Plattform::SignaltonErsetzen([] {});
    Plattform::FehlerboxErsetzen([](QWidget*, const QString&) {});

    QTemporaryDir Arbeitsverzeichnis;
    QDir::setCurrent(Arbeitsverzeichnis.path());

    TFormBasis FormBasis;
    FormBasis.show();
    if (!QTest::qWaitForWindowActive(&FormBasis)) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }

    struct Bild {
        TaskItem* Item;
        const char* Datei;
    };
    const Bild Bilder[] = {
        {FormBasis.W7TaskItemUnitConversion, "unit-conversion.png"},
        {FormBasis.W7TaskItemCourseDistance, "course-and-distance.png"},
        {FormBasis.W7TaskItemLatitudeLongitude, "latitude-and-longitude.png"},
        {FormBasis.W7TaskItemDeadReckoning, "dead-reckoning.png"},
        {FormBasis.W7TaskItemBeaufort, "beaufort-scala.png"},
    };
    // A worked wind triangle on the dead-reckoning panel, as a user types it.
    const std::pair<QLineEdit*, const char*> Flugdaten[] = {
        {FormBasis.AdvEditDRWinddirection, "300"}, {FormBasis.AdvEditDRWindspeedLarge, "25"},
        {FormBasis.AdvEditDRTrueCourse, "10"},     {FormBasis.AdvEditDRAltitude, "5500"},
        {FormBasis.AdvEditDRIAS, "105"},           {FormBasis.AdvEditDRDistance, "142"},
    };
    for (const auto& [Feld, Text] : Flugdaten) {
        Feld->setText(QString::fromLatin1(Text));
    }
    for (const Bild& B : Bilder) {
        B.Item->setFocus(Qt::TabFocusReason);
        QTest::qWait(50);
        const QString Pfad = Ziel + QLatin1Char('/') + QString::fromLatin1(B.Datei);
        if (!FormBasis.grab().save(Pfad)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(Pfad));
            return 1;
        }
        std::printf("%s\n", qPrintable(Pfad));
    }
    FormBasis.hide();
    return 0;
}
