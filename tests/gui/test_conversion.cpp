// The unit conversion panel, driven by real key events into fields that hold
// the real keyboard focus, under both number notations ("." with "," for
// thousands, and "," with ".").

#include "support/Testumgebung.h"

#include "calculation/UmrechnungAusgabe.h"
#include "calculation/UmrechnungEingabe.h"
#include "calculation/Zahlentexte.h"
#include "shell/Feldfarben.h"
#include "shell/Quillon.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

const QString MeldungCelsius = QStringLiteral("Please enter a valid temperature value in Celsius!");
const QString MeldungFahrenheit = QStringLiteral("Please enter a valid temperature value in Fahrenheit!");
const QString MeldungKelvin = QStringLiteral("Please enter a valid temperature value in Kelvin!");
const QString MeldunghPA = QStringLiteral("Please enter a valid air pressure between 800 and 1200 hPa!");
const QString MeldunginHG = QStringLiteral("Please enter a valid air pressure in inHG!");
const QString MeldungmmHG = QStringLiteral("Please enter a valid air pressure in mmHG!");

// The fields of each group in table (and tab) order.
const QStringList Geschwindigkeit = {"AdvEditConvKMperHour",      "AdvEditConvKTS",
                                     "AdvEditConvMeterPerSecond", "AdvEditConvFeetPerSecond",
                                     "AdvEditConvBeaufort",       "AdvEditConvFeetPerMinute"};
const QStringList Gewicht = {"AdvEditConvTonsMetric", "AdvEditConvTonsImperial", "AdvEditConvKilogram",
                             "AdvEditConvPound",      "AdvEditConvGram",         "AdvEditConvOunce"};
const QStringList Laenge = {
    "AdvEditConvKilometer", "AdvEditConvNauticalMiles", "AdvEditConvMilesInternational",
    "AdvEditConvMeter",     "AdvEditConvYard",          "AdvEditConvCentimeter",
    "AdvEditConvFoot",      "AdvEditConvMillimeter",    "AdvEditConvInch"};
const QStringList Temperatur = {"AdvEditConvCelsius", "AdvEditConvFahrenheit", "AdvEditConvKelvin"};
const QStringList Luftdruck = {"AdvEditConvhPA", "AdvEditConvmmHG", "AdvEditConvinHG"};
const QStringList Koordinate = {"AdvMaskEditConvCoorDegree", "AdvMaskEditConvCoorDegDec",
                                "AdvEditConvCoorDecimal"};

QStringList AlleFelder() {
    return Geschwindigkeit + Gewicht + Laenge + Temperatur + Luftdruck + Koordinate;
}

QStringList GruppeVon(const QString& Feld) {
    for (const QStringList& Gruppe : {Geschwindigkeit, Gewicht, Laenge, Temperatur, Luftdruck, Koordinate}) {
        if (Gruppe.contains(Feld)) {
            return Gruppe;
        }
    }
    return {};
}

// A number written in the "." notation, in the notation of the test: with ","
// as decimal separator the two separators change places.
QString Notation(const QString& Text, const QString& Dezimal) {
    if (Dezimal == QStringLiteral(".")) {
        return Text;
    }
    QString Ergebnis = Text;
    for (QChar& Zeichen : Ergebnis) {
        if (Zeichen == QLatin1Char('.')) {
            Zeichen = QLatin1Char(',');
        } else if (Zeichen == QLatin1Char(',')) {
            Zeichen = QLatin1Char('.');
        }
    }
    return Ergebnis;
}

QLineEdit* Feld(TFormBasis& Form, const QString& Name) {
    auto* Gefunden = Form.AdvPanelConversions->findChild<QLineEdit*>(Name);
    if (Gefunden == nullptr) {
        qWarning("no field %s", qPrintable(Name));
    }
    return Gefunden;
}

// What the program reads from a field: the template text of a coordinate
// template field, the plain text of the others.
QString Inhalt(QLineEdit* Zeile) {
    if (auto* Vorlage = qobject_cast<TemplateEdit*>(Zeile)) {
        return Vorlage->templateText();
    }
    return Zeile->text();
}

// Focuses a field and types into it: number fields are emptied first,
// template fields are overwritten from their first digit position.
void Eingeben(QLineEdit* Zeile, const QString& Text) {
    QVERIFY(FokusSetzen(Zeile));
    if (qobject_cast<TemplateEdit*>(Zeile) != nullptr) {
        QTest::keyClick(Zeile, Qt::Key_Home);
    } else {
        Leeren(Zeile);
    }
    Tippen(Text);
}

// How many base units (m/s, kg, m) one unit of each speed, weight and length
// field is (the Beaufort field has representative speeds instead).
const std::map<QString, long double> Basisfaktoren = {
    {"AdvEditConvKMperHour", 1000.0L / 3600.0L},
    {"AdvEditConvKTS", 0.5144444444444444L},
    {"AdvEditConvMeterPerSecond", 1.0L},
    {"AdvEditConvFeetPerSecond", 0.3048L},
    {"AdvEditConvFeetPerMinute", 0.3048L / 60.0L},
    {"AdvEditConvTonsMetric", 1000.0L},
    {"AdvEditConvTonsImperial", 0.90718474L * 1000.0L},
    {"AdvEditConvKilogram", 1.0L},
    {"AdvEditConvPound", 0.45359237L},
    {"AdvEditConvGram", 0.001L},
    {"AdvEditConvOunce", 0.028349523125L},
    {"AdvEditConvKilometer", 1000.0L},
    {"AdvEditConvNauticalMiles", 1852.0L},
    {"AdvEditConvMilesInternational", 1609.344L},
    {"AdvEditConvMeter", 1.0L},
    {"AdvEditConvYard", 0.9144L},
    {"AdvEditConvCentimeter", 0.01L},
    {"AdvEditConvFoot", 0.3048L},
    {"AdvEditConvMillimeter", 0.001L},
    {"AdvEditConvInch", 0.0254L},
};

// The Beaufort number of a speed in m/s, from the upper bounds of the m/s
// column of the Beaufort table.
int BeaufortZahl(long double MeterProSekunde) {
    const long double Obergrenzen[] = {0.3L,  1.6L,  3.4L,  5.5L,  8.0L,  10.8L,
                                       13.9L, 17.2L, 20.8L, 24.5L, 28.5L, 32.7L};
    int Zahl = 0;
    while (Zahl < 12 && MeterProSekunde >= Obergrenzen[Zahl]) {
        ++Zahl;
    }
    return Zahl;
}

// A number the panel wrote, thousands separators and all.
bool Angezeigt(const QString& Text, long double& Wert) {
    QString Ohne = Text;
    Ohne.remove(QString::fromStdString(Zahlenformat.Tausendertrenner));
    return ZahlLesen(Ohne.toStdString(), Wert);
}

QString NullLaenge(const QString& D) {
    return QStringLiteral("000°   00'   00 %1 00000\"").arg(D);
}
QString NullGradDezimal(const QString& D) {
    return QStringLiteral("000°   00 %1 00000'").arg(D);
}

} // namespace

class TestConversion : public QObject {
    Q_OBJECT

private slots:
    void Startzustand_data();
    void Startzustand();
    void Umrechnen_data();
    void Umrechnen();
    void JedesFeldRechnet_data();
    void LetzteEingabeZaehlt_data();
    void LetzteEingabeZaehlt();
    void JedesFeldRechnet();
    void Zeichenfilter_data();
    void Zeichenfilter();
    void UngueltigMarkiertGruppe_data();
    void UngueltigMarkiertGruppe();
    void FahrenheitLeeren_data();
    void FahrenheitLeeren();
    void VerlassenPrueftNurDasFeld_data();
    void VerlassenPrueftNurDasFeld();
    void MinusTaste_data();
    void MinusTaste();
    void Ziffernblock_data();
    void Ziffernblock();
    void ZeileAusDerAblage_data();
    void ZeileAusDerAblage();
    void MinusVorMarkierung_data();
    void MinusVorMarkierung();
    void MinusRueckgaengig_data();
    void MinusRueckgaengig();
    void Fokuswaechter_data();
    void Fokuswaechter();
    void OhneFokusLaufenHandler_data();
    void OhneFokusLaufenHandler();
    void NieNanOderInf_data();
    void NieNanOderInf();
    void RiesigeZahlen_data();
    void RiesigeZahlen();
    void NegativeZeigtZiffernDesBetrags_data();
    void NegativeZeigtZiffernDesBetrags();
    void Tabreihenfolge();
    void Anordnung_data();
    void Anordnung();
    void GeschriebeneZahlBearbeiten_data();
    void GeschriebeneZahlBearbeiten();
    void KoordinateZuGross_data();
    void KoordinateZuGross();
    void FallenLassenOhneFokus_data();
    void FallenLassenOhneFokus();
    void FallenLassenNebenFokusfeld_data();
    void FallenLassenNebenFokusfeld();
    void RotNebenAnderenGruppen_data();
    void RotNebenAnderenGruppen();
    void TypografischesMinus_data();
    void TypografischesMinus();
    void EingefuegteZahlBleibt_data();
    void EingefuegteZahlBleibt();
};

// ---------------------------------------------------------------------------

void TestConversion::Startzustand_data() {
    Trennerspalten();
    QTest::newRow("point") << "."
                           << ",";
    QTest::newRow("comma") << ","
                           << ".";
}

// Every number field starts at "0", right-aligned; the template fields hold
// their zero texts; nothing is red; the input kinds are in place.
void TestConversion::Startzustand() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    QCOMPARE(Form->PanelImVordergrund(), Form->AdvPanelConversions);
    for (const QString& Name : AlleFelder()) {
        QLineEdit* Zeile = Feld(*Form, Name);
        QVERIFY(Zeile != nullptr);
        QVERIFY2(!IstRot(Zeile), qPrintable(Name));
        QVERIFY2(!Zeile->isReadOnly(), qPrintable(Name));
        if (qobject_cast<TemplateEdit*>(Zeile) == nullptr) {
            QCOMPARE(Zeile->text(), QStringLiteral("0"));
            QVERIFY2(Zeile->alignment() & Qt::AlignRight, qPrintable(Name));
        }
    }
    QCOMPARE(Form->AdvMaskEditConvCoorDegree->templateText(), NullLaenge(Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegDec->templateText(), NullGradDezimal(Dezimal));
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
    QCOMPARE(Umgebung.Signaltoene, 0);

    const QString Gleitkomma = QStringLiteral("0123456789") + Dezimal;
    for (const QString& Name : Geschwindigkeit + Gewicht + Laenge) {
        auto* Zeile = qobject_cast<CharsetEdit*>(Feld(*Form, Name));
        QVERIFY2(Zeile != nullptr, qPrintable(Name));
        QCOMPARE(Zeile->validCharacters(), Gleitkomma);
    }
    for (const QString& Name : Temperatur + Luftdruck) {
        auto* Zeile = qobject_cast<CharsetEdit*>(Feld(*Form, Name));
        QVERIFY2(Zeile != nullptr, qPrintable(Name));
        QCOMPARE(Zeile->validCharacters(), QStringLiteral("01234567890-") + Dezimal);
    }
    QCOMPARE(Form->AdvEditConvCoorDecimal->validCharacters(), QString());
    QCOMPARE(Form->AdvEditConvBeaufort->typingLimit(), 2);

    const std::map<QString, QString> Gruppen = {
        {"AdvGroupBoxConvSpeed", "Speed"},
        {"AdvGroupBoxConvWeight", "Weight"},
        {"AdvGroupBoxConvLength", "Length"},
        {"AdvGroupBoxConvTemperature", "Temperature"},
        {"AdvGroupBoxConvAirPressure", "Air Pressure"},
        {"AdvGroupBoxConvCoordinate", "Coordinate"},
    };
    for (const auto& [Name, Titel] : Gruppen) {
        auto* Box = Form->AdvPanelConversions->findChild<QGroupBox*>(Name);
        QVERIFY2(Box != nullptr, qPrintable(Name));
        QCOMPARE(Box->title(), Titel);
    }
}

