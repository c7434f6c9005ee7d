// Reading the accessibility tree as a screen reader does (Vorlesen.h).
#include "Vorlesen.h"

#include <QAccessible>

QStringList Zellen(QAccessibleInterface* Liste) {
    QStringList Texte;
    for (int i = 0; Liste != nullptr && i < Liste->childCount(); ++i) {
        QAccessibleInterface* Zelle = Liste->child(i);
        if (Zelle != nullptr && Zelle->role() != QAccessible::ColumnHeader) {
            Texte << Zelle->text(QAccessible::Name);
        }
    }
    return Texte;
}
