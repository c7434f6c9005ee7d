#include "shell/widgets/AttachedLabel.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

void placeAttachedLabel(QWidget* field, QLabel* label, int margin) {
    // A text wider than the margin grows to the left, never under the field.
    constexpr int Abstand = 4;
    const int Breite = std::max(margin - Abstand, label->sizeHint().width());
    const int Links = std::min(field->x() - margin, field->x() - Abstand - Breite);
    label->setGeometry(Links, field->y(), Breite, field->height());
}

QLabel* attachLabel(QWidget* field, const QString& text, int margin) {
    auto* Beschriftung = new QLabel(text, field->parentWidget());
    Beschriftung->setObjectName(field->objectName() + QStringLiteral("Label"));
    Beschriftung->setBuddy(field);
    Beschriftung->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeAttachedLabel(field, Beschriftung, margin);
    return Beschriftung;
}

QLabel* attachedLabel(const QWidget* field) {
    if (field->parentWidget() == nullptr) {
        return nullptr;
    }
    return field->parentWidget()->findChild<QLabel*>(field->objectName() + QStringLiteral("Label"),
                                                     Qt::FindDirectChildrenOnly);
}
