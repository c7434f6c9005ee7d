// What assistive tools see of a ColumnComboBox (ColumnComboBoxAccessible.h),
// and the factory that gives every box this interface.
#include "shell/widgets/ColumnComboBoxAccessible.h"

#include "shell/widgets/ColumnComboBox.h"

#include <QKeySequence>
#include <QTreeView>

namespace {

// Qt asks each installed factory by class name; returning nullptr for anything but a
// ColumnComboBox widget leaves every other object to the other factories or to Qt's own
// interfaces.
QAccessibleInterface* columnComboBoxAccessible(const QString& Klasse, QObject* Objekt) {
    if (Klasse == QLatin1String("ColumnComboBox") && Objekt != nullptr && Objekt->isWidgetType()) {
        return new ColumnComboBoxAccessible(static_cast<ColumnComboBox*>(Objekt));
    }
    return nullptr;
}

} // namespace

ColumnComboBoxAccessible::ColumnComboBoxAccessible(ColumnComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

// The constructor takes only a ColumnComboBox, so the widget behind this interface is always one.
ColumnComboBox* ColumnComboBoxAccessible::box() const {
    return static_cast<ColumnComboBox*>(widget());
}

// The name stays QAccessibleWidget's: the accessible name, else the buddy
// label's text. Only the value is the box's own.
QString ColumnComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return box()->shownText();
    }
    return QAccessibleWidget::text(t);
}

// Read afresh on each call, so expanded and collapsed always follow whether the list is open at
// that moment, and one is always the opposite of the other.
QAccessible::State ColumnComboBoxAccessible::state() const {
    QAccessible::State Zustand = QAccessibleWidget::state();
    Zustand.expandable = true;
    Zustand.hasPopup = true;
    Zustand.expanded = box()->isPopupVisible();
    Zustand.collapsed = !Zustand.expanded;
    Zustand.editable = false;
    return Zustand;
}

// Before the list is built the box reports no child at all; reading it does not build the list.
int ColumnComboBoxAccessible::childCount() const {
    return box()->builtListView() != nullptr ? 1 : 0;
}

QAccessibleInterface* ColumnComboBoxAccessible::child(int index) const {
    QTreeView* Liste = box()->builtListView();
    // The only child has index 0; any other index, or a list not yet built, gives none.
    if (index != 0 || Liste == nullptr) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(Liste);
}

int ColumnComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    QTreeView* Liste = box()->builtListView();
    if (child == nullptr || Liste == nullptr || child->object() != Liste) {
        return -1;
    }
    return 0;
}

QStringList ColumnComboBoxAccessible::actionNames() const {
    QStringList Aktionen;
    // A disabled box offers no action that opens its list, but keeps the actions every widget
    // offers.
    if (box()->isEnabled()) {
        Aktionen << showMenuAction() << pressAction();
    }
    return Aktionen + QAccessibleWidget::actionNames();
}

void ColumnComboBoxAccessible::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Both actions only open the list: on an open list or a disabled box they do nothing.
        if (box()->isEnabled() && !box()->isPopupVisible()) {
            box()->showPopup();
        }
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

// The key of the focused box that opens its list.
QStringList ColumnComboBoxAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Alt+Down, spelt as the platform shows key names.
        return {QKeySequence(Qt::AltModifier | Qt::Key_Down).toString(QKeySequence::NativeText)};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void installColumnComboBoxAccessible() {
    // The static is set up once, on the first call, so the factory is installed only once.
    [[maybe_unused]] static const bool Eingerichtet = [] {
        QAccessible::installFactory(columnComboBoxAccessible);
        return true;
    }();
}