// ---------------------------------------------------------------------------

void TestConversion::Umrechnen_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Eingabe");
    // field=text pairs in the "." notation; templates with '#' for the separator
    QTest::addColumn<QStringList>("Erwartet");

    struct Fall {
        const char* Titel;
        const char* Name;
        const char* Eingabe;
        QStringList Erwartet;
    };
    const Fall Faelle[] = {
        {"km/h 100",
         "AdvEditConvKMperHour",
         "100",
         {"AdvEditConvMeterPerSecond=27.7777777778", "AdvEditConvKTS=53.9956803456",
          "AdvEditConvFeetPerSecond=91.1344415281", "AdvEditConvFeetPerMinute=5,468.0664916885",
          "AdvEditConvBeaufort=10", "AdvEditConvKMperHour=100"}},
        {"Beaufort 5",
         "AdvEditConvBeaufort",
         "5",
         {"AdvEditConvMeterPerSecond=9.4", "AdvEditConvKMperHour=33.84", "AdvEditConvKTS=18.2721382289",
          "AdvEditConvFeetPerSecond=30.8398950131", "AdvEditConvFeetPerMinute=1,850.3937007874",
          "AdvEditConvBeaufort=5"}},
        {"Beaufort 12",
         "AdvEditConvBeaufort",
         "12",
         {"AdvEditConvMeterPerSecond=40", "AdvEditConvKMperHour=144", "AdvEditConvKTS=77.7537796976",
          "AdvEditConvFeetPerSecond=131.2335958005", "AdvEditConvFeetPerMinute=7,874.0157480315",
          "AdvEditConvBeaufort=12"}},
        // A Beaufort number is truncated first; the field keeps what was typed.
        {"Beaufort 1.",
         "AdvEditConvBeaufort",
         "1.",
         {"AdvEditConvMeterPerSecond=0.9", "AdvEditConvBeaufort=1."}},
        // Not a number counts as 0.
        {"km/h separator alone",
         "AdvEditConvKMperHour",
         ".",
         {"AdvEditConvMeterPerSecond=0", "AdvEditConvFeetPerMinute=0", "AdvEditConvBeaufort=0"}},
        {"Yards 1",
         "AdvEditConvYard",
         "1",
         {"AdvEditConvMeter=0.9144", "AdvEditConvKilometer=0.0009144", "AdvEditConvInch=36",
          "AdvEditConvFoot=3", "AdvEditConvCentimeter=91.44", "AdvEditConvMillimeter=914.4",
          "AdvEditConvNauticalMiles=0.0004937365", "AdvEditConvMilesInternational=0.0005681818"}},
        {"Tons imperial 1",
         "AdvEditConvTonsImperial",
         "1",
         {"AdvEditConvKilogram=907.18474", "AdvEditConvPound=2,000", "AdvEditConvTonsMetric=0.90718474",
          "AdvEditConvGram=907,184.74", "AdvEditConvOunce=32,000"}},
        {"Fahrenheit 100",
         "AdvEditConvFahrenheit",
         "100",
         {"AdvEditConvCelsius=37.7777777778", "AdvEditConvKelvin=310.9277777778"}},
        // No range test in the pressure fields.
        {"hPa 500", "AdvEditConvhPA", "500", {"AdvEditConvmmHG=375.03", "AdvEditConvinHG=14.765"}},
        {"mmHG 760",
         "AdvEditConvmmHG",
         "760",
         {"AdvEditConvhPA=1,013.2522731515", "AdvEditConvinHG=29.9213396262"}},
        {"decimal 12.5",
         "AdvEditConvCoorDecimal",
         "12.5",
         {"AdvMaskEditConvCoorDegree=012°   30'   00 # 00000\"",
          "AdvMaskEditConvCoorDegDec=012°   30 # 00000'"}},
        {"decimal -12.5",
         "AdvEditConvCoorDecimal",
         "-12.5",
         {"AdvMaskEditConvCoorDegree=012°   30'   00 # 00000\"",
          "AdvMaskEditConvCoorDegDec=012°   30 # 00000'"}},
        // The free decimal field reads an exponent, as every number text may
        // carry one; the other fields of the panel take no letter.
        {"decimal with an exponent",
         "AdvEditConvCoorDecimal",
         "1.25e1",
         {"AdvMaskEditConvCoorDegree=012°   30'   00 # 00000\"",
          "AdvMaskEditConvCoorDegDec=012°   30 # 00000'"}},
        {"decimal with a negative exponent",
         "AdvEditConvCoorDecimal",
         "4575E-2",
         {"AdvMaskEditConvCoorDegree=045°   45'   00 # 00000\"",
          "AdvMaskEditConvCoorDegDec=045°   45 # 00000'"}},
        {"decimal not a number",
         "AdvEditConvCoorDecimal",
         "abc",
         {"AdvMaskEditConvCoorDegree=000°   00'   00 # 00000\"",
          "AdvMaskEditConvCoorDegDec=000°   00 # 00000'"}},
        {"degree template",
         "AdvMaskEditConvCoorDegree",
         "012300000000",
         {"AdvMaskEditConvCoorDegDec=012°   30 # 00000'", "AdvEditConvCoorDecimal=12.5"}},
        {"degree and decimal minutes template",
         "AdvMaskEditConvCoorDegDec",
         "1204530000",
         {"AdvMaskEditConvCoorDegree=120°   45'   18 # 00000\"", "AdvEditConvCoorDecimal=120.755"}},
    };
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const Fall& F : Faelle) {
            QTest::addRow("%s %s", F.Titel, Dezimal)
                << Dezimal << Tausender << F.Name << Notation(F.Eingabe, Dezimal) << F.Erwartet;
        }
    }
}

void TestConversion::Umrechnen() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Eingabe);
    QFETCH(QStringList, Erwartet);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    QLineEdit* Zeile = Feld(*Form, Name);
    QVERIFY(Zeile != nullptr);
    Eingeben(Zeile, Eingabe);
    if (qobject_cast<TemplateEdit*>(Zeile) == nullptr) {
        QCOMPARE(Zeile->text(), Eingabe);
    }

    for (const QString& Paar : Erwartet) {
        const QString Ziel = Paar.section(QLatin1Char('='), 0, 0);
        QString Text = Paar.section(QLatin1Char('='), 1);
        if (Ziel.startsWith(QStringLiteral("AdvMaskEdit"))) {
            Text.replace(QLatin1Char('#'), Dezimal);
        } else {
            Text = Notation(Text, Dezimal);
        }
        QLineEdit* Ergebnis = Feld(*Form, Ziel);
        QVERIFY(Ergebnis != nullptr);
        QCOMPARE(Inhalt(Ergebnis), Text);
    }
    // Valid input in every group: no mark, no message, no beep.
    for (const QString& Mitglied : GruppeVon(Name)) {
        QVERIFY2(!IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
    QCOMPARE(Umgebung.Signaltoene, 0);
}

// ---------------------------------------------------------------------------

void TestConversion::JedesFeldRechnet_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const QString& Name : Geschwindigkeit + Gewicht + Laenge) {
            QTest::addRow("%s %s", qPrintable(Name), Dezimal) << Dezimal << Tausender << Name;
        }
    }
}

// Each speed, weight and length field drives its whole group through its own
// formula: 7 typed into it shows, in every other field of the group, 7 of its
// unit converted with the factors of the conversion table (ten decimals), and
// the Beaufort number of that speed.
void TestConversion::JedesFeldRechnet() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    Eingeben(Feld(*Form, Name), QStringLiteral("7"));
    QCOMPARE(Feld(*Form, Name)->text(), QStringLiteral("7"));
    // Beaufort 7 stands for its representative speed, 15.55 m/s.
    const long double Basis =
        Name == QStringLiteral("AdvEditConvBeaufort") ? 15.55L : 7 * Basisfaktoren.at(Name);

    for (const QString& Ziel : GruppeVon(Name)) {
        if (Ziel == Name) {
            continue;
        }
        const QString Text = Feld(*Form, Ziel)->text();
        if (Ziel == QStringLiteral("AdvEditConvBeaufort")) {
            QCOMPARE(Text, QString::number(BeaufortZahl(Basis)));
            continue;
        }
        long double Wert = 0;
        QVERIFY2(Angezeigt(Text, Wert), qPrintable(Ziel + QStringLiteral(": ") + Text));
        const long double Erwartet = Basis / Basisfaktoren.at(Ziel);
        QVERIFY2(std::fabs(double(Wert - Erwartet)) <= 6e-11 + 1e-16 * std::fabs(double(Erwartet)),
                 qPrintable(QStringLiteral("%1 shows %2, expected %3")
                                .arg(Ziel, Text)
                                .arg(double(Erwartet), 0, 'g', 17)));
        // At most ten decimals.
        QVERIFY2(Text.section(Dezimal, 1).size() <= 10, qPrintable(Ziel + QStringLiteral(": ") + Text));
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
    QCOMPARE(Umgebung.Signaltoene, 0);
}

// ---------------------------------------------------------------------------

// A number field of the speed, weight, length, temperature and pressure
// groups: its formula into the group's base unit and its output.
struct TUmrechnung {
    const char* Name;
    long double (*Basis)(long double);
    std::string (*Ausgabe)(signed char, long double);
};

