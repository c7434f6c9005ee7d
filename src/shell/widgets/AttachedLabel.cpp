// The caption label beside a field (AttachedLabel.h): made, found and
// placed, at once or when it is first shown.
#include "shell/widgets/AttachedLabel.h"

#include "shell/widgets/UnshapedText.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// The gap between a caption and its field.
constexpr int Abstand = 4;

// Whether the caption's text surely fits into the width, found without the
// text shaper, which costs most of measuring a caption: a plain one-line
// caption of Latin letters, digits and signs (nothing to join or reorder)
// takes its glyphs' advances, give or take a pixel of kerning between two
// letters and the overhang of the last glyph. Its advances laid side by side,
// a pixel more for every character and two for the overhang, within the
// width, it fits; any other caption is measured.
bool fitsSurely(const QLabel* label, int width) {
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    if (!plain || label->wordWrap() || label->frameWidth() != 0 || label->margin() != 0 || label->indent() > 0 ||
        label->contentsMargins() != QMargins() || label->minimumWidth() > width || needsShaping(text) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\t'))) {
        return false;
    }
    QFont font = label->font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFontMetricsF(font).horizontalAdvance(text) + text.size() + 2 <= width;
}

void place(QWidget* field, QLabel* label, int margin) {
    // A text wider than the margin grows to the left, never under the field.
    const int Platz = margin - Abstand;
    const int Breite = fitsSurely(label, Platz) ? Platz : std::max(Platz, label->sizeHint().width());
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
    // Where a caption that fits its margin stands: a label shown without a
    // size of its own would first be measured for one.
    Beschriftung->setGeometry(field->x() - margin, field->y(), std::max(0, margin - Abstand), field->height());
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
