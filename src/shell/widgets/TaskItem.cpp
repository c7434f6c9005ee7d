#include "shell/widgets/TaskItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int Innenabstand = 6;
}

TaskItem::TaskItem(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    CaptionFont = font();
    DescriptionFont = font();
    CaptionColor = palette().color(QPalette::WindowText);
    DescriptionColor = CaptionColor;
}

void TaskItem::setCaption(const QString& caption) {
    Caption = caption;
    setAccessibleName(caption);
    update();
}

void TaskItem::setDescription(const QString& description) {
    Description = description;
    setAccessibleDescription(description);
    update();
}

void TaskItem::setCaptionFont(const QFont& font, const QColor& color) {
    CaptionFont = font;
    CaptionColor = color;
    update();
}

void TaskItem::setDescriptionFont(const QFont& font, const QColor& color) {
    DescriptionFont = font;
    DescriptionColor = color;
    update();
}

void TaskItem::paintEvent(QPaintEvent*) {
    QPainter Maler(this);
    Maler.setRenderHint(QPainter::Antialiasing);
    const QRectF Kachel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (hasFocus() || Hovered) {
        const QColor Rand = hasFocus() ? QColor(0x7d, 0xa2, 0xce) : QColor(0xb8, 0xd6, 0xfb);
        QColor Flaeche = hasFocus() ? QColor(0xdc, 0xeb, 0xfc) : QColor(0xf2, 0xf7, 0xfe);
        if (Pressed) {
            Flaeche = QColor(0xc1, 0xdc, 0xfc);
        }
        Maler.setPen(Rand);
        Maler.setBrush(Flaeche);
        Maler.drawRoundedRect(Kachel, 3, 3);
    }

    const QRect Innen = rect().adjusted(Innenabstand, Innenabstand / 2, -Innenabstand, -Innenabstand / 2);
    Maler.setFont(CaptionFont);
    Maler.setPen(CaptionColor);
    const QFontMetrics CaptionMass(CaptionFont);
    const QRect CaptionRechteck(Innen.left(), Innen.top(), Innen.width(), CaptionMass.height());
    Maler.drawText(CaptionRechteck, Qt::AlignLeft | Qt::AlignVCenter, Caption);

    Maler.setFont(DescriptionFont);
    Maler.setPen(DescriptionColor);
    const QRect Beschreibung(Innen.left(), CaptionRechteck.bottom() + 3, Innen.width(),
                             Innen.bottom() - CaptionRechteck.bottom() - 3);
    Maler.drawText(Beschreibung, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Description);
}

void TaskItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Pressed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void TaskItem::mouseReleaseEvent(QMouseEvent* event) {
    const bool Klick =
        Pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    Pressed = false;
    update();
    if (Klick) {
        emit activated();
    }
    QWidget::mouseReleaseEvent(event);
}

void TaskItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TaskItem::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    emit activated();
}

void TaskItem::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TaskItem::enterEvent(QEnterEvent* event) {
    Hovered = true;
    update();
    QWidget::enterEvent(event);
}

void TaskItem::leaveEvent(QEvent* event) {
    Hovered = false;
    Pressed = false;
    update();
    QWidget::leaveEvent(event);
}