const std::vector<std::vector<TUmrechnung>>& Umrechnungsgruppen() {
    static const std::vector<std::vector<TUmrechnung>> Gruppen = {
        {{"KMperHour", BasisKMperHour, AusgabeKMperHour},
         {"KTS", BasisKTS, AusgabeKTS},
         {"MeterPerSecond", BasisMeterPerSecond, AusgabeMeterPerSecond},
         {"FeetPerSecond", BasisFeetPerSecond, AusgabeFeetPerSecond},
         {"Beaufort", BasisBeaufort, [](signed char, long double Wert) { return AusgabeBeaufort(Wert); }},
         {"FeetPerMinute", BasisFeetPerMinute, AusgabeFeetPerMinute}},
        {{"TonsMetric", BasisTonsMetric, AusgabeTonsMetric},
         {"TonsImperial", BasisTonsImperial, AusgabeTonsImperial},
         {"Kilogram", BasisKilogram, AusgabeKilogram},
         {"Pound", BasisPound, AusgabePound},
         {"Gram", BasisGram, AusgabeGram},
         {"Ounce", BasisOunce, AusgabeOunce}},
        {{"Kilometer", BasisKilometer, AusgabeKilometer},
         {"NauticalMiles", BasisNauticalMiles, AusgabeNauticalMiles},
         {"MilesInternational", BasisMilesInternational, AusgabeMilesInternational},
         {"Meter", BasisMeter, AusgabeMeter},
         {"Yard", BasisYard, AusgabeYard},
         {"Centimeter", BasisCentimeter, AusgabeCentimeter},
         {"Foot", BasisFoot, AusgabeFoot},
         {"Millimeter", BasisMillimeter, AusgabeMillimeter},
         {"Inch", BasisInch, AusgabeInch}},
        {{"Celsius", BasisCelsius, AusgabeCelsius},
         {"Fahrenheit", BasisFahrenheit, AusgabeFahrenheit},
         {"Kelvin", BasisKelvin, AusgabeKelvin}},
        {{"hPA", BasishPA, AusgabehPA}, {"mmHG", BasismmHG, AusgabemmHG}, {"inHG", BasisinHG, AusgabeinHG}},
    };
    return Gruppen;
}

// Steps: "KTS=53" types over the field ("KTS=" empties it), "KTS+7" types
// at its end, "KTS<" deletes its last character, "Foot<Meter" pastes the
// text of Meter over Foot, "KTS:1e5" pastes the text 1e5 over KTS (which
// keeps its digits, 15), "Kilometer*" pastes a number of 4900 nines.
void TestConversion::LetzteEingabeZaehlt_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Schritte");
    const char* const Faelle[][2] = {
        {"speed typed, its neighbour edited, then the first again", "KMperHour=100;KTS<;KTS+7;KMperHour<;KMperHour+5"},
        {"speed emptied", "KTS=250;KTS=;MeterPerSecond=12.5;MeterPerSecond="},
        {"speed pasted with an exponent", "KTS:1e5;KMperHour:-2.5e-3;FeetPerSecond:1,5"},
        {"speed from the Beaufort number and back", "Beaufort=5;KMperHour=40;Beaufort<;Beaufort+8;FeetPerMinute<"},
        {"weight written with separators edited", "Kilogram=1234.5;Pound<;Kilogram<Pound;Ounce=16;Gram="},
        {"length pasted into its neighbour", "NauticalMiles=1.5;Meter<Foot;Foot<NauticalMiles;Inch<Yard"},
        {"length too large for some units", "Kilometer*;Inch<;Millimeter<Kilometer;Kilometer=1"},
        {"temperature wrong, then fixed", "Celsius=1.2.3;Fahrenheit=50;Celsius<;Kelvin=;Celsius=-;Celsius+5"},
        {"pressure edited in turn", "hPA=1013;inHG<;hPA=;mmHG=760.5.;mmHG<;hPA<inHG"},
    };
    for (const auto& T : Trenner) {
        for (const auto& F : Faelle) {
            QTest::addRow("%s %s", T[0], F[0]) << T[1] << T[2] << Notation(QString::fromUtf8(F[1]), T[1]);
        }
    }
}

// Every field of a group shows the value of the field edited last, in its
// unit; a temperature or pressure that is no number marks its group red and
// zeroes the other two, an empty one stands for 0 °C or 0 hPa. Groups edited
// before keep following their own last edit.
void TestConversion::LetzteEingabeZaehlt() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Schritte);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    const auto& Gruppen = Umrechnungsgruppen();
    auto Zeile = [&](const QString& Kurz) { return Feld(*Form, QStringLiteral("AdvEditConv") + Kurz); };
    std::map<size_t, size_t> Zuletzt;
    for (const QString& Befehl : Schritte.split(QLatin1Char(';'))) {
        const qsizetype Zeichen = Befehl.indexOf(QRegularExpression(QStringLiteral("[=+<*:]")));
        QVERIFY2(Zeichen > 0, qPrintable(Befehl));
        const QString Name = Befehl.left(Zeichen);
        const QString Rest = Befehl.mid(Zeichen + 1);
        QLineEdit* Ziel = Zeile(Name);
        QVERIFY2(Ziel != nullptr, qPrintable(Befehl));
        switch (Befehl.at(Zeichen).unicode()) {
        case '=':
            Eingeben(Ziel, Rest);
            break;
        case '+':
        case '<':
            QVERIFY(FokusSetzen(Ziel));
            QTest::keyClick(Ziel, Qt::Key_End);
            if (Befehl.at(Zeichen) == QLatin1Char('+')) {
                Tippen(Rest);
            } else if (Rest.isEmpty()) {
                QTest::keyClick(Ziel, Qt::Key_Backspace);
            } else {
                QVERIFY(Zeile(Rest) != nullptr);
                QVERIFY(Einfuegen(Ziel, Zeile(Rest)->text()));
            }
            break;
        case ':':
            QVERIFY(Einfuegen(Ziel, Rest));
            break;
        case '*':
            QVERIFY(Einfuegen(Ziel, QString(4900, QLatin1Char('9'))));
            break;
        }
        for (size_t G = 0; G < Gruppen.size(); ++G) {
            for (size_t F = 0; F < Gruppen[G].size(); ++F) {
                if (Name == QLatin1String(Gruppen[G][F].Name)) {
                    Zuletzt[G] = F;
                }
            }
        }
        for (const auto& [G, F] : Zuletzt) {
            const TUmrechnung& Quelle = Gruppen[G][F];
            const QString Eingabe = Zeile(QLatin1String(Quelle.Name))->text();
            const bool Geprueft = G >= 3; // temperature and pressure
            long double Zahl = 0;
            const bool IstZahl = ZahlLesenMitTausendern(Text(Eingabe), Zahl);
            const bool Leer = Eingabe.trimmed().isEmpty();
            const bool Falsch = Geprueft && !IstZahl && !Leer;
            const long double Basiswert = IstZahl ? Quelle.Basis(Zahl) : Geprueft ? 0.0L : Quelle.Basis(0);
            for (const TUmrechnung& Anderes : Gruppen[G]) {
                QLineEdit* Z = Zeile(QLatin1String(Anderes.Name));
                if (&Anderes != &Quelle) {
                    const QString Soll = Falsch ? QStringLiteral("0") : Text(Anderes.Ausgabe(-10, Basiswert));
                    QVERIFY2(Z->text() == Soll, qPrintable(QStringLiteral("%1: %2 shows %3, not %4 of %5 '%6'")
                                                               .arg(Befehl, Z->objectName(), Z->text().left(40),
                                                                    Soll.left(40), QLatin1String(Quelle.Name),
                                                                    Eingabe.left(40))));
                }
                if (Geprueft) {
                    QVERIFY2(IstRot(Z) == Falsch, qPrintable(Befehl + QStringLiteral(": colour of ") + Z->objectName()));
                }
            }
        }
    }
}

void TestConversion::Zeichenfilter_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Tasten");
    QTest::addColumn<QString>("Feldtext"); // "." notation
    QTest::addColumn<QString>("Nachbar");
    QTest::addColumn<QString>("Nachbartext");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        const QString Fremd = QString::fromLatin1(Tausender); // the other separator is junk
        QTest::addRow("float field %s", Dezimal) << Dezimal << Tausender << "AdvEditConvKilogram"
                                                 << QStringLiteral("a1b") + Fremd + "2" + Dezimal + "5e-+ x"
                                                 << "12.5"
                                                 << "AdvEditConvGram"
                                                 << "12,500";
        // The minus key puts its sign at the front, whatever the caret.
        QTest::addRow("temperature field %s", Dezimal)
            << Dezimal << Tausender << "AdvEditConvCelsius" << QStringLiteral("a1") + Dezimal + "5x-e"
            << "-1.5"
            << "AdvEditConvFahrenheit"
            << "29.3";
        // The pressure fields have no minus key handler: the sign goes where
        // the caret is.
        QTest::addRow("pressure field %s", Dezimal)
            << Dezimal << Tausender << "AdvEditConvhPA" << QStringLiteral("1-0e") << "1-0"
            << "AdvEditConvmmHG"
            << "0";
        QTest::addRow("decimal coordinate takes any text %s", Dezimal)
            << Dezimal << Tausender << "AdvEditConvCoorDecimal" << QStringLiteral("x1") << "x1"
            << "AdvEditConvCoorDecimal"
            << "x1";
    }
}

// Only the field's own characters get in, whatever is typed.
void TestConversion::Zeichenfilter() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Tasten);
    QFETCH(QString, Feldtext);
    QFETCH(QString, Nachbar);
    QFETCH(QString, Nachbartext);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    QLineEdit* Zeile = Feld(*Form, Name);
    Eingeben(Zeile, Tasten);
    QCOMPARE(Zeile->text(), Notation(Feldtext, Dezimal));
    QCOMPARE(Feld(*Form, Nachbar)->text(), Notation(Nachbartext, Dezimal));
}

// ---------------------------------------------------------------------------

void TestConversion::UngueltigMarkiertGruppe_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Meldung");
    QTest::addColumn<QString>("Korrektur");
    QTest::addColumn<QStringList>("Korrigiert"); // the other two fields after the correction, "." notation
    struct Fall {
        const char* Name;
        QString Meldung;
        const char* Korrektur;
        QStringList Korrigiert;
    };
    const Fall Faelle[] = {
        {"AdvEditConvhPA", MeldunghPA, "1013.25", {"759.998295", "29.9212725"}},
        {"AdvEditConvmmHG", MeldungmmHG, "760", {"1,013.2522731515", "29.9213396262"}},
        {"AdvEditConvinHG", MeldunginHG, "29.53", {"1,000", "750.06"}},
        {"AdvEditConvCelsius", MeldungCelsius, "100", {"212", "373.15"}},
        {"AdvEditConvFahrenheit", MeldungFahrenheit, "212", {"100", "373.15"}},
        {"AdvEditConvKelvin", MeldungKelvin, "0", {"-273.15", "-459.67"}},
    };
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const Fall& F : Faelle) {
            QTest::addRow("%s %s", F.Name, Dezimal)
                << Dezimal << Tausender << F.Name << F.Meldung << F.Korrektur << F.Korrigiert;
        }
    }
}

