// Giving a control an accessible interface of our own
// (AccessibleReplacement.h).

#include "shell/widgets/AccessibleReplacement.h"

#include <QAccessible>

void replaceAccessibleInterface(QAccessibleInterface* replacement) {
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(replacement->object())) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
    QAccessible::registerAccessibleInterface(replacement);
}
