// The building blocks and the coordinate-field behaviour that the two
// position panels ("Course and Distance", "Latitude and Longitude") share:
// their group boxes, template fields with hemisphere buttons, radio buttons
// and number fields, and what a coordinate field does when it is read, left
// or its hemisphere changed.
#pragma once

#include <QString>

#include <initializer_list>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TemplateEdit;

// One coordinate input field's state: its value as last read (signed,
// negative for south or west), whether its text passed the range check, its
// hemisphere (true for north or east, always matching its button) and the
// range message of its last reading (empty while valid).
struct TKoordinatenfeld {
    long double Winkel = 0;
    bool Gueltig = true;
    bool NordOderOst = true;
    QString Meldung;
};

// Label margins of the two panels: coordinate fields and number fields.
constexpr int MargeKoordinate = 60;
constexpr int MargeZahl = 85;

// A group box of a position panel at the given panel coordinates: bold
// texts, the caption in the hot-light colour.
QGroupBox* PositionsgruppeAufbauen(QWidget* Panel, const char* Name, const char* Titel, int Links, int Oben,
                                   int Breite, int Hoehe);
// A coordinate template field with its caption label to the left.
TemplateEdit* KoordinatenfeldAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Links,
                                      int Oben, int Breite);
// The hemisphere button beside a coordinate field ("N"/"S" or "E"/"W").
QPushButton* HemisphaerenknopfAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Links,
                                       int Oben, int Breite);
// The field takes a pasted coordinate that names its hemisphere, by a letter
// on its own ("52°21'48\"S", "n52 21 48") or a minus sign before its digits,
// only while the button shows that hemisphere: the field holds the magnitude
// and the button the sign, so a hemisphere the paste dropped would silently
// be the other one. A letter of the other axis (E or W in a latitude, N or S
// in a longitude) marks a coordinate meant for the other field, or a pair;
// both are refused with the beep. In a text with its units as letters
// ("52d 21m 48s", "52 d 21 min 48 s") the small s after the seconds is their
// unit.
void HemisphaereBeimEinfuegenPruefen(TemplateEdit* Feld, QPushButton* Knopf, bool Laengenfeld);
// A radio button of an earth-model or unit box; the two of a box exclude
// each other.
QRadioButton* AuswahlknopfAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Oben);
// A right-aligned number field with its caption label Marge pixels to the left.
QLineEdit* ZahlenfeldAufbauen(QGroupBox* Gruppe, const char* Name, const char* Beschriftung, int Marge,
                              int Links, int Oben, int Breite);

// The distance caption follows the unit: "Distance [NM]" or "Distance [km]".
void EntfernungsbeschriftungSetzen(QLineEdit* Feld, bool Imperial);

// Reads a coordinate field into its state (the angle is kept also when it is
// out of range), colours the field and returns the range message (empty when
// valid) in language SprachID.
QString KoordinatenfeldLesen(TemplateEdit* Feld, bool Laengenfeld, int SprachID, TKoordinatenfeld& Zustand);
// Leaving a coordinate field fills in its empty positions; the value itself
// is not read again.
void KoordinatenfeldVerlassen(TemplateEdit* Feld, bool Laengenfeld, const TKoordinatenfeld& Zustand);
// Flips the hemisphere of a field: its button text, its flag and the sign of
// its angle.
void HemisphaereWechseln(QPushButton* Knopf, bool Laengenfeld, TKoordinatenfeld& Zustand);

// The range message of the first invalid field among Felder, or an empty
// text when all are valid. While one is invalid no result may be computed.
QString UngueltigePosition(std::initializer_list<const TKoordinatenfeld*> Felder);
