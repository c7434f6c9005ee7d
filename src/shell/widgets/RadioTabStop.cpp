// The Tab stop of a box of radio buttons follows its checked button, and
// its arrow keys walk the box round.

#include "shell/widgets/RadioTabStop.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace {

// The auto-exclusive radio buttons that share Button's parent.
QList<QRadioButton*> Box(QRadioButton* Button) {
    QList<QRadioButton*> Buttons;
    if (Button->parentWidget() == nullptr) {
        Buttons.append(Button);
        return Buttons;
    }
    for (QRadioButton* Other :
         Button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (Other->autoExclusive()) {
            Buttons.append(Other);
        }
    }
    return Buttons;
}

void TabStopOnChecked(QRadioButton* Button) {
    const QList<QRadioButton*> Buttons = Box(Button);
    bool AnyChecked = false;
    for (const QRadioButton* Other : Buttons) {
        AnyChecked = AnyChecked || Other->isChecked();
    }
    if (!AnyChecked) {
        return;
    }
    for (QRadioButton* Other : Buttons) {
        const Qt::FocusPolicy Policy = Other->isChecked()
                                           ? Qt::FocusPolicy(Other->focusPolicy() | Qt::TabFocus)
                                           : Qt::FocusPolicy(Other->focusPolicy() & ~Qt::TabFocus);
        Other->setFocusPolicy(Policy);
    }
}

// Qt makes a button of the box its Tab stop as it takes the focus, also
// one the mouse pressed and let go outside it, which chooses nothing: once
// the focus leaves such a button, the stop goes back to the checked one.
class StopBackOnFocusOut : public QObject {
public:
    explicit StopBackOnFocusOut(QRadioButton* Button) : QObject(Button), Button(Button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Button && event->type() == QEvent::FocusOut) {
            TabStopOnChecked(Button);
        }
        return false;
    }

private:
    QRadioButton* Button;
};

// Left, Up: -1; Right, Down: +1; any other key (or one with a modifier
// other than the number pad's): 0.
int Schritt(const QKeyEvent* Taste) {
    if ((Taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (Taste->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    default:
        return 0;
    }
}

class ArrowKeysWalkBox : public QObject {
public:
    explicit ArrowKeysWalkBox(QRadioButton* Button) : QObject(Button), Button(Button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Button || event->type() != QEvent::KeyPress) {
            return false;
        }
        const int Richtung = Schritt(static_cast<QKeyEvent*>(event));
        if (Richtung == 0) {
            return false;
        }
        QList<QRadioButton*> Buttons;
        for (QRadioButton* Other : Box(Button)) {
            if (Other == Button || (Other->isEnabled() && Other->isVisibleTo(Button->window()))) {
                Buttons.append(Other);
            }
        }
        if (Buttons.size() < 2) {
            return false;
        }
        // Top to bottom, and left to right within a row.
        std::stable_sort(Buttons.begin(), Buttons.end(), [](const QRadioButton* A, const QRadioButton* B) {
            return A->y() != B->y() ? A->y() < B->y() : A->x() < B->x();
        });
        const auto Anzahl = Buttons.size();
        QRadioButton* Ziel = Buttons[(Buttons.indexOf(Button) + Richtung + Anzahl) % Anzahl];
        // As Qt does it: the choice moves first, then the focus.
        if (Button->isChecked()) {
            Ziel->click();
        }
        Ziel->setFocus(Richtung < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        event->accept();
        return true;
    }

private:
    QRadioButton* Button;
};

} // namespace

void walkBoxWithArrowKeys(QRadioButton* Button) {
    Button->installEventFilter(new ArrowKeysWalkBox(Button));
}

void keepTabStopOnChecked(QRadioButton* Button) {
    TabStopOnChecked(Button);
    Button->installEventFilter(new StopBackOnFocusOut(Button));
    QObject::connect(Button, &QRadioButton::toggled, Button, [Button](bool Checked) {
        if (Checked) {
            TabStopOnChecked(Button);
        }
    });
}
