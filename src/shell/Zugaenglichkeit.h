// What assistive tools (screen readers, braille displays) learn of a field:
// its name, composed of the texts the window shows around it: the caption
// beside it and its unit. The main window and the dialogs use these routines;
// the window's tables of which texts belong to which field are in
// QuillonZugaenglichkeit.cpp.
#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

// A caption as the window shows it, split into the caption proper and its
// unit: "Course [°]" is the caption "Course" with the unit "°"; a caption
// without square brackets has no unit ("Latitude", "Observed (DD HH:MM)").
struct TBeschriftungsteile {
    QString Beschriftung;
    QString Einheit;
};
TBeschriftungsteile BeschriftungZerlegen(const QString& Text);

// The label that names a field: the label beside it whose buddy it is
// (attachLabel makes every caption a buddy label), or nullptr.
QLabel* BeschriftungVon(const QWidget* Feld);

// The title of the nearest box around a field: a group box's title, else the
// caption of the panel the field lies on; empty if there is neither.
QString Behaeltertitel(const QWidget* Feld);

// The non-empty parts joined by ", ": {"Distance", "NM"} gives
// "Distance, NM". Screen readers pause at the comma.
QString ZugaenglicherName(std::initializer_list<QString> Teile);

// Sets the accessible name of a field to its caption and unit as its buddy
// label shows them ("Distance, NM"); a field without a label keeps its name.
void NameAusBeschriftungSetzen(QWidget* Feld);

// Sets an accessible name only when it differs: every change is reported to
// the assistive tools, which may read the field out again.
void ZugaenglichenNamenSetzen(QWidget* Feld, const QString& Name);
