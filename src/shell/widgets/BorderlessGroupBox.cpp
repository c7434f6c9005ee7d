// The group box without frame or title (BorderlessGroupBox.h).
#include "shell/widgets/BorderlessGroupBox.h"

BorderlessGroupBox::BorderlessGroupBox(QWidget* parent) : QGroupBox(parent) {
    setFlat(true);
    // Children sit at the box's own coordinates, no room kept for a frame.
    setContentsMargins(0, 0, 0, 0);
}

void BorderlessGroupBox::paintEvent(QPaintEvent*) {
    // Nothing: the box shows what lies behind it.
}