// "1.2.3" is not a number: the whole group turns red, the other two fields
// show 0, the field's message is shown and the beep sounds; a valid number
// then clears all of it.
void TestConversion::UngueltigMarkiertGruppe() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Meldung);
    QFETCH(QString, Korrektur);
    QFETCH(QStringList, Korrigiert);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    const QStringList Gruppe = GruppeVon(Name);
    QStringList Andere = Gruppe;
    Andere.removeAll(Name);
    QLineEdit* Zeile = Feld(*Form, Name);

    Eingeben(Zeile, Notation(QStringLiteral("1.2"), Dezimal));
    QCOMPARE(Umgebung.Signaltoene, 0);
    // Typing goes on: "1.2." is no number any more, nor is "1.2.3".
    const int Vorher = Umgebung.Signaltoene;
    Tippen(Dezimal + QStringLiteral("3"));
    QCOMPARE(Zeile->text(), Notation(QStringLiteral("1.2.3"), Dezimal));
    QCOMPARE(Umgebung.Signaltoene, Vorher + 2);
    for (const QString& Mitglied : Gruppe) {
        QVERIFY2(IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
    }
    for (const QString& Mitglied : Andere) {
        QCOMPARE(Feld(*Form, Mitglied)->text(), QStringLiteral("0"));
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), Meldung);
    // The other groups are untouched.
    QVERIFY(!IstRot(Form->AdvEditConvKMperHour));

    const int VorKorrektur = Umgebung.Signaltoene;
    Eingeben(Zeile, Notation(Korrektur, Dezimal));
    QCOMPARE(Umgebung.Signaltoene, VorKorrektur);
    for (const QString& Mitglied : Gruppe) {
        QVERIFY2(!IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
        QCOMPARE(Schriftfarbe(Feld(*Form, Mitglied)), FarbeFenstertext());
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
    for (int i = 0; i < Andere.size(); ++i) {
        QCOMPARE(Feld(*Form, Andere[i])->text(), Notation(Korrigiert[i], Dezimal));
    }
}

// ---------------------------------------------------------------------------

void TestConversion::FahrenheitLeeren_data() {
    Startzustand_data();
}

// An empty field stands for 0 of the group's base unit while typing; leaving
// it empty marks that field alone red, without a message.
void TestConversion::FahrenheitLeeren() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    Eingeben(Form->AdvEditConvFahrenheit, QStringLiteral("100"));
    QCOMPARE(Form->AdvEditConvCelsius->text(), Notation(QStringLiteral("37.7777777778"), Dezimal));
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(Form->AdvEditConvFahrenheit, Qt::Key_Backspace);
    }
    QCOMPARE(Form->AdvEditConvFahrenheit->text(), QString());
    QCOMPARE(Form->AdvEditConvCelsius->text(), QStringLiteral("0"));
    QCOMPARE(Form->AdvEditConvKelvin->text(), Notation(QStringLiteral("273.15"), Dezimal));
    QVERIFY(!IstRot(Form->AdvEditConvFahrenheit));

    // Leaving the field (Tab to Kelvin).
    QTest::keyClick(Form->AdvEditConvFahrenheit, Qt::Key_Tab);
    QTRY_VERIFY(Form->AdvEditConvKelvin->hasFocus());
    QVERIFY(IstRot(Form->AdvEditConvFahrenheit));
    QVERIFY(!IstRot(Form->AdvEditConvCelsius));
    QVERIFY(!IstRot(Form->AdvEditConvKelvin));
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
    QCOMPARE(Umgebung.Signaltoene, 0);
    QCOMPARE(Form->AdvEditConvCelsius->text(), QStringLiteral("0"));

    // Leaving a field that holds a number leaves it in the window-text colour.
    QVERIFY(FokusSetzen(Form->AdvEditConvFahrenheit));
    Tippen(QStringLiteral("5"));
    QVERIFY(FokusSetzen(Form->AdvEditConvhPA));
    QVERIFY(!IstRot(Form->AdvEditConvFahrenheit));

    // The window losing its activation is no exit.
    Eingeben(Form->AdvEditConvKelvin, QString());
    QVERIFY(!IstRot(Form->AdvEditConvKelvin));
    QWidget Anderes;
    Anderes.show();
    Anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Anderes));
    QVERIFY(!IstRot(Form->AdvEditConvKelvin));
}

void TestConversion::VerlassenPrueftNurDasFeld_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const QString& Name : Temperatur + Luftdruck) {
            QTest::addRow("%s %s", qPrintable(Name), Dezimal) << Dezimal << Tausender << Name;
        }
    }
}

// Each temperature and air pressure field checks its own text when it is
// left: empty marks that field alone red, a number leaves it in the
// window-text colour; no message, no beep, no other field touched.
void TestConversion::VerlassenPrueftNurDasFeld() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Feld(*Form, Name);
    QStringList Andere = GruppeVon(Name);
    Andere.removeAll(Name);

    Eingeben(Zeile, QString());
    QCOMPARE(Zeile->text(), QString());
    QStringList Stand;
    for (const QString& Mitglied : Andere) {
        Stand << Feld(*Form, Mitglied)->text();
    }
    QVERIFY(!IstRot(Zeile));
    // Away to a field of another group.
    QVERIFY(FokusSetzen(Form->AdvEditConvKMperHour));
    QVERIFY(IstRot(Zeile));
    for (int i = 0; i < Andere.size(); ++i) {
        QVERIFY2(!IstRot(Feld(*Form, Andere[i])), qPrintable(Andere[i]));
        QCOMPARE(Feld(*Form, Andere[i])->text(), Stand[i]);
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());

    Eingeben(Zeile, QStringLiteral("5"));
    QVERIFY(FokusSetzen(Form->AdvEditConvKMperHour));
    QVERIFY(!IstRot(Zeile));
    QCOMPARE(Umgebung.Signaltoene, 0);
}

// ---------------------------------------------------------------------------

void TestConversion::ZeileAusDerAblage_data() {
    Trennerspalten();
    for (const auto& Trenner : {std::pair{".", ","}, std::pair{",", "."}}) {
        QTest::addRow("%s", Trenner.first) << Trenner.first << Trenner.second;
    }
}

// A line dropped with its line break (as an editor gives a whole selected
// line) onto the decimal coordinate, which takes any text, is read as the
// number it holds: the degree fields show what typing the number shows.
void TestConversion::ZeileAusDerAblage() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Dezimalfeld = Form->AdvEditConvCoorDecimal;
    Eingeben(Dezimalfeld, Notation(QStringLiteral("12.5"), Dezimal));
    const QString Getippt = Form->AdvMaskEditConvCoorDegDec->text();
    Leeren(Dezimalfeld);

    QMimeData Daten;
    Daten.setText(Notation(QStringLiteral("12.5"), Dezimal) + QStringLiteral("\r\n"));
    const QPoint Stelle = Dezimalfeld->rect().center();
    QDragEnterEvent Eintritt(Stelle, Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Dezimalfeld, &Eintritt);
    QDropEvent Ablage(QPointF(Stelle), Qt::CopyAction, &Daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Dezimalfeld, &Ablage);
    QCOMPARE(Dezimalfeld->text(), Notation(QStringLiteral("12.5"), Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegDec->text(), Getippt);
    QVERIFY(Getippt.contains(QStringLiteral("012")));
}

void TestConversion::MinusVorMarkierung_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Anfangstext");
    QTest::addColumn<int>("Anfang"); // of the selection, or the caret
    QTest::addColumn<int>("Laenge"); // of the selection; 0: a caret
    QTest::addColumn<QString>("Tasten");
    QTest::addColumn<QString>("Ergebnis");
    QTest::addColumn<QString>("Fahrenheit");
    for (const auto& Trenner : {std::pair{".", ","}, std::pair{",", "."}}) {
        const char* const Dezimal = Trenner.first;
        const char* const Tausender = Trenner.second;
        auto Zeile = [&](const char* Name, const char* Text, int Anfang, int Laenge, const char* Tasten,
                         const char* Ergebnis, const char* Fahrenheit) {
            QTest::addRow("%s %s", Name, Dezimal) << Dezimal << Tausender << QString::fromLatin1(Text) << Anfang
                                                  << Laenge << QString::fromLatin1(Tasten)
                                                  << QString::fromLatin1(Ergebnis) << QString::fromLatin1(Fahrenheit);
        };
        Zeile("all selected, typed over", "20", 0, 2, "-5", "-5", "23");
        Zeile("part selected", "125", 1, 1, "-4", "-145", "-229");
        Zeile("caret at the end", "20", 2, 0, "-5", "-205", "-337");
        Zeile("caret at the start", "20", 0, 0, "-1", "-120", "-184");
        Zeile("empty field", "", 0, 0, "-5", "-5", "23");
        Zeile("blank field", " ", 1, 0, "-5", "-5", "23");
        Zeile("negative all selected, typed over", "-20", 0, 3, "-5", "-5", "23");
        Zeile("negative, sign and a digit selected", "-125", 0, 2, "-4", "-425", "-733");
        Zeile("negative, only the sign selected", "-20", 0, 1, "-1", "-120", "-184");
        Zeile("negative, caret before the sign", "-20", 0, 0, "-1", "-120", "-184");
    }
}

// The minus key puts its sign in front of the text and leaves the caret or
// the selection on the characters it was on: typing over a selected number
// after the minus replaces it, as typing over a selection does.
void TestConversion::MinusVorMarkierung() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Anfangstext);
    QFETCH(int, Anfang);
    QFETCH(int, Laenge);
    QFETCH(QString, Tasten);
    QFETCH(QString, Ergebnis);
    QFETCH(QString, Fahrenheit);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Form->AdvEditConvCelsius;
    QVERIFY(FokusSetzen(Zeile));
    Zeile->setText(Anfangstext);
    if (Laenge > 0) {
        Zeile->setSelection(Anfang, Laenge);
    } else {
        Zeile->setCursorPosition(Anfang);
    }
    Tippen(Tasten);
    QCOMPARE(Zeile->text(), Ergebnis);
    QCOMPARE(Form->AdvEditConvFahrenheit->text(), Fahrenheit);
    QCOMPARE(Umgebung.Signaltoene, 0);
}

void TestConversion::MinusRueckgaengig_data() {
    MinusTaste_data();
}

