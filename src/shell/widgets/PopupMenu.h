// Popup menus as desktop users expect them: a right click on a control, or
// on a child of it that has no menu of its own, opens the control's menu at
// the pointer; the context-menu key and Shift+F10 do the same for the control
// that has the keyboard focus, with the menu at that control and its marked
// (or else its first) item active, so the arrow keys and Enter work at once.
#pragma once

class QMenu;
class QWidget;

// The menu opens for target and for its children without a menu of their own.
void attachPopupMenu(QWidget* target, QMenu* menu);

// The context-menu key and Shift+F10 ask the focused control of window for
// its context menu, as a right click does. Some platforms do this for the
// context-menu key themselves; none on Linux does it for Shift+F10, and
// without a window system (tests) neither happens.
void enableContextMenuKeys(QWidget* window);
