// The separators come from the system locale, read once at start: a German
// desktop gives a decimal comma and a point between thousands, and every
// template and number text of the window follows.

#include "support/Testumgebung.h"

#include "calculation/Zahlentexte.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestSystemlocale : public QObject {
    Q_OBJECT
private slots:
    void trennzeichenAusDemSystem();
    void fensterFolgtDemSystem();
};

void TestSystemlocale::trennzeichenAusDemSystem() {
    const TZahlenformat Vorher = Zahlenformat;
    Plattform::ZahlenformatAusSystemLesen();
    const TZahlenformat Gelesen = Zahlenformat;
    Zahlenformat = Vorher;
    QCOMPARE(QString::fromStdString(Gelesen.Dezimaltrenner), QStringLiteral(","));
    QCOMPARE(QString::fromStdString(Gelesen.Tausendertrenner), QStringLiteral("."));
}

void TestSystemlocale::fensterFolgtDemSystem() {
    Testumgebung Umgebung;
    Plattform::ZahlenformatAusSystemLesen();
    auto F = FensterZeigen();
    QCOMPARE(F->AdvEditCourseCD->text(), QStringLiteral("0,0000000000"));
    QCOMPARE(F->AdvMaskEditLatitudeP1CD->templateText(), QStringLiteral("00°   00'   00 , 00000\""));

    QVERIFY(FokusSetzen(F->AdvEditConvKMperHour));
    F->AdvEditConvKMperHour->selectAll();
    Tippen(QStringLiteral("3600,5"));
    QCOMPARE(F->AdvEditConvMeterPerSecond->text(), QStringLiteral("1.000,1388888889"));
}

int main(int argc, char* argv[]) {
    // As a user's German desktop session would set it, before Qt reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication Anwendung(argc, argv);
    TestSystemlocale Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "test_systemlocale.moc"