// The sign the minus key puts in front is one edit of the field: Undo takes
// it away again and Redo brings it back, and the other temperatures follow
// every step.
void TestConversion::MinusRueckgaengig() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Feld(*Form, Name);
    const auto Andere = [&] {
        QStringList Texte;
        for (QLineEdit* F : {Form->AdvEditConvCelsius, Form->AdvEditConvFahrenheit, Form->AdvEditConvKelvin}) {
            if (F != Zeile) {
                Texte << F->text();
            }
        }
        return Texte;
    };

    Eingeben(Zeile, Notation(QStringLiteral("12.5"), Dezimal));
    const QStringList Positiv = Andere();
    Zeile->setSelection(1, 2); // "2" and the separator
    Tippen(QStringLiteral("-"));
    QCOMPARE(Zeile->text(), Notation(QStringLiteral("-12.5"), Dezimal));
    QCOMPARE(Zeile->selectionStart(), 2);
    const QStringList Negativ = Andere();
    QVERIFY(Negativ != Positiv);

    QTest::keySequence(Zeile, QKeySequence::Undo);
    QCOMPARE(Zeile->text(), Notation(QStringLiteral("12.5"), Dezimal));
    QCOMPARE(Andere(), Positiv);
    QTest::keySequence(Zeile, QKeySequence::Redo);
    QCOMPARE(Zeile->text(), Notation(QStringLiteral("-12.5"), Dezimal));
    QCOMPARE(Andere(), Negativ);

    // An empty field became "-0": Undo empties it again.
    Zeile->clear();
    Tippen(QStringLiteral("-"));
    QCOMPARE(Zeile->text(), QStringLiteral("-0"));
    QTest::keySequence(Zeile, QKeySequence::Undo);
    QCOMPARE(Zeile->text(), QString());
    QCOMPARE(Umgebung.Signaltoene, 0);
}

void TestConversion::MinusTaste_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const char* Name : {"AdvEditConvCelsius", "AdvEditConvFahrenheit", "AdvEditConvKelvin"}) {
            QTest::addRow("%s %s", Name, Dezimal) << Dezimal << Tausender << Name;
        }
    }
}

// "-" in an empty temperature field gives "-0"; a second "-" changes nothing;
// typed after a number, the sign goes to the front.
void TestConversion::MinusTaste() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Feld(*Form, Name);

    Eingeben(Zeile, QStringLiteral("-"));
    QCOMPARE(Zeile->text(), QStringLiteral("-0"));
    if (Zeile == Form->AdvEditConvCelsius) {
        QCOMPARE(Form->AdvEditConvFahrenheit->text(), QStringLiteral("32"));
        QCOMPARE(Form->AdvEditConvKelvin->text(), Notation(QStringLiteral("273.15"), Dezimal));
    }
    Tippen(QStringLiteral("-"));
    QCOMPARE(Zeile->text(), QStringLiteral("-0"));

    Eingeben(Zeile, QStringLiteral("15"));
    QTest::keyClick(Zeile, Qt::Key_Left); // caret between 1 and 5
    Tippen(QStringLiteral("-"));
    QCOMPARE(Zeile->text(), QStringLiteral("-15"));
    Tippen(QStringLiteral("-"));
    QCOMPARE(Zeile->text(), QStringLiteral("-15"));
    if (Zeile == Form->AdvEditConvCelsius) {
        QCOMPARE(Form->AdvEditConvFahrenheit->text(), QStringLiteral("5"));
        QCOMPARE(Form->AdvEditConvKelvin->text(), Notation(QStringLiteral("258.15"), Dezimal));
    }
    QCOMPARE(Umgebung.Signaltoene, 0);
    QVERIFY(!IstRot(Zeile));
}

void TestConversion::Ziffernblock_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Tasten"); // on the number pad; "k" is its decimal key
    QTest::addColumn<QString>("Layout"); // what the keyboard layout puts on that key
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const char* Layout : {".", ","}) {
            for (const auto& [Name, Tasten] :
                 {std::pair{"AdvEditConvKMperHour", "1k5"}, std::pair{"AdvEditConvKilometer", "12k25"},
                  std::pair{"AdvEditConvCelsius", "-1k5"}, std::pair{"AdvEditConvinHG", "29k92"}}) {
                QTest::addRow("%s %s, key %s", Name, Dezimal, Layout)
                    << Dezimal << Tausender << Name << Tasten << Layout;
            }
        }
    }
}

// The number pad's decimal key types the locale's decimal separator, whether
// the layout puts a point (US, Swiss) or a comma (German) on it: the number
// reads as the same keys on the main row with the locale's separator do.
void TestConversion::Ziffernblock() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Tasten);
    QFETCH(QString, Layout);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Feld(*Form, Name);
    const QString Geschrieben = QString(Tasten).replace(QLatin1Char('k'), Dezimal);

    Eingeben(Zeile, Geschrieben);
    QVERIFY(Zeile->text().endsWith(Dezimal + Geschrieben.section(Dezimal, 1)));
    QStringList Erwartet;
    for (const QString& Anderes : GruppeVon(Name)) {
        Erwartet.append(Inhalt(Feld(*Form, Anderes)));
    }

    Eingeben(Zeile, QStringLiteral("7"));
    Leeren(Zeile);
    ZiffernblockTippen(QString(Tasten).replace(QLatin1Char('k'), Layout));
    QStringList Gelesen;
    for (const QString& Anderes : GruppeVon(Name)) {
        Gelesen.append(Inhalt(Feld(*Form, Anderes)));
    }
    QCOMPARE(Gelesen, Erwartet);
    QVERIFY(!IstRot(Zeile));
    QCOMPARE(Umgebung.Signaltoene, 0);
}

// ---------------------------------------------------------------------------

void TestConversion::Fokuswaechter_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Getippt");
    QTest::addColumn<QString>("Tasten");
    QTest::addColumn<QString>("Beschrieben");
    QTest::addColumn<QString>("Programmtext");
    struct Fall {
        const char* Getippt;
        const char* Tasten;
        const char* Beschrieben;
        const char* Programmtext;
    };
    const Fall Faelle[] = {
        // Were the m/s handler to run on its write, it would rewrite the
        // Beaufort field to "1".
        {"AdvEditConvBeaufort", "1.", "AdvEditConvMeterPerSecond", "25"},
        {"AdvEditConvKMperHour", "1234.5", "AdvEditConvKTS", "7"},
        {"AdvEditConvPound", "2000", "AdvEditConvGram", "3"},
        {"AdvEditConvInch", "99.25", "AdvEditConvMeter", "4"},
        {"AdvEditConvKelvin", "300", "AdvEditConvCelsius", "8"},
        {"AdvEditConvinHG", "1.2.", "AdvEditConvhPA", "9"},
        {"AdvEditConvCoorDecimal", "47.123456789", "AdvMaskEditConvCoorDegDec", "010°   30 # 00000'"},
        {"AdvMaskEditConvCoorDegree", "047072444444", "AdvEditConvCoorDecimal", "3"},
    };
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const Fall& F : Faelle) {
            QTest::addRow("%s %s", F.Getippt, Dezimal)
                << Dezimal << Tausender << F.Getippt << Notation(F.Tasten, Dezimal) << F.Beschrieben
                << F.Programmtext;
        }
    }
}

// The field typed into drives its group: each keystroke writes every other
// field of the group at most once and never comes back to the typed field.
// A text put into another field of the group from outside (a drop, an
// assistive tool) while the typed field keeps the focus converts the group
// from that field, again writing each field at most once.
void TestConversion::Fokuswaechter() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Getippt);
    QFETCH(QString, Tasten);
    QFETCH(QString, Beschrieben);
    QFETCH(QString, Programmtext);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    const QStringList Gruppe = GruppeVon(Getippt);
    QLineEdit* Zeile = Feld(*Form, Getippt);
    std::map<QString, std::unique_ptr<QSignalSpy>> Spione;
    for (const QString& Name : Gruppe) {
        QLineEdit* Mitglied = Feld(*Form, Name);
        if (auto* Vorlage = qobject_cast<TemplateEdit*>(Mitglied)) {
            Spione[Name] = std::make_unique<QSignalSpy>(Vorlage, &TemplateEdit::templateTextChanged);
        } else {
            Spione[Name] = std::make_unique<QSignalSpy>(Mitglied, &QLineEdit::textChanged);
        }
    }

    QVERIFY(FokusSetzen(Zeile));
    if (qobject_cast<TemplateEdit*>(Zeile) != nullptr) {
        QTest::keyClick(Zeile, Qt::Key_Home);
    } else {
        Leeren(Zeile);
    }
    QString Bisher = Inhalt(Zeile);
    for (const QChar Taste : Tasten) {
        for (auto& [Name, Spion] : Spione) {
            Spion->clear();
        }
        QTest::keyClick(Zeile, Taste.toLatin1());
        for (const QString& Name : Gruppe) {
            if (Name == Getippt) {
                // Only the key itself changed the typed field.
                QVERIFY2(Spione[Name]->count() <= 1, qPrintable(Name));
            } else {
                QVERIFY2(
                    Spione[Name]->count() <= 1,
                    qPrintable(QStringLiteral("%1 written %2 times").arg(Name).arg(Spione[Name]->count())));
            }
        }
        if (qobject_cast<TemplateEdit*>(Zeile) == nullptr) {
            Bisher += Taste;
            QCOMPARE(Zeile->text(), Bisher);
        }
    }

    // A text put into another field of the group while the typed field keeps
    // the focus: the group follows that field.
    const QString Vorher = Inhalt(Zeile);
    QVERIFY(Zeile->hasFocus());
    for (auto& [Name, Spion] : Spione) {
        Spion->clear();
    }
    QLineEdit* Ziel = Feld(*Form, Beschrieben);
    if (auto* Vorlage = qobject_cast<TemplateEdit*>(Ziel)) {
        Programmtext.replace(QLatin1Char('#'), Dezimal);
        Vorlage->setTemplateText(Programmtext);
    } else {
        Ziel->setText(Programmtext);
    }
    QCOMPARE(Inhalt(Ziel), Programmtext);
    QVERIFY(Zeile->hasFocus());
    QVERIFY2(Inhalt(Zeile) != Vorher, qPrintable(Inhalt(Zeile)));
    for (const QString& Name : Gruppe) {
        QVERIFY2(Spione[Name]->count() <= 1,
                 qPrintable(QStringLiteral("%1 written %2 times").arg(Name).arg(Spione[Name]->count())));
    }
}

void TestConversion::OhneFokusLaufenHandler_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Fokus");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        // The focus outside the panel, or in a field of another group: the
        // guard looks only within its own group.
        for (const char* Fokus : {"W7TaskItemUnitConversion", "AdvEditConvhPA", "AdvEditConvKMperHour"}) {
            QTest::addRow("%s %s", Fokus, Dezimal) << Dezimal << Tausender << Fokus;
        }
    }
}

