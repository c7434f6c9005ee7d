// The monkey test: tens of thousands of seeded random user events against
// every calculator panel, under both locale notations, with the window's
// invariants checked after each event (tests/gui/support/Affe.h). The table
// below holds one row per panel; a panel joins the test with one row.
//
// A failure prints the seed and every event of the run; the seed alone
// replays it: QUILLON_MONKEY_SEED=<seed> (and QUILLON_MONKEY_EVENTS=<n> for
// another number of events per panel).

#include "support/Affe.h"
#include "support/Testumgebung.h"

#include "ZusammengesetzteMeldung.h"
#include "definitions/TextDefinitionen.h"
#include "shell/Quillon.h"

#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

QString AntipodenKurs(const TFormBasis& F) {
    if (F.AdvEditCourseCD->text().isEmpty() && !F.AntipodenCD) {
        return QStringLiteral("the course field is empty though the points are not antipodal");
    }
    return QString();
}

// The METAR result shows "Error" (a field is wrong), "Error!" (a wind field
// disagrees with another) or one composed line: the station's four places,
// two blanks, then the groups; never a control character or a line break.
QString MetarErgebnis(const TFormBasis& F) {
    const QString Zeile = F.AdvMaskEditMetar->text();
    if (Zeile == QLatin1String("Error") || Zeile == QLatin1String("Error!")) {
        return QString();
    }
    for (const QChar Zeichen : Zeile) {
        if (Zeichen.category() == QChar::Other_Control || Zeichen == QChar::LineSeparator ||
            Zeichen == QChar::ParagraphSeparator) {
            return QStringLiteral("the METAR line holds a control character: %1").arg(Zeile);
        }
    }
    if (Zeile.size() < 7 || Zeile.mid(4, 2) != QLatin1String("  ") || Zeile.at(6) == QLatin1Char(' ')) {
        return QStringLiteral("the METAR result is neither a line nor an error: \"%1\"").arg(Zeile);
    }
    return QString();
}

// A message of the METAR import that names the group it could not read:
// a leading piece, the characters found and a closing piece, as the parser
// joins them ("The hour value "99" of the observed timestamp is not valid!").
bool ImportMeldungMitWert(const QString& Status) {
    return IstZusammengesetzteMeldung(Status.toStdString());
}

const TAffenZeile Zeilen[] = {
    {"UnitConversion", &TFormBasis::W7TaskItemUnitConversion, &TFormBasis::AdvPanelConversions, {}, {}, {}},
    {"CourseDistance",
     &TFormBasis::W7TaskItemCourseDistance,
     &TFormBasis::AdvPanelCourseDistance,
     {{"AdvEditCourseCD", TFeldinhalt::ZahlOderLeer}},
     AntipodenKurs,
     {}},
    {"LatitudeLongitude",
     &TFormBasis::W7TaskItemLatitudeLongitude,
     &TFormBasis::AdvPanelLatitudeLongitude,
     {{"AdvEditLatitudeLL", TFeldinhalt::Breite}, {"AdvEditLongitudeLL", TFeldinhalt::Laenge}},
     {},
     {}},
    {"DeadReckoning",
     &TFormBasis::W7TaskItemDeadReckoning,
     &TFormBasis::AdvPanelDeadReckoning,
     {{"AdvEditDRFlightTime", TFeldinhalt::Text}},
     {},
     {}},
    {"METAR",
     &TFormBasis::W7TaskItemMETAR,
     &TFormBasis::AdvPanelCreateMetar,
     {{"AdvMaskEditMetar", TFeldinhalt::Text}},
     MetarErgebnis,
     ImportMeldungMitWert},
    {"Beaufort", &TFormBasis::W7TaskItemBeaufort, &TFormBasis::AdvPanelBeaufort, {}, {}, {}},
};

// Events per panel and locale: both locales together make twenty thousand
// per panel, about three seconds in the release build.
constexpr int Schritte = 10000;
constexpr std::uint64_t Grundsaat = 20261212;

} // namespace

class TestAffentest : public QObject {
    Q_OBJECT
    // Where the event lists go (the working directory at start: the build
    // folder under ctest).
    QString Protokollordner;
private slots:
    void initTestCase();
    void jedesPanel_data();
    void jedesPanel();
};

namespace {

QtMessageHandler QtTestAusgabe = nullptr;

// The offscreen platform says for every context menu and combo box that it
// cannot raise a window or grab the keyboard; thousands of those lines would
// bury the report.
void OhnePlattformhinweise(QtMsgType Art, const QMessageLogContext& Kontext, const QString& Text) {
    if (Art == QtWarningMsg && (Text == QLatin1String("This plugin does not support raise()") ||
                                Text == QLatin1String("This plugin does not support grabbing the keyboard"))) {
        return;
    }
    QtTestAusgabe(Art, Kontext, Text);
}

} // namespace

void TestAffentest::initTestCase() {
    QtTestAusgabe = qInstallMessageHandler(OhnePlattformhinweise);
    Protokollordner = QDir::currentPath();
}

void TestAffentest::jedesPanel_data() {
    QTest::addColumn<int>("Zeile");
    QTest::addColumn<QString>("Dezimal");
    QTest::addColumn<QString>("Tausender");
    for (int Zeile = 0; Zeile < static_cast<int>(std::size(Zeilen)); ++Zeile) {
        for (const auto& Paar : Trenner) {
            QTest::addRow("%s/%s", Zeilen[Zeile].Name, Paar[0]) << Zeile << Paar[1] << Paar[2];
        }
    }
}

void TestAffentest::jedesPanel() {
    QFETCH(int, Zeile);
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto F = FensterZeigen();
    // Each panel and locale has a seed of its own, derived from one.
    const std::uint64_t Saat = AffenSaat(Grundsaat + static_cast<std::uint64_t>(Zeile) * 2 + (Dezimal == "," ? 1 : 0));
    const QString Protokoll = QDir(Protokollordner)
                                  .filePath(QStringLiteral("monkey-%1.log")
                                                .arg(QString::fromLatin1(QTest::currentDataTag()).replace('/', '-')));
    qInfo("seed %llu, events written to %s as they happen", static_cast<unsigned long long>(Saat),
          qPrintable(Protokoll));
    TAffenBericht Bericht;
    const QString Fehler = AffeLaufen(*F, Zeilen[Zeile], Saat, AffenSchritte(Schritte), Bericht, Protokoll);
    if (!Fehler.isEmpty()) {
        // In full: Qt Test cuts long failure messages short.
        std::fprintf(stderr, "%s\n", qPrintable(Fehler));
    }
    QVERIFY2(Fehler.isEmpty(), qPrintable(Fehler.section(QLatin1Char('\n'), 0, 1)));
    QCOMPARE(Bericht.Ereignisse, AffenSchritte(Schritte));
    // Timing is reported, never asserted: the machines are shared.
    qInfo("%s: %d events (seed %llu), slowest %.1f ms (%s), %d over 50 ms", QTest::currentDataTag(),
          Bericht.Ereignisse, static_cast<unsigned long long>(Saat), Bericht.LangsteMs,
          qPrintable(Bericht.LangstesEreignis), Bericht.UeberFuenfzigMs);
}

QTEST_MAIN(TestAffentest)
#include "test_affentest.moc"
