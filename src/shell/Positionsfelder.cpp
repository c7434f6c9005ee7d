// The building blocks and coordinate-field routines of the two position
// panels (Positionsfelder.h).
#include "shell/Positionsfelder.h"

#include "calculation/Koordinaten.h"
#include "shell/Feldfarben.h"
#include "shell/Textumwandlung.h"
#include "shell/widgets/AttachedLabel.h"
#include "shell/widgets/CharsetEdit.h"
#include "shell/widgets/TemplateEdit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The texts inside a group box keep the normal colours: the box itself
// carries the caption colour, which its children would otherwise inherit.
void NormaleTextfarben(QWidget* Steuerelement) {
    // Copies the application's WindowText and Text colours for all three groups into the widget's
    // own palette. This overrides the caption colour the group box sets for Active and Inactive,
    // which the child would otherwise inherit.
    const QPalette Anwendung = QApplication::palette();
    QPalette Farben = Steuerelement->palette();
    for (const auto Gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Farben.setColor(Gruppe, QPalette::WindowText, Anwendung.color(Gruppe, QPalette::WindowText));
        Farben.setColor(Gruppe, QPalette::Text, Anwendung.color(Gruppe, QPalette::Text));
    }
    Steuerelement->setPalette(Farben);
}

// Whether the hemisphere a pasted text names, if any, is the one of the
// field and its button (see HemisphaereBeimEinfuegenPruefen).
bool HemisphaereStimmt(const QString& Text, bool Laengenfeld, bool NordOderOst) {
    // Positiv and Negativ collect the hemisphere the text names for this field's axis. AndereAchse
    // records a letter that belongs to the other axis.
    bool Positiv = false;
    bool Negativ = false;
    bool AndereAchse = false;
    // A text that writes its units as letters after the numbers ("52d 21m
    // 48s", "52 d 21 min 48 s") ends the seconds with an s that is no
    // hemisphere. A unit stands behind its number, blanks between them or
    // not, and is a word of its own.
    const auto Einheit = [&Text](qsizetype i, QLatin1StringView Wort) {
        // A unit matches at i when Wort starts there, no letter follows it, and the nearest
        // character before it, skipping blanks and tabs, is a digit. In "52 d 21 min 48 s" the
        // final s follows "48 " and counts; in "52 21 48s" it counts as well.
        if (!Text.sliced(i).startsWith(Wort) ||
            (i + Wort.size() < Text.size() && Text.at(i + Wort.size()).isLetter())) {
            return false;
        }
        qsizetype Davor = i - 1;
        while (Davor >= 0 && (Text.at(Davor) == QLatin1Char(' ') || Text.at(Davor) == QLatin1Char('\t'))) {
            --Davor;
        }
        return Davor >= 0 && Text.at(Davor).isDigit();
    };
    bool Minutenzeichen = false;
    // First pass: the trailing s is taken as the seconds unit only if the text also has an m or
    // min unit. In "52 21 48 s" there is none, so that s stays a south mark.
    for (qsizetype i = 0; i < Text.size() && !Minutenzeichen; ++i) {
        Minutenzeichen = Einheit(i, QLatin1StringView("m")) || Einheit(i, QLatin1StringView("min"));
    }
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar Zeichen = Text.at(i);
        // Davor is true when the previous character is a letter or a digit. It keeps a dash
        // between numbers from counting as a sign.
        const bool Davor = i > 0 && Text.at(i - 1).isLetterOrNumber();
        if (Minutenzeichen && Einheit(i, QLatin1StringView("s"))) {
            continue;
        }
        // A minus, or U+2212, counts only before a digit and not after a letter or digit. "-52" is
        // negative, while "52-21-48" and "- 52" are not.
        if (Zeichen == QLatin1Char('-') || Zeichen == QChar(0x2212)) {
            // A sign, not a dash between numbers ("52-21-48").
            Negativ = Negativ || (!Davor && i + 1 < Text.size() && Text.at(i + 1).isDigit());
            continue;
        }
        // Only a letter standing alone counts. Any letter with a letter beside it, as in "deg" or
        // "North", is skipped, while "n52" still counts because a digit follows.
        if (!Zeichen.isLetter() || (i > 0 && Text.at(i - 1).isLetter()) ||
            (i + 1 < Text.size() && Text.at(i + 1).isLetter())) {
            continue;
        }
        // In a latitude field N and S give the sign and E or W marks the other axis; in a
        // longitude field the roles swap.
        switch (Zeichen.toUpper().unicode()) {
        case 'N':
            (Laengenfeld ? AndereAchse : Positiv) = true;
            break;
        case 'S':
            (Laengenfeld ? AndereAchse : Negativ) = true;
            break;
        case 'E':
            (Laengenfeld ? Positiv : AndereAchse) = true;
            break;
        case 'W':
            (Laengenfeld ? Negativ : AndereAchse) = true;
            break;
        default:
            break;
        }
    }
    // A text naming no hemisphere passes. A text naming both hemispheres, such as "-52 N", always
    // fails: with the button on N, Negativ refuses it; on S, Positiv does.
    return !AndereAchse && !(Positiv && !NordOderOst) && !(Negativ && NordOderOst);
}

