// The separators come from the system locale, read once at start: a German
// desktop gives a decimal comma and a point between thousands, and every
// template and number text of the window follows. Other desktops are read
// in a process of their own, started with their locale, since Qt reads the
// system locale once per process.

#include "support/Testumgebung.h"

#include "calculation/Zahlentexte.h"
#include "shell/Plattform.h"
#include "shell/Quillon.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

// The argument that makes the test program print the separators it reads
// from the locale of its environment, one a line, and end.
const char* const NurTrennerLesen = "--trenner";

} // namespace

class TestSystemlocale : public QObject {
    Q_OBJECT
private slots:
    void trennzeichenAusDemSystem();
    void trennzeichenJeLocale_data();
    void trennzeichenJeLocale();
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

// What the program takes from the desktops of other countries. Where the
// locale data has changed between Qt versions (the French blank between
// thousands), either of the separators is right.
void TestSystemlocale::trennzeichenJeLocale_data() {
    QTest::addColumn<QString>("Locale");
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QStringList>("Tausender");
    const QString Schmal(QChar(0x202F));
    const QString Geschuetzt(QChar(0x00A0));
    const QString Schweiz(QChar(0x2019));
    const struct {
        const char* Zeile;
        const char* Locale;
        const char* Dezimal;
        QStringList Tausender;
    } Faelle[] = {
        {"fr_FR: narrow no-break space", "fr_FR.UTF-8", ",", {Schmal, Geschuetzt}},
        {"de_CH: apostrophe U+2019", "de_CH.UTF-8", ".", {Schweiz}},
        {"sv_SE: no-break space", "sv_SE.UTF-8", ",", {Geschuetzt}},
        {"en_IN: groups of two", "en_IN.UTF-8", ".", {","}},
        {"ar_EG: Arabic digits", "ar_EG.UTF-8", ".", {","}},
        {"ar_SA: Arabic digits", "ar_SA.UTF-8", ".", {","}},
        {"fa_IR: Persian digits", "fa_IR.UTF-8", ".", {","}},
        {"ps_AF: Persian digits", "ps_AF.UTF-8", ".", {","}},
        {"bn_BD: Bengali digits", "bn_BD.UTF-8", ".", {","}},
        {"ar_DZ: Arabic with the digits 0 to 9", "ar_DZ.UTF-8", ",", {"."}},
        {"C", "C", ".", {","}},
        {"POSIX", "POSIX", ".", {","}},
    };
    for (const auto& Fall : Faelle) {
        QTest::newRow(Fall.Zeile) << QString::fromLatin1(Fall.Locale) << QString::fromLatin1(Fall.Dezimal)
                                  << Fall.Tausender;
    }
}

void TestSystemlocale::trennzeichenJeLocale() {
    QFETCH(QString, Locale);
    QFETCH(QString, Dezimal);
    QFETCH(QStringList, Tausender);
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert(QStringLiteral("LC_ALL"), Locale);
    Umgebung.insert(QStringLiteral("LANG"), Locale);
    QProcess Prozess;
    Prozess.setProcessEnvironment(Umgebung);
    Prozess.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(NurTrennerLesen)});
    QVERIFY(Prozess.waitForFinished(30000));
    QCOMPARE(Prozess.exitCode(), 0);
    const QStringList Zeilen = QString::fromUtf8(Prozess.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(Zeilen.size(), 3);
    QCOMPARE(Zeilen.at(0), Dezimal);
    QVERIFY2(Tausender.contains(Zeilen.at(1)),
             qPrintable(QStringLiteral("thousands separator U+%1")
                            .arg(Zeilen.at(1).isEmpty() ? 0 : Zeilen.at(1).at(0).unicode(), 4, 16,
                                 QLatin1Char('0'))));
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
    if (argc == 2 && std::strcmp(argv[1], NurTrennerLesen) == 0) {
        QCoreApplication Anwendung(argc, argv);
        Plattform::ZahlenformatAusSystemLesen();
        std::printf("%s\n%s\n", Zahlenformat.Dezimaltrenner.c_str(), Zahlenformat.Tausendertrenner.c_str());
        return 0;
    }
    // As a user's German desktop session would set it, before Qt reads it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication Anwendung(argc, argv);
    TestSystemlocale Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "test_systemlocale.moc"
