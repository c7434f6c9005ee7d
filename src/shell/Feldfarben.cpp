#include "shell/Feldfarben.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

QColor FarbeFenstertext() {
    return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

void SchriftfarbeSetzen(QWidget* Feld, bool Fehler) {
    QPalette Farben = Feld->palette();
    const QColor Farbe = Fehler ? FarbeFehler : FarbeFenstertext();
    for (const auto Gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Farben.setColor(Gruppe, QPalette::Text, Farbe);
        Farben.setColor(Gruppe, QPalette::WindowText, Farbe);
        Farben.setColor(Gruppe, QPalette::ButtonText, Farbe);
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
