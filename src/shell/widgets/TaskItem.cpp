// The tile of the task list (TaskItem.h): its painting, its activation and
// its accessible interface as a page tab.
#include "shell/widgets/TaskItem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int Innenabstand = 6;

// The font's line spacing; some faces (Tahoma among them) report a negative
// leading, which would let descenders run into the next line, so the
// spacing is never less than the height of a line.
qreal Zeilenabstand(const QFont& Schrift) {
    const QFontMetricsF Mass(Schrift);
    return qMax(Mass.lineSpacing(), Mass.height());
}

// Word-wrapped lines inside Rahmen, Abstand apart from top to bottom.
void layoutDescription(QTextLayout& Satz, const QRect& Rahmen, qreal Abstand) {
    QTextOption Umbruch;
    Umbruch.setWrapMode(QTextOption::WordWrap);
    Satz.setTextOption(Umbruch);
    Satz.beginLayout();
    qreal Oben = Rahmen.top();
    for (QTextLine Zeile = Satz.createLine(); Zeile.isValid(); Zeile = Satz.createLine()) {
        Zeile.setLineWidth(Rahmen.width());
        Zeile.setPosition(QPointF(Rahmen.left(), Oben));
        Oben += Abstand;
    }
    Satz.endLayout();
}

// What assistive tools see of a tile: a page tab, selected while its page is
// the one shown, that controls its page and is pressed like a button.
class TaskItemAccessible : public QAccessibleWidget {
public:
    explicit TaskItemAccessible(TaskItem* item) : QAccessibleWidget(item, QAccessible::PageTab) {}

    QAccessible::State state() const override {
        QAccessible::State Zustand = QAccessibleWidget::state();
        Zustand.selectable = true;
        Zustand.selected = item()->isCurrent();
        return Zustand;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto Beziehungen = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Controlled) && item()->page() != nullptr) {
            if (QAccessibleInterface* Seite = QAccessible::queryAccessibleInterface(item()->page())) {
                Beziehungen.append({Seite, QAccessible::Controlled});
            }
        }
        return Beziehungen;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            emit item()->activated();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    TaskItem* item() const { return static_cast<TaskItem*>(widget()); }
};

QAccessibleInterface* taskItemAccessible(const QString& Klasse, QObject* Objekt) {
    if (Klasse == QLatin1String("TaskItem") && Objekt != nullptr && Objekt->isWidgetType()) {
        return new TaskItemAccessible(static_cast<TaskItem*>(Objekt));
    }
    return nullptr;
}

// The tiles of the list Item stands in that a user can reach, top to bottom.
QList<TaskItem*> Nachbarn(TaskItem* Item) {
    QList<TaskItem*> Kacheln;
    if (Item->parentWidget() == nullptr) {
        return {Item};
    }
    for (TaskItem* Kachel : Item->parentWidget()->findChildren<TaskItem*>(Qt::FindDirectChildrenOnly)) {
        if (Kachel->isVisibleTo(Item->parentWidget()) && Kachel->isEnabled()) {
            Kacheln.append(Kachel);
        }
    }
    std::stable_sort(Kacheln.begin(), Kacheln.end(),
                     [](const TaskItem* A, const TaskItem* B) { return A->y() < B->y(); });
    return Kacheln;
}

} // namespace

TaskItem::TaskItem(QWidget* parent) : QWidget(parent) {
    // The factory once, for every tile to come.
    [[maybe_unused]] static const bool FabrikEingerichtet = [] {
        QAccessible::installFactory(taskItemAccessible);
        return true;
    }();
    // A press does not take the focus: the click, let go on the tile, does
    // (mouseReleaseEvent), so a press let go beside it leaves the panel and
    // the field in use as they were.
    setFocusPolicy(Qt::TabFocus);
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

void TaskItem::setPage(QWidget* page) {
    Page = page;
}

void TaskItem::setCurrent(bool current) {
    Current = current;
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

    Maler.setFont(CaptionFont);
    Maler.setPen(CaptionColor);
    Maler.drawText(captionRect(), Qt::AlignLeft | Qt::AlignVCenter, Caption);

    Maler.setFont(DescriptionFont);
    Maler.setPen(DescriptionColor);
    QTextLayout Satz(Description, DescriptionFont);
    layoutDescription(Satz, descriptionRect(), Zeilenabstand(DescriptionFont));
    Satz.draw(&Maler, QPointF());
}

QRect TaskItem::captionRect() const {
    const QRect Innen = rect().adjusted(Innenabstand, Innenabstand / 2, -Innenabstand, -Innenabstand / 2);
    return QRect(Innen.left(), Innen.top(), Innen.width(), QFontMetrics(CaptionFont).height());
}

QRect TaskItem::descriptionRect() const {
    const QRect Innen = rect().adjusted(Innenabstand, Innenabstand / 2, -Innenabstand, -Innenabstand / 2);
    const int Oben = captionRect().bottom() + 3;
    return QRect(Innen.left(), Oben, Innen.width(), Innen.bottom() - Oben);
}

QVector<QRectF> TaskItem::descriptionLines() const {
    QTextLayout Satz(Description, DescriptionFont);
    layoutDescription(Satz, descriptionRect(), Zeilenabstand(DescriptionFont));
    QVector<QRectF> Zeilen;
    for (int i = 0; i < Satz.lineCount(); ++i) {
        Zeilen.append(Satz.lineAt(i).rect());
    }
    return Zeilen;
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
        // Taking the focus activates the tile (focusInEvent); a tile that
        // had it, or a window that is not active, gets the click itself.
        const bool HatteFokus = hasFocus();
        setFocus(Qt::MouseFocusReason);
        if (HatteFokus || !hasFocus()) {
            emit activated();
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void TaskItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        return;
    }
    const Qt::KeyboardModifiers Umschalter = event->modifiers() & ~Qt::KeypadModifier;
    const QList<TaskItem*> Kacheln = Nachbarn(this);
    const qsizetype Hier = Kacheln.indexOf(this);
    qsizetype Ziel = -1;
    if (Umschalter == Qt::NoModifier && Hier >= 0) {
        switch (event->key()) {
        case Qt::Key_Up:
            Ziel = std::max<qsizetype>(Hier - 1, 0);
            break;
        case Qt::Key_Down:
            Ziel = std::min<qsizetype>(Hier + 1, Kacheln.size() - 1);
            break;
        // The whole list fits on one page, so a page up or down goes to
        // its first or last tile.
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            Ziel = 0;
            break;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            Ziel = Kacheln.size() - 1;
            break;
        default:
            break;
        }
    }
    if (Ziel < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The focus moving onto the tile activates it, as Tab does.
    if (Ziel != Hier) {
        Kacheln[Ziel]->setFocus(Qt::OtherFocusReason);
    }
    event->accept();
}

void TaskItem::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The focus coming back with the window's activation or from a menu
    // does not move onto the tile: it was there, and the panel in front
    // (which an assistive tool's press may have changed meanwhile) stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        emit activated();
    }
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
