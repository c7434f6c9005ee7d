// What assistive tools see of a radio button or check box, and what their
// actions do.
//
// Qt's own interface toggles the button when a tool invokes its toggle
// action, without a click: the button shows the new choice, but nothing
// that listens for clicks learns of it (results, units and captions stay as
// they were). This one clicks the button for both the toggle and the press
// action, as a mouse click or Space does, so a tool's choice is the user's.
// Otherwise it reports what Qt's does:
//   role: radio button or check box;
//   name: the accessible name, else the button's text without its mnemonic
//     mark;
//   state: that of any widget, checkable, and checked while it is;
//   actions: toggle clicks the button (a disabled one does nothing), as
//     press, which tools may invoke without its being listed, does; set
//     focus as for any widget.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

class CheckableButtonAccessible : public QAccessibleWidget {
public:
    explicit CheckableButtonAccessible(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QAbstractButton* button() const;
};

// Makes CheckableButtonAccessible the interface of button (a QRadioButton or
// QCheckBox), in place of Qt's.
void clickOnToggleAction(QAbstractButton* button);