QLabel* Beschriften(QWidget* Feld, const char* Beschriftung, int Marge) {
    QLabel* Label = attachLabel(Feld, QString::fromUtf8(Beschriftung), Marge);
    NormaleTextfarben(Label);
    return Label;
}

} // namespace

QGroupBox* PositionsgruppeAufbauen(QWidget* Panel, const char* Name, const char* Titel, int Links, int Oben,
                                   int Breite, int Hoehe) {
    // The group box is created with Panel as its Qt parent, so Panel deletes it.
    auto* Gruppe = new QGroupBox(QString::fromUtf8(Titel), Panel);
    Gruppe->setObjectName(QString::fromLatin1(Name));
    Gruppe->setGeometry(Links, Oben, Breite, Hoehe);

    // Every text of the panel is bold; the caption takes the hot-light colour.
    QFont Schrift = Gruppe->font();
    Schrift.setBold(true);
    Gruppe->setFont(Schrift);
    QPalette Farben = Gruppe->palette();
    // The caption colour is the application palette's Link colour. The Disabled group is left
    // unchanged, so a disabled box keeps its normal disabled text colour.
    const QColor Hervorgehoben = QApplication::palette().color(QPalette::Link);
    for (const auto Farbgruppe : {QPalette::Active, QPalette::Inactive}) {
        Farben.setColor(Farbgruppe, QPalette::WindowText, Hervorgehoben);
        Farben.setColor(Farbgruppe, QPalette::Text, Hervorgehoben);
    }
    Gruppe->setPalette(Farben);
    return Gruppe;
}

TemplateEdit* KoordinatenfeldAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Links,
                                      int Oben, int Breite) {
    auto* Feld = new TemplateEdit(Gruppe);
    Feld->setObjectName(QString::fromLatin1(Name));
    Feld->setGeometry(Links, Oben, Breite, 19);
    Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field's own text colours in every group replace the caption
    // colours of the box.
    SchriftfarbeSetzen(Feld, false);
    Beschriften(Feld, Beschriftung, MargeKoordinate);
    return Feld;
}

QPushButton* HemisphaerenknopfAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Links,
                                       int Oben, int Breite) {
    auto* Knopf = new QPushButton(QString::fromLatin1(Beschriftung), Gruppe);
    Knopf->setObjectName(QString::fromLatin1(Name));
    Knopf->setGeometry(Links, Oben, Breite, 19);
    Knopf->setAutoDefault(false);
    NormaleTextfarben(Knopf);
    return Knopf;
}

void HemisphaereBeimEinfuegenPruefen(TemplateEdit* Feld, QPushButton* Knopf, bool Laengenfeld) {
    // The lambda keeps the button pointer and reads its text at each paste, so the check follows
    // every later hemisphere flip. The button has to exist for as long as the field can be pasted
    // into.
    Feld->setPasteCheck([Knopf, Laengenfeld](const QString& Text) {
        // Any button text other than "E" (longitude) or "N" (latitude) counts as west or south.
        const bool NordOderOst = Knopf->text() == (Laengenfeld ? QStringLiteral("E") : QStringLiteral("N"));
        return HemisphaereStimmt(Text, Laengenfeld, NordOderOst);
    });
}