// While no field of a group has the focus (as during the window's creation),
// a program write starts the field's handler like typing does; the writes
// that handler makes into its group start no handler of the group again.
void TestConversion::OhneFokusLaufenHandler() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Fokus);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QVERIFY(FokusSetzen(Form->findChild<QWidget*>(Fokus)));

    Form->AdvEditConvCelsius->setText(QString());
    QCOMPARE(Form->AdvEditConvFahrenheit->text(), QStringLiteral("32"));
    QCOMPARE(Form->AdvEditConvKelvin->text(), Notation(QStringLiteral("273.15"), Dezimal));
    // The field written keeps its text: no handler of the group wrote back.
    QCOMPARE(Form->AdvEditConvCelsius->text(), QString());

    Form->AdvEditConvCelsius->setText(QStringLiteral("100"));
    QCOMPARE(Form->AdvEditConvFahrenheit->text(), QStringLiteral("212"));
    QCOMPARE(Form->AdvEditConvKelvin->text(), Notation(QStringLiteral("373.15"), Dezimal));
    QCOMPARE(Form->AdvEditConvCelsius->text(), QStringLiteral("100"));

    Form->AdvEditConvCoorDecimal->setText(Notation(QStringLiteral("12.5"), Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegree->templateText(),
             QStringLiteral("012°   30'   00 %1 00000\"").arg(Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegDec->templateText(),
             QStringLiteral("012°   30 %1 00000'").arg(Dezimal));
    QCOMPARE(Form->AdvEditConvCoorDecimal->text(), Notation(QStringLiteral("12.5"), Dezimal));
}

// ---------------------------------------------------------------------------

void TestConversion::NieNanOderInf_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Tasten");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const QString& Name : AlleFelder()) {
            for (const char* Tasten : {"1e5000", "1e4899", "9e-5000"}) {
                QTest::addRow("%s %s %s", qPrintable(Name), Tasten, Dezimal)
                    << Dezimal << Tausender << Name << QString::fromLatin1(Tasten);
            }
        }
    }
}

// Whatever is typed, an exponent beyond the range included, no field shows
// "nan" or "inf".
void TestConversion::NieNanOderInf() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Tasten);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    Eingeben(Feld(*Form, Name), Tasten);
    for (const QString& Andere : AlleFelder()) {
        const QString Text = Inhalt(Feld(*Form, Andere)).toLower();
        QVERIFY2(!Text.contains(QStringLiteral("nan")) && !Text.contains(QStringLiteral("inf")),
                 qPrintable(Andere + QStringLiteral(": ") + Text.left(80)));
    }
    // An out-of-range exponent in the free decimal field counts as 0.
    if (Name == QStringLiteral("AdvEditConvCoorDecimal") && Tasten == QStringLiteral("1e5000")) {
        QCOMPARE(Form->AdvMaskEditConvCoorDegree->templateText(), NullLaenge(Dezimal));
        QCOMPARE(Form->AdvMaskEditConvCoorDegDec->templateText(), NullGradDezimal(Dezimal));
    }
}

void TestConversion::NegativeZeigtZiffernDesBetrags_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Eingabe");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        QTest::addRow("hPa %s", Dezimal) << Dezimal << Tausender << QStringLiteral("AdvEditConvhPA")
                                         << Notation(QStringLiteral("8602580783271.795"), Dezimal);
        QTest::addRow("mmHG %s", Dezimal) << Dezimal << Tausender << QStringLiteral("AdvEditConvmmHG")
                                          << Notation(QStringLiteral("6385074909708.832"), Dezimal);
    }
}

// Beyond a billion a converted value shows every decimal of its long double;
// a pressure typed with a minus sign shows the same digits with the sign in
// the other two fields.
void TestConversion::NegativeZeigtZiffernDesBetrags() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Eingabe);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    QStringList Positiv;
    const QStringList Ziele = GruppeVon(Name);
    Eingeben(Feld(*Form, Name), Eingabe);
    for (const QString& Ziel : Ziele) {
        Positiv << Feld(*Form, Ziel)->text();
    }
    Eingeben(Feld(*Form, Name), QStringLiteral("-") + Eingabe);
    QCOMPARE(Feld(*Form, Name)->text(), QStringLiteral("-") + Eingabe);
    for (int i = 0; i < Ziele.size(); ++i) {
        if (Ziele[i] != Name) {
            QCOMPARE(Feld(*Form, Ziele[i])->text(), QStringLiteral("-") + Positiv[i]);
        }
    }
}

void TestConversion::RiesigeZahlen_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<int>("Stellen");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const char* Name : {"AdvEditConvKMperHour", "AdvEditConvNauticalMiles", "AdvEditConvOunce",
                                 "AdvEditConvKelvin", "AdvEditConvinHG"}) {
            for (int Stellen : {4900, 5000}) {
                QTest::addRow("%s %d digits %s", Name, Stellen, Dezimal)
                    << Dezimal << Tausender << Name << Stellen;
            }
        }
    }
}

// A number of thousands of digits, written into the focused field as a paste
// would: up to the largest magnitude the conversions carry every field shows
// digits; beyond it the text counts as no number.
void TestConversion::RiesigeZahlen() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(int, Stellen);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();

    QLineEdit* Zeile = Feld(*Form, Name);
    QVERIFY(FokusSetzen(Zeile));
    Zeile->setText(QString(Stellen, QLatin1Char('9')));
    const QStringList Gruppe = GruppeVon(Name);
    const bool MitPruefung = Temperatur.contains(Name) || Luftdruck.contains(Name);
    for (const QString& Andere : Gruppe) {
        if (Andere == Name) {
            continue;
        }
        const QString Text = Feld(*Form, Andere)->text();
        QVERIFY2(!Text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                     !Text.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                 qPrintable(Andere));
        if (Stellen == 5000) {
            QCOMPARE(Text, QStringLiteral("0"));
        } else if (Andere != QStringLiteral("AdvEditConvBeaufort")) {
            // Thousands of digits with their separators, a number that reads
            // back as it stands, so that the user can edit it.
            QVERIFY2(Text.size() > 4000, qPrintable(Andere + QStringLiteral(": ") + Text.left(40)));
            long double Wert = 0;
            QVERIFY2(ZahlLesenMitTausendern(Text.toStdString(), Wert), qPrintable(Andere));
        }
    }
    QCOMPARE(IstRot(Zeile), MitPruefung && Stellen == 5000);
    QCOMPARE(Umgebung.Signaltoene, MitPruefung && Stellen == 5000 ? 1 : 0);
}

// ---------------------------------------------------------------------------

// Tab walks the groups speed, weight, length, temperature, air pressure,
// coordinate, each in table order.
void TestConversion::Tabreihenfolge() {
    Testumgebung Umgebung;
    auto Form = FensterZeigen();
    const QStringList Felder = AlleFelder();
    QVERIFY(FokusSetzen(Feld(*Form, Felder.first())));
    for (int i = 1; i < Felder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), Felder[i]);
    }
}

// ---------------------------------------------------------------------------

void TestConversion::Anordnung_data() {
    QTest::addColumn<QString>("Schriftart");
    QTest::newRow("Tahoma") << "Tahoma";
    QTest::newRow("DejaVu Sans") << "DejaVu Sans";
}

// The boxes stand in the panel below its caption bar without overlapping;
// every field lies inside its box and is wide enough for a long ten-decimal
// value; every caption stands left of its field in a common column and is
// fully readable, in either font, regular or bold.
void TestConversion::Anordnung() {
    QFETCH(QString, Schriftart);
    Testumgebung Umgebung;
    auto Form = FensterZeigen();
    QFont Schrift(Schriftart);
    Schrift.setPixelSize(11);
    if (QFontInfo(Schrift).family() != Schriftart) {
        QSKIP("font not installed");
    }
    QFont Fett = Schrift;
    Fett.setBold(true);
    const QString LangeZahl = QStringLiteral("-1,234,567,890.1234567891");
    const int Zahlbreite = std::max(QFontMetrics(Schrift).horizontalAdvance(LangeZahl),
                                    QFontMetrics(Fett).horizontalAdvance(LangeZahl));
    const int Zeilenhoehe = std::max(QFontMetrics(Schrift).height(), QFontMetrics(Fett).height());

    const std::map<QString, QString> Beschriftungen = {
        {"AdvEditConvKMperHour", "km/h"},
        {"AdvEditConvKTS", "kts"},
        {"AdvEditConvMeterPerSecond", "m/s"},
        {"AdvEditConvFeetPerSecond", "ft/s"},
        {"AdvEditConvBeaufort", "Beaufort"},
        {"AdvEditConvFeetPerMinute", "ft/min"},
        {"AdvEditConvTonsMetric", "Tons (metric)"},
        {"AdvEditConvTonsImperial", "Tons (imperial)"},
        {"AdvEditConvKilogram", "Kilograms"},
        {"AdvEditConvPound", "Pounds (lb)"},
        {"AdvEditConvGram", "Grams"},
        {"AdvEditConvOunce", "Ounces"},
        {"AdvEditConvKilometer", "Kilometer"},
        {"AdvEditConvNauticalMiles", "Miles (nautical)"},
        {"AdvEditConvMilesInternational", "Miles (statute)"},
        {"AdvEditConvMeter", "Meter"},
        {"AdvEditConvYard", "Yards"},
        {"AdvEditConvCentimeter", "Centimeter"},
        {"AdvEditConvFoot", "Feet"},
        {"AdvEditConvMillimeter", "Millimeter"},
        {"AdvEditConvInch", "Inches"},
        {"AdvEditConvCelsius", "° Celsius"},
        {"AdvEditConvFahrenheit", "° Fahrenheit"},
        {"AdvEditConvKelvin", "Kelvin"},
        {"AdvEditConvhPA", "hPa"},
        {"AdvEditConvmmHG", "mmHG"},
        {"AdvEditConvinHG", "inHG"},
        {"AdvMaskEditConvCoorDegree", "Degree"},
        {"AdvMaskEditConvCoorDegDec", "Degree"},
        {"AdvEditConvCoorDecimal", "Decimal"},
    };

    CaptionPanel* Panel = Form->AdvPanelConversions;
    const QRect Koerper(0, Panel->captionHeight(), Panel->width(), Panel->height() - Panel->captionHeight());
    const QList<QGroupBox*> Boxen = Panel->findChildren<QGroupBox*>();
    QCOMPARE(Boxen.size(), 6);
    for (QGroupBox* Box : Boxen) {
        QVERIFY2(Koerper.contains(Box->geometry()), qPrintable(Box->objectName()));
        for (QGroupBox* Andere : Boxen) {
            QVERIFY2(Box == Andere || !Box->geometry().intersects(Andere->geometry()),
                     qPrintable(Box->objectName() + QStringLiteral(" overlaps ") + Andere->objectName()));
        }
        // The box title fits.
        QVERIFY(QFontMetrics(Schrift).horizontalAdvance(Box->title()) < Box->width() / 2);
    }

    int Spalte = -1;
    for (const auto& [Name, Text] : Beschriftungen) {
        QLineEdit* Zeile = Feld(*Form, Name);
        QVERIFY(Zeile != nullptr);
        auto* Box = qobject_cast<QGroupBox*>(Zeile->parentWidget());
        QVERIFY2(Box != nullptr, qPrintable(Name));
        QVERIFY2(Box->contentsRect().contains(Zeile->geometry()), qPrintable(Name));
        QVERIFY2(Zeile->width() >= Zahlbreite + 12, qPrintable(Name));
        QVERIFY2(Zeile->height() >= Zeilenhoehe + 6, qPrintable(Name));
        if (auto* Vorlage = qobject_cast<TemplateEdit*>(Zeile)) {
            QVERIFY(Zeile->width() >= QFontMetrics(Schrift).horizontalAdvance(Vorlage->templateText()) + 12);
        }
        // No two fields overlap.
        for (QLineEdit* Andere : Box->findChildren<QLineEdit*>()) {
            QVERIFY(Andere == Zeile || !Andere->geometry().intersects(Zeile->geometry()));
        }

        QLabel* Beschriftung = attachedLabel(Zeile);
        QVERIFY2(Beschriftung != nullptr, qPrintable(Name));
        QCOMPARE(Beschriftung->objectName(), Name + QStringLiteral("Label"));
        QCOMPARE(Beschriftung->text(), Text);
        QVERIFY2(Beschriftung->geometry().right() < Zeile->x(), qPrintable(Name));
        QVERIFY2(Box->contentsRect().contains(Beschriftung->geometry()), qPrintable(Name));
        QCOMPARE(Beschriftung->geometry().center().y(), Zeile->geometry().center().y());
        QVERIFY2(QFontMetrics(Schrift).horizontalAdvance(Text) <= Beschriftung->contentsRect().width(),
                 qPrintable(Text));
        QVERIFY2(QFontMetrics(Schrift).height() <= Beschriftung->height(), qPrintable(Text));
        // One column of captions and one of fields, in every box.
        if (Spalte < 0) {
            Spalte = Beschriftung->x();
        }
        QCOMPARE(Beschriftung->x(), Spalte);
    }
}

