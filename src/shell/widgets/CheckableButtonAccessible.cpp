// The accessible interface of radio buttons and check boxes
// (CheckableButtonAccessible.h).

#include "shell/widgets/CheckableButtonAccessible.h"

#include "shell/widgets/AccessibleReplacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>

namespace {

// A button's text as a reader says it: "&&" is an ampersand, a single "&"
// only marks the mnemonic.
QString withoutMnemonicMark(const QString& text) {
    // Copies text, keeping each character except '&': "&&" leaves one '&', a lone '&' leaves
    // nothing, so "Salt && &Pepper" reads "Salt & Pepper".
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // The bounds check drops a trailing lone '&' rather than reading past the end.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                result += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        result += text.at(i);
    }
    return result;
}

QAccessible::Role roleOf(QAbstractButton* button) {
    // Any button that is not a QCheckBox is reported as a radio button.
    return qobject_cast<QCheckBox*>(button) != nullptr ? QAccessible::CheckBox : QAccessible::RadioButton;
}

} // namespace

CheckableButtonAccessible::CheckableButtonAccessible(QAbstractButton* button)
    : QAccessibleWidget(button, roleOf(button)) {}

QAbstractButton* CheckableButtonAccessible::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString CheckableButtonAccessible::text(QAccessible::Text t) const {
    // Only the Name falls back to the stripped button text, and only while no accessible name is
    // set; every other text comes from the base interface.
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        return withoutMnemonicMark(button()->text());
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State CheckableButtonAccessible::state() const {
    // Starts from the widget's state so focus, enabled and visibility stay as reported, then adds
    // the button's own flags.
    QAccessible::State current = QAccessibleWidget::state();
    current.checkable = true;
    current.checked = button()->isChecked();
    current.pressed = button()->isDown();
    return current;
}

QStringList CheckableButtonAccessible::actionNames() const {
    return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
}

void CheckableButtonAccessible::doAction(const QString& actionName) {
    // Both actions click, so the clicked signals and any checked-state change follow as for a
    // mouse click.
    if (actionName == toggleAction() || actionName == pressAction()) {
        // click() does nothing on a disabled button.
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList CheckableButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == toggleAction() || actionName == pressAction()) {
        // The mnemonic comes from the raw text, e.g. "&Metric" yields Alt+M; a text without one
        // yields no bindings.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->text());
        if (!mnemonic.isEmpty()) {
            return {mnemonic.toString(QKeySequence::NativeText)};
        }
        return {};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void clickOnToggleAction(QAbstractButton* button) {
    replaceAccessibleInterface(new CheckableButtonAccessible(button));
}