QRadioButton* AuswahlknopfAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Oben) {
    auto* Knopf = new QRadioButton(QString::fromLatin1(Beschriftung), Gruppe);
    Knopf->setObjectName(QString::fromLatin1(Name));
    Knopf->setGeometry(15, Oben, 93, 20);
    NormaleTextfarben(Knopf);
    return Knopf;
}

QLineEdit* ZahlenfeldAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Marge,
                              int Links, int Oben, int Breite) {
    // Takes any text, but no control characters from a paste or a drop.
    auto* Feld = new CharsetEdit(Gruppe);
    Feld->setObjectName(QString::fromLatin1(Name));
    Feld->setGeometry(Links, Oben, Breite, 19);
    Feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SchriftfarbeSetzen(Feld, false);
    Beschriften(Feld, Beschriftung, Marge);
    return Feld;
}

void EntfernungsbeschriftungSetzen(QLineEdit* Feld, bool Imperial) {
    // A field without an attached label is left unchanged. The label is always placed at
    // MargeZahl, whatever margin the field was built with.
    if (QLabel* Label = attachedLabel(Feld)) {
        Label->setText(Imperial ? QStringLiteral("Distance [NM]") : QStringLiteral("Distance [km]"));
        placeAttachedLabel(Feld, Label, MargeZahl);
    }
}

QString KoordinatenfeldLesen(TemplateEdit* Feld, bool Laengenfeld, int SprachID, TKoordinatenfeld& Zustand) {
    // KoordinateLesen reads only the magnitude; the sign comes from Zustand.NordOderOst
    // afterwards. For example, 52°21'48" with the button on S is stored as about -52.36, and it is
    // stored even when out of range.
    const TKoordinateGelesen Gelesen =
        KoordinateLesen(Laengenfeld ? Laengengrad : Breitengrad, Text(Feld->templateText()), SprachID);
    Zustand.Winkel = Gelesen.Winkel;
    Zustand.Gueltig = Gelesen.Gueltig;
    // The message is kept in the state so that UngueltigePosition can report it later without
    // reading the field again.
    Zustand.Meldung = Text(Gelesen.Meldung);
    SchriftfarbeSetzen(Feld, !Gelesen.Gueltig);
    if (!Zustand.NordOderOst) {
        Zustand.Winkel = -Zustand.Winkel;
    }
    return Zustand.Meldung;
}

void KoordinatenfeldVerlassen(TemplateEdit* Feld, bool Laengenfeld, const TKoordinatenfeld& Zustand) {
    // Only the text is normalised. Winkel and Gueltig stay as last read, and the colour is
    // restored from that reading.
    Feld->setTemplateText(
        Text(KoordinateNormalisieren(Laengenfeld ? Laengengrad : Breitengrad, Text(Feld->templateText()))));
    SchriftfarbeSetzen(Feld, !Zustand.Gueltig);
}

void HemisphaereWechseln(QPushButton* Knopf, bool Laengenfeld, TKoordinatenfeld& Zustand) {
    if (Laengenfeld) {
        Knopf->setText(Knopf->text() == QStringLiteral("E") ? QStringLiteral("W") : QStringLiteral("E"));
    } else {
        Knopf->setText(Knopf->text() == QStringLiteral("N") ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // The flag and the sign flip together, so Winkel keeps matching the button without reading the
    // field again; a value of 0 stays 0.
    Zustand.NordOderOst = !Zustand.NordOderOst;
    Zustand.Winkel = -Zustand.Winkel;
}

// The order of Felder decides whose message is returned. An empty list gives an empty text, and
// every pointer is dereferenced.
QString UngueltigePosition(std::initializer_list<const TKoordinatenfeld*> Felder) {
    for (const TKoordinatenfeld* Feld : Felder) {
        if (!Feld->Gueltig) {
            return Feld->Meldung;
        }
    }
    return QString();
}
