// The accessible names of fields from the captions beside them
// (Zugaenglichkeit.h).
#include "shell/Zugaenglichkeit.h"

#include "shell/widgets/CaptionPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Splits at the last "[" and only when the trimmed text ends in "]": "Course [°]" gives Auf 7, the
// caption "Course" and the unit "°"; "Course [°] x" keeps everything as caption.
TBeschriftungsteile BeschriftungZerlegen(const QString& Text) {
    const QString Ganz = Text.trimmed();
    const qsizetype Auf = Ganz.lastIndexOf(QLatin1Char('['));
    if (Auf < 0 || !Ganz.endsWith(QLatin1Char(']'))) {
        return {Ganz, QString()};
    }
    // mid starts after "[" and takes size − Auf − 2 characters, so both brackets are dropped.
    return {Ganz.left(Auf).trimmed(), Ganz.mid(Auf + 1, Ganz.size() - Auf - 2).trimmed()};
}

QLabel* BeschriftungVon(const QWidget* Feld) {
    const QWidget* Eltern = Feld->parentWidget();
    if (Eltern == nullptr) {
        return nullptr;
    }
    // Only direct children of the parent are searched, because attachLabel puts each caption in
    // the field's own parent.
    for (QLabel* Label : Eltern->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (Label->buddy() == Feld) {
            return Label;
        }
    }
    return nullptr;
}

QString Behaeltertitel(const QWidget* Feld) {
    // Walks outward from the parent; a group box with an empty title is passed over, while the
    // first panel's caption is returned even when empty.
    for (const QWidget* W = Feld->parentWidget(); W != nullptr; W = W->parentWidget()) {
        if (const auto* Gruppe = qobject_cast<const QGroupBox*>(W);
            Gruppe != nullptr && !Gruppe->title().isEmpty()) {
            return Gruppe->title();
        }
        if (const auto* Panel = qobject_cast<const CaptionPanel*>(W)) {
            return Panel->caption();
        }
    }
    return QString();
}

QString ZugaenglicherName(std::initializer_list<QString> Teile) {
    QStringList Vorhanden;
    for (const QString& Teil : Teile) {
        // Blank parts are dropped so no stray ", " appears: {"Latitude", ""} gives "Latitude".
        if (!Teil.trimmed().isEmpty()) {
            Vorhanden << Teil.trimmed();
        }
    }
    return Vorhanden.join(QStringLiteral(", "));
}

void NameAusBeschriftungSetzen(QWidget* Feld) {
    const QLabel* Label = BeschriftungVon(Feld);
    if (Label == nullptr) {
        return;
    }
    const TBeschriftungsteile Teile = BeschriftungZerlegen(Label->text());
    // A caption that is empty, or bare brackets with only a unit, leaves the name unchanged.
    if (!Teile.Beschriftung.isEmpty()) {
        ZugaenglichenNamenSetzen(Feld, ZugaenglicherName({Teile.Beschriftung, Teile.Einheit}));
    }
}

void ZugaenglichenNamenSetzen(QWidget* Feld, const QString& Name) {
    if (Feld->accessibleName() != Name) {
        Feld->setAccessibleName(Name);
    }
}
