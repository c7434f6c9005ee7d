// The accessible interface of a dialog (DialogAccessible.h).

#include "shell/widgets/DialogAccessible.h"

#include "shell/widgets/AccessibleReplacement.h"

#include <QDialog>

DialogAccessible::DialogAccessible(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

QAccessible::State DialogAccessible::state() const {
    QAccessible::State current = QAccessibleWidget::state();
    // A dialog counts as modal while exec() runs or while any window modality is set on it.
    current.modal = widget()->isModal() || widget()->windowModality() != Qt::NonModal;
    return current;
}

// The new interface takes the place of Qt's for this dialog from now on.
void reportModality(QDialog* dialog) {
    replaceAccessibleInterface(new DialogAccessible(dialog));
}
