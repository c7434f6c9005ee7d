// Accessibility of the main window: the accessible name of every field of
// every panel, composed of the texts the panel shows around the field, one
// table per panel (a row per field), and the routine that walks them.
//
// A name is made of, in this order and joined by ", ":
//   the title of the box around the field, where the caption alone repeats
//     within the panel ("Position 1" and "Position 2" both hold a
//     "Latitude"), and for the unit conversion, whose captions are the
//     units and whose box titles the quantities ("Speed, km/h");
//   the caption of a field the field belongs to (the wind variation
//     fields stand beside "Winddirection [°]");
//   the field's own caption without its unit;
//   a text that tells apart fields the window tells apart by their place
//     alone (the two cloud layers);
//   the unit: the one in the caption's brackets, else the one the field
//     shows in its template, else the unit of the field it belongs to;
//   the hemisphere a result shows on the display-only button beside it,
//     which Tab does not reach: the reader hears it with the number.
// The captions are read from the labels as shown, so a unit switch that
// retitles a label changes the name with it once ZugaenglichkeitSetzen runs
// again; every handler that retitles a label calls it.

#include "shell/Quillon.h"

#include "shell/Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QLabel>

#include <span>

namespace {

// One field's name.
struct TFeldname {
    const char* Feld;
    // The title of the box around the field goes first.
    bool MitGruppe = false;
    // The field (objectName) whose caption goes before the field's own and
    // whose unit the field shares; nullptr: none.
    const char* Bezug = nullptr;
    // Follows the caption; nullptr: nothing.
    const char* Zusatz = nullptr;
    // The unit the field shows in its template rather than in a label.
    const char* Einheit = nullptr;
    // The button (objectName) beside the field whose text goes last.
    const char* Anzeige = nullptr;
};

// The notations of the coordinate templates.
const char* const GradMinutenSekunden = "degrees minutes seconds";
const char* const GradDezimalminuten = "degrees decimal minutes";

const TFeldname NamenConversion[] = {
    {"AdvEditConvKMperHour", true},
    {"AdvEditConvKTS", true},
    {"AdvEditConvMeterPerSecond", true},
    {"AdvEditConvFeetPerSecond", true},
    {"AdvEditConvBeaufort", true},
    {"AdvEditConvFeetPerMinute", true},
    {"AdvEditConvTonsMetric", true},
    {"AdvEditConvTonsImperial", true},
    {"AdvEditConvKilogram", true},
    {"AdvEditConvPound", true},
    {"AdvEditConvGram", true},
    {"AdvEditConvOunce", true},
    {"AdvEditConvKilometer", true},
    {"AdvEditConvNauticalMiles", true},
    {"AdvEditConvMilesInternational", true},
    {"AdvEditConvMeter", true},
    {"AdvEditConvYard", true},
    {"AdvEditConvCentimeter", true},
    {"AdvEditConvFoot", true},
    {"AdvEditConvMillimeter", true},
    {"AdvEditConvInch", true},
    {"AdvEditConvCelsius", true},
    {"AdvEditConvFahrenheit", true},
    {"AdvEditConvKelvin", true},
    {"AdvEditConvhPA", true},
    {"AdvEditConvmmHG", true},
    {"AdvEditConvinHG", true},
    // Both template fields are captioned "Degree": their notations differ.
    {"AdvMaskEditConvCoorDegree", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvMaskEditConvCoorDegDec", true, nullptr, nullptr, GradDezimalminuten},
    {"AdvEditConvCoorDecimal", true, nullptr, nullptr, "degrees"},
};

const TFeldname NamenCourseDistance[] = {
    {"AdvMaskEditLatitudeP1CD", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvMaskEditLongitudeP1CD", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvMaskEditLatitudeP2CD", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvMaskEditLongitudeP2CD", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvEditCourseCD"},
    {"AdvEditDistanceCD"},
};

const TFeldname NamenLatitudeLongitude[] = {
    {"AdvMaskEditLatitudeP1LL", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvMaskEditLongitudeP1LL", true, nullptr, nullptr, GradMinutenSekunden},
    {"AdvEditCourseLL"},
    {"AdvEditDistanceLL"},
    {"AdvEditLatitudeLL", true, nullptr, nullptr, GradMinutenSekunden, "AdvGlowButtonLatitudeLLOrientation"},
    {"AdvEditLongitudeLL", true, nullptr, nullptr, GradMinutenSekunden,
     "AdvGlowButtonLongtitudeLLOrientation"},
};

const TFeldname NamenDeadReckoning[] = {
    {"AdvEditDRWinddirection"},
    {"AdvEditDRWindspeedSmall"},
    {"AdvEditDRWindspeedLarge"},
    {"AdvEditDRBeaufort"},
    {"AdvEditDRTrueCourse"},
    {"AdvEditDRAltitude"},
    {"AdvEditDRIAS"},
    {"AdvEditDRDistance"},
    {"AdvEditDRWCA"},
    {"AdvEditDRHeading"},
    {"AdvEditDRTAS"},
    {"AdvEditDRGS"},
    {"AdvEditDRHWC"},
    {"AdvEditDRXWC"},
    {"AdvEditDRFlightTime"},
};

// The second cloud layer has no captions of its own: the first layer's stand
// above its column.
const TFeldname NamenMetar[] = {
    {"AdvMaskEditICAO"},
    {"AdvMaskEditObserved", false, nullptr, nullptr, "UTC"},
    {"AdvMaskEditWindDirection"},
    {"AdvMaskEditWindVariationFrom", false, "AdvMaskEditWindDirection"},
    {"AdvMaskEditWindVariationTo", false, "AdvMaskEditWindDirection"},
    {"AdvMaskEditWindSpeed"},
    {"AdvMaskEditGusts"},
    {"AdvMaskEditVisibilityGround"},
    {"ColumnComboBoxMetarCloudCode1", false, nullptr, "first layer"},
    {"AdvMaskEditCloudBase1", false, nullptr, "first layer"},
    {"ColumnComboBoxMetarCloudType1", false, nullptr, "first layer"},
    {"ColumnComboBoxMetarCloudCode2", false, "ColumnComboBoxMetarCloudCode1", "second layer"},
    {"AdvMaskEditCloudBase2", false, "AdvMaskEditCloudBase1", "second layer"},
    {"ColumnComboBoxMetarCloudType2", false, "ColumnComboBoxMetarCloudType1", "second layer"},
    {"AdvMaskEditTemerature"},
    {"AdvMaskEditDewPoint"},
    {"AdvMaskEditAirPressure"},
    {"ColumnComboBoxMetarTrend"},
    {"ColumnComboBoxMetarIntensity"},
    {"ColumnComboBoxMetarDescriptor"},
    {"ColumnComboBoxMetarPrecipitiation"},
    {"ColumnComboBoxObscuration"},
    {"ColumnComboBoxMetarOther"},
    {"AdvMaskEditMetar"},
};

// The table has no caption beside it: it is named after its panel.
const TFeldname NamenBeaufort[] = {
    {"AdvColumnGridBeaufortScala", true},
};

// The label of every field of the window, as BeschriftungVon finds it: the
// first label beside the field whose buddy it is. One walk through the
// window's labels instead of one through the neighbours of every field.
using TBeschriftungen = QHash<const QWidget*, const QLabel*>;
TBeschriftungen BeschriftungenIn(const QWidget& Fenster) {
    const QList<QLabel*> Labels = Fenster.findChildren<QLabel*>();
    TBeschriftungen Beschriftungen;
    // Walked from the last, the first label of a field is written last.
    for (auto Label = Labels.crbegin(); Label != Labels.crend(); ++Label) {
        const QWidget* Feld = (*Label)->buddy();
        if (Feld != nullptr && Feld->parentWidget() == (*Label)->parentWidget()) {
            Beschriftungen.insert(Feld, *Label);
        }
    }
    return Beschriftungen;
}

// The caption and unit of a field's label; empty for a field without one.
TBeschriftungsteile Beschriftungsteile(const TBeschriftungen& Beschriftungen, const QWidget* Feld) {
    const QLabel* Label = Feld != nullptr ? Beschriftungen.value(Feld) : nullptr;
    return Label != nullptr ? BeschriftungZerlegen(Label->text()) : TBeschriftungsteile();
}

QString Textteil(const char* Text) {
    return Text != nullptr ? QString::fromUtf8(Text) : QString();
}

void NamenSetzen(const QHash<QString, QWidget*>& Steuerelemente, const TBeschriftungen& Beschriftungen,
                 std::span<const TFeldname> Tabelle) {
    for (const TFeldname& Zeile : Tabelle) {
        QWidget* Feld = Steuerelemente.value(QString::fromLatin1(Zeile.Feld));
        if (Feld == nullptr) {
            continue; // no control carries this name
        }
        const TBeschriftungsteile Eigene = Beschriftungsteile(Beschriftungen, Feld);
        const TBeschriftungsteile Bezug =
            Zeile.Bezug != nullptr
                ? Beschriftungsteile(Beschriftungen, Steuerelemente.value(QString::fromLatin1(Zeile.Bezug)))
                : TBeschriftungsteile();
        QString Einheit = Eigene.Einheit;
        if (Einheit.isEmpty()) {
            Einheit = Zeile.Einheit != nullptr ? Textteil(Zeile.Einheit) : Bezug.Einheit;
        }
        const auto* Anzeige = Zeile.Anzeige != nullptr
                                  ? qobject_cast<const QAbstractButton*>(
                                        Steuerelemente.value(QString::fromLatin1(Zeile.Anzeige)))
                                  : nullptr;
        ZugaenglichenNamenSetzen(
            Feld, ZugaenglicherName({Zeile.MitGruppe ? Behaeltertitel(Feld) : QString(), Bezug.Beschriftung,
                                     Eigene.Beschriftung, Textteil(Zeile.Zusatz), Einheit,
                                     Anzeige != nullptr ? Anzeige->text() : QString()}));
    }
}

} // namespace

void TFormBasis::ZugaenglichkeitSetzen() {
    ZugaenglichkeitSetzen(SteuerelementeNachName());
}

void TFormBasis::ZugaenglichkeitSetzen(const QHash<QString, QWidget*>& Steuerelemente) {
    const TBeschriftungen Beschriftungen = BeschriftungenIn(*this);
    for (std::span<const TFeldname> Tabelle :
         {std::span<const TFeldname>(NamenConversion), std::span<const TFeldname>(NamenCourseDistance),
          std::span<const TFeldname>(NamenLatitudeLongitude), std::span<const TFeldname>(NamenDeadReckoning),
          std::span<const TFeldname>(NamenMetar), std::span<const TFeldname>(NamenBeaufort)}) {
        NamenSetzen(Steuerelemente, Beschriftungen, Tabelle);
    }
}

void TFormBasis::ZugaenglichkeitSetzenLL() {
    // The panel's own controls and labels: a walk through the whole window
    // for two names would cost more than the computation that changed them.
    QHash<QString, QWidget*> Steuerelemente;
    for (QWidget* W : AdvPanelLatitudeLongitude->findChildren<QWidget*>()) {
        if (!W->objectName().isEmpty() && !Steuerelemente.contains(W->objectName())) {
            Steuerelemente.insert(W->objectName(), W);
        }
    }
    NamenSetzen(Steuerelemente, BeschriftungenIn(*AdvPanelLatitudeLongitude), NamenLatitudeLongitude);
}
