// Grabs the main window (one picture per calculator panel and per METAR
// page, one per visual style, one with the style menu open), the info dialog
// and the METAR import dialog into
// docs/screenshots/, under the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tools/quillon_screenshot docs/screenshots
// Works in a temporary directory so that no settings file is touched.

#include "calculation/Zahlentexte.h"
#include "dialogs/InfoUnit.h"
#include "dialogs/METARImport.h"
#include "shell/widgets/OfficePager.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

bool Speichern(const QPixmap& Bild, const QString& Ziel, const QString& Datei) {
    const QString Pfad = Ziel + QLatin1Char('/') + Datei;
    if (!Bild.save(Pfad)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(Pfad));
        return false;
    }
    std::printf("%s\n", qPrintable(Pfad));
    return true;
}

// "Office 2010 Black" -> "office-2010-black"
QString Dateiname(const QString& Stil) {
    return Stil.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

// Types digits into a template field from its first position, as a user does.
void Eintippen(QWidget* Feld, const char* Ziffern) {
    Feld->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Feld, Qt::Key_Home);
    QTest::keyClicks(Feld, QString::fromLatin1(Ziffern));
}

// The METAR panel: a report typed and chosen with keys, then each page; the
// import dialog with a line in it.
bool MetarBilder(TFormBasis& FormBasis, const QString& Ziel) {
    FormBasis.W7TaskItemMETAR->setFocus(Qt::TabFocusReason);
    const std::pair<QWidget*, const char*> Meldung[] = {
        {FormBasis.AdvMaskEditICAO, "EDDF"},
        {FormBasis.AdvMaskEditObserved, "151220"},
        {FormBasis.AdvMaskEditWindDirection, "270"},
        {FormBasis.AdvMaskEditWindVariationFrom, "200"},
        {FormBasis.AdvMaskEditWindVariationTo, "300"},
        {FormBasis.AdvMaskEditWindSpeed, "10"},
        {FormBasis.AdvMaskEditGusts, "25"},
        {FormBasis.AdvMaskEditVisibilityGround, "8000"},
        {FormBasis.ColumnComboBoxMetarCloudCode1, "FEW"},
        {FormBasis.AdvMaskEditCloudBase1, "3000"},
        {FormBasis.ColumnComboBoxMetarCloudCode2, "BKN"},
        {FormBasis.AdvMaskEditCloudBase2, "25000"},
        {FormBasis.ColumnComboBoxMetarCloudType2, "CB"},
        {FormBasis.AdvMaskEditTemerature, "15"},
        {FormBasis.AdvMaskEditDewPoint, "10"},
        {FormBasis.AdvMaskEditAirPressure, "1008"},
    };
    // Each field typed over as a whole, each list chosen by its code.
    for (const auto& [Feld, Tasten] : Meldung) {
        Feld->setFocus(Qt::TabFocusReason);
        if (qobject_cast<TemplateEdit*>(Feld) != nullptr) {
            QTest::keyClick(Feld, Qt::Key_A, Qt::ControlModifier);
        }
        QTest::keyClicks(Feld, QString::fromLatin1(Tasten));
    }
    FormBasis.AdvOfficePagerMetar->setCurrentIndex(1);
    for (const auto& [Feld, Tasten] : {std::pair<QWidget*, const char*>{FormBasis.ColumnComboBoxMetarIntensity, "-"},
                                       {FormBasis.ColumnComboBoxMetarDescriptor, "SH"},
                                       {FormBasis.ColumnComboBoxMetarPrecipitiation, "RA"}}) {
        Feld->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(Feld, QString::fromLatin1(Tasten));
    }
    FormBasis.AdvOfficePagerMetar->setCurrentIndex(0);
    FormBasis.AdvMaskEditMetar->setFocus(Qt::TabFocusReason);
    FormBasis.AdvMaskEditMetar->deselect();
    QTest::qWait(50);
    if (!Speichern(FormBasis.grab(), Ziel, QStringLiteral("metar.png"))) {
        return false;
    }
    FormBasis.AdvOfficePagerMetar->setCurrentIndex(1);
    FormBasis.ColumnComboBoxMetarPrecipitiation->setFocus(Qt::TabFocusReason);
    QTest::qWait(50);
    if (!Speichern(FormBasis.grab(), Ziel, QStringLiteral("metar-additional.png"))) {
        return false;
    }
    FormBasis.AdvOfficePagerMetar->setCurrentIndex(0);

    TFormMETARImport& Import = *FormBasis.FormMETARImport;
    Import.GUIStyle = FormBasis.IniDaten.GUIStyle;
    Import.show();
    if (!QTest::qWaitForWindowActive(&Import)) {
        std::fprintf(stderr, "the METAR import dialog did not show\n");
        return false;
    }
    QTest::keyClicks(Import.AdvMaskEditMetar,
                     QStringLiteral("LOWW 310930Z 30003KT 0400 FEW005 SCT010TCU 02/02 Q0995 BECMG VCFG"));
    QTest::qWait(50);
    const bool Gespeichert = Speichern(Import.grab(), Ziel, QStringLiteral("metar-import.png"));
    Import.hide();
    Import.AdvMaskEditMetar->clear();
    FormBasis.activateWindow();
    return Gespeichert && QTest::qWaitForWindowActive(&FormBasis);
}

} // namespace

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
        if (!Speichern(FormBasis.grab(), Ziel, QString::fromLatin1(B.Datei))) {
            return 1;
        }
    }

    // A report on the METAR panel as a user types it, both pages, and the
    // import dialog with a pasted line.
    if (!MetarBilder(FormBasis, Ziel)) {
        return 1;
    }

    // Each style on the course and distance panel, Frankfurt to New York.
    // The tile is clicked: a focus given to it while the window is still
    // taking its activation back from the import dialog can arrive with the
    // activation, which leaves the panel in front (METAR) where it is.
    QTest::mouseClick(FormBasis.W7TaskItemCourseDistance, Qt::LeftButton);
    Eintippen(FormBasis.AdvMaskEditLatitudeP1CD, "50020000000");
    Eintippen(FormBasis.AdvMaskEditLongitudeP1CD, "008341400000");
    Eintippen(FormBasis.AdvMaskEditLatitudeP2CD, "40382300000");
    Eintippen(FormBasis.AdvMaskEditLongitudeP2CD, "073464400000");
    QTest::mouseClick(FormBasis.AdvGlowButtonLongitudeP2CD, Qt::LeftButton);
    FormBasis.W7TaskItemCourseDistance->setFocus(Qt::TabFocusReason);
    for (QAction* Eintrag : FormBasis.AdvPopupMenu->actions()) {
        Eintrag->trigger();
        QTest::qWait(50);
        if (!Speichern(FormBasis.grab(), Ziel,
                       QStringLiteral("style-%1.png").arg(Dateiname(Eintrag->text())))) {
            return 1;
        }
    }

    // The style menu, opened over the task list in the default style.
    FormBasis.MenuItemWindows2010Silver->trigger();
    FormBasis.AdvPopupMenu->popup(FormBasis.mapToGlobal(QPoint(150, 160)));
    QTest::qWait(100);
    QPixmap MitMenu = FormBasis.grab();
    {
        QPainter Maler(&MitMenu);
        Maler.drawPixmap(FormBasis.mapFromGlobal(FormBasis.AdvPopupMenu->pos()),
                         FormBasis.AdvPopupMenu->grab());
    }
    FormBasis.AdvPopupMenu->close();
    if (!Speichern(MitMenu, Ziel, QStringLiteral("style-menu.png"))) {
        return 1;
    }

    // The info dialog in the blue style; its Close button has the focus.
    FormBasis.MenuItemWindows2010Blue->trigger();
    TFormInfo* Info = FormBasis.Infodialog();
    Info->GUIStyle = FormBasis.IniDaten.GUIStyle;
    Info->show();
    if (!QTest::qWaitForWindowActive(Info)) {
        std::fprintf(stderr, "the info dialog did not show\n");
        return 1;
    }
    QTest::qWait(50);
    const bool Gespeichert = Speichern(Info->grab(), Ziel, QStringLiteral("info-dialog.png"));
    Info->hide();
    FormBasis.hide();
    return Gespeichert ? 0 : 1;
}
