// Font and background colours of the fields (Feldfarben.h).
#include "shell/Feldfarben.h"

#include "shell/Farbschemata.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace {

constexpr QPalette::ColorGroup Farbgruppen[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
constexpr QPalette::ColorRole Schriftrollen[] = {QPalette::Text, QPalette::WindowText, QPalette::ButtonText};

// Whether the window text of a palette reads on the white panels, on the
// grey result fields and on the palette's own field background: the program
// draws it on all three, the text of a field included.
bool LiestSichAufHell(const QPalette& Farben) {
    const QColor Text = Farben.color(QPalette::Active, QPalette::WindowText);
    return Kontrastverhaeltnis(Text, Qt::white) >= 4.5 &&
           Kontrastverhaeltnis(Text, FarbeErgebnisHintergrund) >= 4.5 &&
           Kontrastverhaeltnis(Text, Farben.color(QPalette::Active, QPalette::Base)) >= 4.5;
}

} // namespace

void HelleFarbenEinrichten() {
    if (!LiestSichAufHell(QApplication::palette())) {
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
}

QColor FarbeFenstertext() {
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void SchriftfarbeSetzen(QWidget* Feld, bool Fehler) {
    QPalette Farben = Feld->palette();
    const QColor Farbe = Fehler ? FarbeFehler : FarbeFenstertext();
    // The handlers colour their fields on every change, nearly always in the
    // colour they already have, and setPalette resolves and compares whole
    // palettes even when nothing changes: a field whose own palette holds the
    // colour already is left alone.
    bool Gesetzt = true;
    for (const auto Gruppe : Farbgruppen) {
        for (const auto Rolle : Schriftrollen) {
            Gesetzt = Gesetzt && Farben.isBrushSet(Gruppe, Rolle) && Farben.color(Gruppe, Rolle) == Farbe;
        }
    }
    if (Gesetzt) {
        return;
    }
    for (const auto Gruppe : Farbgruppen) {
        for (const auto Rolle : Schriftrollen) {
            Farben.setColor(Gruppe, Rolle, Farbe);
        }
    }
    Feld->setPalette(Farben);
}

QColor Schriftfarbe(const QWidget* Feld) {
    return Feld->palette().color(QPalette::Active, QPalette::Text);
}

void ErgebnisfeldEinrichten(QWidget* Feld) {
    if (auto* Zeile = qobject_cast<QLineEdit*>(Feld)) {
        Zeile->setReadOnly(true);
    }
    QPalette Farben = Feld->palette();
    for (const auto Gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Farben.setColor(Gruppe, QPalette::Base, FarbeErgebnisHintergrund);
    }
    Feld->setPalette(Farben);
}
