// The Tab stop of a box of radio buttons follows its checked button.

#include "shell/widgets/RadioTabStop.h"

#include <QEvent>
#include <QObject>
#include <QRadioButton>
#include <QWidget>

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

} // namespace

void keepTabStopOnChecked(QRadioButton* Button) {
    TabStopOnChecked(Button);
    Button->installEventFilter(new StopBackOnFocusOut(Button));
    QObject::connect(Button, &QRadioButton::toggled, Button, [Button](bool Checked) {
        if (Checked) {
            TabStopOnChecked(Button);
        }
    });
}
