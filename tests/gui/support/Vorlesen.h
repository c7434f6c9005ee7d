// What a screen reader finds walking the accessibility tree, for the tests of
// the widgets' and the window's accessible interfaces.
#pragma once

#include <QStringList>

class QAccessibleInterface;

// The texts of the cells a reader finds walking a list (a combo box's list),
// row by row, without the column headers.
QStringList Zellen(QAccessibleInterface* Liste);