// ---------------------------------------------------------------------------

namespace {

// A field the program writes with thousands separators, edited by the user:
// typed into Getippt, then one Backspace at the end of Bearbeitet, whose
// number (read through Basis) the group shows in Ziel (through Ausgabe).
struct TBearbeitung {
    const char* Name;
    const char* Getippt;
    const char* Eingabe; // "." notation
    const char* Bearbeitet;
    long double (*Basis)(long double);
    const char* Ziel;
    std::string (*Ausgabe)(signed char, long double);
};

const TBearbeitung Bearbeitungen[] = {
    {"Geschwindigkeit", "AdvEditConvKMperHour", "10000", "AdvEditConvFeetPerMinute", BasisFeetPerMinute,
     "AdvEditConvKTS", AusgabeKTS},
    {"Gewicht", "AdvEditConvTonsMetric", "2", "AdvEditConvKilogram", BasisKilogram, "AdvEditConvGram",
     AusgabeGram},
    {"Laenge", "AdvEditConvNauticalMiles", "0.9", "AdvEditConvFoot", BasisFoot, "AdvEditConvMeter",
     AusgabeMeter},
    {"Temperatur", "AdvEditConvCelsius", "1000", "AdvEditConvFahrenheit", BasisFahrenheit, "AdvEditConvCelsius",
     AusgabeCelsius},
    {"Luftdruck", "AdvEditConvhPA", "2000", "AdvEditConvmmHG", BasismmHG, "AdvEditConvhPA", AusgabehPA},
};

} // namespace

void TestConversion::GeschriebeneZahlBearbeiten_data() {
    Trennerspalten();
    QTest::addColumn<int>("Fall");
    for (const auto& T : Trenner) {
        for (std::size_t i = 0; i < std::size(Bearbeitungen); ++i) {
            QTest::addRow("%s %s", Bearbeitungen[i].Name, T[0]) << T[1] << T[2] << int(i);
        }
    }
}

// A number the program wrote carries the locale's thousands separators; an
// edit of it (one Backspace) still reads as a number and converts the group,
// instead of zeroing it or turning it red with a beep.
void TestConversion::GeschriebeneZahlBearbeiten() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(int, Fall);
    const TBearbeitung& B = Bearbeitungen[Fall];
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    Eingeben(Feld(*Form, B.Getippt), Notation(B.Eingabe, Dezimal));
    QLineEdit* Zeile = Feld(*Form, B.Bearbeitet);
    const QString Geschrieben = Zeile->text();
    QVERIFY2(Geschrieben.contains(Tausender), qPrintable(Geschrieben));

    QVERIFY(FokusSetzen(Zeile));
    QTest::keyClick(Zeile, Qt::Key_End);
    QTest::keyClick(Zeile, Qt::Key_Backspace);
    QCOMPARE(Zeile->text(), Geschrieben.chopped(1));
    QString Ohne = Geschrieben.chopped(1);
    Ohne.remove(Tausender);
    long double Wert = 0;
    QVERIFY(ZahlLesen(Ohne.toStdString(), Wert));
    QCOMPARE(Feld(*Form, B.Ziel)->text(), QString::fromStdString(B.Ausgabe(-10, B.Basis(Wert))));
    QVERIFY(Wert != 0);
    QVERIFY(!IstRot(Zeile));
    QCOMPARE(Umgebung.Signaltoene, 0);
    QVERIFY(Form->AdvOfficeStatusBarPanel1->text().isEmpty());
}

void TestConversion::KoordinateZuGross_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Eingabe");
    for (const auto& T : Trenner) {
        for (const char* Eingabe : {"1234.5", "-1000", "999.9999999999"}) {
            QTest::addRow("%s %s", Eingabe, T[0]) << T[1] << T[2] << Notation(Eingabe, T[1]);
        }
    }
}

// A decimal coordinate whose degrees the three-digit templates cannot hold
// leaves both template fields blank and says why; a value that fits again
// fills them and clears the message.
void TestConversion::KoordinateZuGross() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Eingabe);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    Eingeben(Form->AdvEditConvCoorDecimal, Eingabe);
    for (TemplateEdit* Vorlage : {Form->AdvMaskEditConvCoorDegree, Form->AdvMaskEditConvCoorDegDec}) {
        QVERIFY(!Vorlage->digitPositions().isEmpty());
        for (const int Stelle : Vorlage->digitPositions()) {
            QCOMPARE(Vorlage->templateText().at(Stelle), QLatin1Char(' '));
        }
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), Meldung(41));
    QVERIFY(!Meldung(41).isEmpty());

    Eingeben(Form->AdvEditConvCoorDecimal, Notation(QStringLiteral("12.5"), Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegree->templateText(),
             QStringLiteral("012°   30'   00 %1 00000\"").arg(Dezimal));
    QCOMPARE(Form->AdvMaskEditConvCoorDegDec->templateText(), QStringLiteral("012°   30 %1 00000'").arg(Dezimal));
    QVERIFY(Form->AdvOfficeStatusBarPanel1->text().isEmpty());
    QCOMPARE(Umgebung.Signaltoene, 0);
}

void TestConversion::FallenLassenOhneFokus_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Ziel");
    for (const auto& T : Trenner) {
        for (const char* Ziel : {"AdvEditConvFoot", "AdvEditConvKTS", "AdvEditConvPound", "AdvEditConvCelsius",
                                 "AdvEditConvinHG", "AdvEditConvCoorDecimal"}) {
            QTest::addRow("%s %s", Ziel, T[0]) << T[1] << T[2] << Ziel;
        }
    }
}

// A drop changes a field while the focus stays on the task item: the field
// converts its group once, and the program's writes into the group run no
// handler of the group again (which used to recurse until the stack broke).
void TestConversion::FallenLassenOhneFokus() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Ziel);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QVERIFY(Form->W7TaskItemUnitConversion->hasFocus());
    QLineEdit* Zeile = Feld(*Form, Ziel);
    const QStringList Gruppe = GruppeVon(Ziel);
    std::map<QString, std::unique_ptr<QSignalSpy>> Spione;
    for (const QString& Name : Gruppe) {
        if (auto* Vorlage = qobject_cast<TemplateEdit*>(Feld(*Form, Name))) {
            Spione[Name] = std::make_unique<QSignalSpy>(Vorlage, &TemplateEdit::templateTextChanged);
        } else {
            Spione[Name] = std::make_unique<QSignalSpy>(Feld(*Form, Name), &QLineEdit::textChanged);
        }
    }
    QVERIFY(FallenLassen(Zeile, QStringLiteral("1")));
    QVERIFY(Form->W7TaskItemUnitConversion->hasFocus());
    QCOMPARE(Zeile->text(), QStringLiteral("10"));
    for (const QString& Name : Gruppe) {
        QVERIFY2(Spione[Name]->count() <= 1,
                 qPrintable(QStringLiteral("%1 written %2 times").arg(Name).arg(Spione[Name]->count())));
    }
    // The group shows the dropped value, not a drifted one.
    if (Ziel == QStringLiteral("AdvEditConvFoot")) {
        QCOMPARE(Feld(*Form, "AdvEditConvMeter")->text(), Notation(QStringLiteral("3.048"), Dezimal));
        QCOMPARE(Feld(*Form, "AdvEditConvInch")->text(), Notation(QStringLiteral("120"), Dezimal));
    } else if (Ziel == QStringLiteral("AdvEditConvCelsius")) {
        QCOMPARE(Feld(*Form, "AdvEditConvFahrenheit")->text(), Notation(QStringLiteral("50"), Dezimal));
    }
}

void TestConversion::FallenLassenNebenFokusfeld_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Fokus");
    QTest::addColumn<QString>("Ziel");
    QTest::addColumn<QString>("Pruefen");
    QTest::addColumn<QString>("Erwartet"); // in the "." notation
    for (const auto& T : Trenner) {
        QTest::addRow("length %s", T[0]) << T[1] << T[2] << "AdvEditConvMeter"
                                         << "AdvEditConvFoot"
                                         << "AdvEditConvMeter"
                                         << "3.048";
        QTest::addRow("speed %s", T[0]) << T[1] << T[2] << "AdvEditConvKMperHour"
                                        << "AdvEditConvMeterPerSecond"
                                        << "AdvEditConvKMperHour"
                                        << "36";
        QTest::addRow("temperature %s", T[0]) << T[1] << T[2] << "AdvEditConvFahrenheit"
                                              << "AdvEditConvCelsius"
                                              << "AdvEditConvFahrenheit"
                                              << "50";
        QTest::addRow("coordinate %s", T[0]) << T[1] << T[2] << "AdvMaskEditConvCoorDegDec"
                                             << "AdvEditConvCoorDecimal"
                                             << "AdvMaskEditConvCoorDegDec"
                                             << "010°   00 . 00000'";
    }
}

