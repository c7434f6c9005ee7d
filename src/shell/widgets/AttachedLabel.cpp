// The caption label beside a field (AttachedLabel.h): made, found and
// placed, at once or when it is first shown.
#include "shell/widgets/AttachedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

void place(QWidget* field, QLabel* label, int margin) {
    // A text wider than the margin grows to the left, never under the field.
    constexpr int Abstand = 4;
    const int Breite = std::max(margin - Abstand, label->sizeHint().width());
    const int Links = std::min(field->x() - margin, field->x() - Abstand - Breite);
    label->setGeometry(Links, field->y(), Breite, field->height());
}

// Measuring a caption lays out its text: a label nobody sees yet (on a panel
// behind, or before the window opens) is placed when it is first shown, with
// the margin last asked for.
class PlaceOnShow : public QObject {
public:
    PlaceOnShow(QWidget* field, QLabel* label, int margin) : QObject(label), Field(field), Margin(margin) {
        label->installEventFilter(this);
    }
    void setMargin(int margin) { Margin = margin; }

    // Places the label now and deletes this waiting placement.
    void placeNow(QLabel* label) {
        label->removeEventFilter(this);
        if (Field != nullptr) {
            place(Field, label, Margin);
        }
        delete this;
    }

    // Deleting a filter while it filters is safe: Qt skips removed filters.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            placeNow(static_cast<QLabel*>(watched));
        }
        return false;
    }

private:
    QPointer<QWidget> Field;
    int Margin;
};

PlaceOnShow* pendingPlacement(const QLabel* label) {
    return label->findChild<PlaceOnShow*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void placeAttachedLabel(QWidget* field, QLabel* label, int margin) {
    PlaceOnShow* Wartend = pendingPlacement(label);
    if (label->isVisible()) {
        if (Wartend != nullptr) {
            Wartend->placeNow(label);
        }
        place(field, label, margin);
    } else if (Wartend != nullptr) {
        Wartend->setMargin(margin);
    } else {
        new PlaceOnShow(field, label, margin);
    }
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