// A value dropped into a field while another field of its group has the
// focus converts the group as a typed one does: the field with the focus
// shows the dropped value in its unit, and keeps the focus.
void TestConversion::FallenLassenNebenFokusfeld() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Fokus);
    QFETCH(QString, Ziel);
    QFETCH(QString, Pruefen);
    QFETCH(QString, Erwartet);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QVERIFY(FokusSetzen(Feld(*Form, Fokus)));
    QLineEdit* Zeile = Feld(*Form, Ziel);
    QVERIFY(FallenLassen(Zeile, QStringLiteral("1")));
    QCOMPARE(Zeile->text(), QStringLiteral("10"));
    QVERIFY(Feld(*Form, Fokus)->hasFocus());
    QCOMPARE(Inhalt(Feld(*Form, Pruefen)), Notation(Erwartet, Dezimal));
    QCOMPARE(Umgebung.Signaltoene, 0);
}

void TestConversion::RotNebenAnderenGruppen_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Ungueltig");
    QTest::addColumn<QString>("Bearbeitet");
    QTest::addColumn<bool>("MeldungBleibt");
    struct Fall {
        const char* Ungueltig;
        const char* Bearbeitet;
        bool MeldungBleibt;
    };
    // A valid temperature or pressure clears the status line, whichever
    // group showed the message; the groups without a check leave it alone.
    const Fall Faelle[] = {
        {"AdvEditConvhPA", "AdvEditConvCelsius", false},
        {"AdvEditConvKelvin", "AdvEditConvinHG", false},
        {"AdvEditConvFahrenheit", "AdvEditConvFoot", true},
        {"AdvEditConvmmHG", "AdvEditConvBeaufort", true},
        {"AdvEditConvCelsius", "AdvEditConvCoorDecimal", true},
    };
    for (const auto& T : Trenner) {
        for (const Fall& F : Faelle) {
            QTest::addRow("%s red, %s edited, %s", F.Ungueltig, F.Bearbeitet, T[0])
                << T[1] << T[2] << F.Ungueltig << F.Bearbeitet << F.MeldungBleibt;
        }
    }
}

// A group marked red stays red, with its other fields at 0, while the user
// types into a field of another group, tabs through it and leaves it; only
// a valid text in its own group takes the mark away.
void TestConversion::RotNebenAnderenGruppen() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Ungueltig);
    QFETCH(QString, Bearbeitet);
    QFETCH(bool, MeldungBleibt);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    const QStringList Rot = GruppeVon(Ungueltig);
    QLineEdit* Falsch = Feld(*Form, Ungueltig);

    Eingeben(Falsch, Notation(QStringLiteral("1.2.3"), Dezimal));
    const QString Nachricht = Form->AdvOfficeStatusBarPanel1->text();
    QVERIFY(!Nachricht.isEmpty());
    const int Toene = Umgebung.Signaltoene;

    QLineEdit* Zeile = Feld(*Form, Bearbeitet);
    Eingeben(Zeile, Notation(QStringLiteral("5"), Dezimal));
    QTest::keyClick(Zeile, Qt::Key_Backspace);
    Tippen(Notation(QStringLiteral("1.5"), Dezimal));
    Weitertabben();
    Weitertabben(true);
    QVERIFY(FokusSetzen(Form->AdvEditConvKMperHour));

    for (const QString& Mitglied : Rot) {
        QVERIFY2(IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
        if (Mitglied != Ungueltig) {
            QCOMPARE(Feld(*Form, Mitglied)->text(), QStringLiteral("0"));
        }
    }
    QCOMPARE(Falsch->text(), Notation(QStringLiteral("1.2.3"), Dezimal));
    for (const QString& Mitglied : GruppeVon(Bearbeitet)) {
        QVERIFY2(!IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
    }
    // The Beaufort field takes two characters.
    const QString Getippt = Zeile == Form->AdvEditConvBeaufort ? QStringLiteral("1.") : QStringLiteral("1.5");
    QCOMPARE(Zeile->text(), Notation(Getippt, Dezimal));
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), MeldungBleibt ? Nachricht : QString());
    QCOMPARE(Umgebung.Signaltoene, Toene);

    // A valid number in the red group itself clears it.
    Eingeben(Falsch, QStringLiteral("7"));
    for (const QString& Mitglied : Rot) {
        QVERIFY2(!IstRot(Feld(*Form, Mitglied)), qPrintable(Mitglied));
    }
    QCOMPARE(Form->AdvOfficeStatusBarPanel1->text(), QString());
}

void TestConversion::TypografischesMinus_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Wie");
    QTest::addColumn<QString>("Zahl");
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const char* Wie : {"typed", "pasted", "context menu", "dropped"}) {
            for (const auto& [Name, Zahl] :
                 {std::pair{"AdvEditConvCelsius", "-40"}, std::pair{"AdvEditConvFahrenheit", "-12.5"},
                  std::pair{"AdvEditConvKelvin", "-1"}, std::pair{"AdvEditConvhPA", "-3"},
                  std::pair{"AdvEditConvCoorDecimal", "-12.5"}}) {
                QTest::addRow("%s %s %s", Name, Wie, Dezimal)
                    << Dezimal << Tausender << Name << Wie << Notation(QString::fromLatin1(Zahl), Dezimal);
            }
        }
    }
}

// A negative number as a web page writes it, with the typographic minus
// (U+2212), is the same number as with the keyboard's minus: every field of
// the panel shows what the keyboard's minus gives, however the text came in.
void TestConversion::TypografischesMinus() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Wie);
    QFETCH(QString, Zahl);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Eingabe = [&Wie](QLineEdit* Zeile, const QString& Text) {
        if (Wie == QStringLiteral("typed")) {
            Eingeben(Zeile, Text);
        } else if (Wie == QStringLiteral("pasted")) {
            QVERIFY(Einfuegen(Zeile, Text));
        } else if (Wie == QStringLiteral("context menu")) {
            QVERIFY(FokusSetzen(Zeile));
            Leeren(Zeile);
            QVERIFY(KontextmenuEinfuegen(Zeile, Text));
        } else {
            QVERIFY(FokusSetzen(Zeile));
            Leeren(Zeile);
            QVERIFY(FallenLassen(Zeile, Text));
        }
    };
    // The other fields, and the red marks of all.
    auto Alles = [&Name](TFormBasis& Form) {
        QStringList Texte;
        for (const QString& Anderes : AlleFelder()) {
            QLineEdit* Zeile = Feld(Form, Anderes);
            Texte << Anderes + (IstRot(Zeile) ? QStringLiteral(" red: ") : QStringLiteral(": ")) +
                         (Anderes == Name ? QString() : Inhalt(Zeile));
        }
        return Texte;
    };

    QStringList Erwartet;
    {
        auto Form = FensterZeigen();
        Eingabe(Feld(*Form, Name), Zahl);
        QCOMPARE(Feld(*Form, Name)->text(), Zahl);
        Erwartet = Alles(*Form);
    }
    const int Signaltoene = Umgebung.Signaltoene;
    auto Form = FensterZeigen();
    QString Typografisch = Zahl;
    Typografisch.replace(QLatin1Char('-'), QChar(0x2212));
    Eingabe(Feld(*Form, Name), Typografisch);
    QCOMPARE(Alles(*Form), Erwartet);
    QCOMPARE(Umgebung.Signaltoene, 2 * Signaltoene);
    // A field of numbers takes the keyboard's minus; the decimal coordinate,
    // which takes any text, keeps the text as it came.
    const bool NurZahlen = !qobject_cast<CharsetEdit*>(Feld(*Form, Name))->validCharacters().isEmpty();
    QCOMPARE(Feld(*Form, Name)->text(), NurZahlen ? Zahl : Typografisch);
}

void TestConversion::EingefuegteZahlBleibt_data() {
    Trennerspalten();
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Eingefuegt"); // "." decimal, "," thousands, in the test's notation
    QTest::addColumn<QString>("Genommen");   // empty: refused
    const char* const Faelle[][3] = {
        // The field keeps the number: taken.
        {"AdvEditConvKilometer", "1,234.5", "1234.5"},
        {"AdvEditConvKilometer", " 12.5 ", "12.5"},
        {"AdvEditConvKilometer", "120 km", "120"},
        {"AdvEditConvCelsius", "-40", "-40"},
        {"AdvEditConvBeaufort", "12", "12"},
        // The field would keep another number: refused.
        {"AdvEditConvKilometer", "1e5", ""},
        {"AdvEditConvKilometer", "-5", ""},
        {"AdvEditConvKTS", "2.5E-3", ""},
        {"AdvEditConvCelsius", "1e-3", ""},
        // A number with a unit after it the same.
        {"AdvEditConvMeter", "1e5 m", ""},
        {"AdvEditConvKilometer", "-5 km", ""},
        {"AdvEditConvCelsius", "-40 C", "-40"},
        // Longer than the Beaufort field's two places: cut, 100 would be 10.
        {"AdvEditConvBeaufort", "100", ""},
    };
    for (const auto& [Dezimal, Tausender] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const auto& F : Faelle) {
            QTest::addRow("%s %s %s", F[0], F[1], Dezimal)
                << Dezimal << Tausender << F[0] << Notation(QString::fromLatin1(F[1]), Dezimal)
                << Notation(QString::fromLatin1(F[2]), Dezimal);
        }
    }
}

// A field that keeps only some characters takes a pasted number only where
// what it keeps is that number; "1e5" kept as 15, or "-5" as 5 in a length,
// is refused with the beep, and the panel stays as it was.
void TestConversion::EingefuegteZahlBleibt() {
    QFETCH(QString, Dezimal);
    QFETCH(QString, Tausender);
    QFETCH(QString, Name);
    QFETCH(QString, Eingefuegt);
    QFETCH(QString, Genommen);
    Testumgebung Umgebung(qPrintable(Dezimal), qPrintable(Tausender));
    auto Form = FensterZeigen();
    QLineEdit* Zeile = Feld(*Form, Name);
    Eingeben(Zeile, QStringLiteral("7"));
    auto Alles = [&Form] {
        QStringList Inhalte;
        for (const QString& Anderes : AlleFelder()) {
            Inhalte << Inhalt(Feld(*Form, Anderes));
        }
        return Inhalte;
    };
    const QStringList Vorher = Alles();
    const int Signaltoene = Umgebung.Signaltoene;

    QVERIFY(Einfuegen(Zeile, Eingefuegt));
    if (Genommen.isEmpty()) {
        QCOMPARE(Alles(), Vorher);
        QCOMPARE(Umgebung.Signaltoene, Signaltoene + 1);
    } else {
        QCOMPARE(Zeile->text(), Genommen);
        QCOMPARE(Umgebung.Signaltoene, Signaltoene);
    }
}

QTEST_MAIN(TestConversion)
#include "test_conversion.moc"
