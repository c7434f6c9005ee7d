// Enter presses a push button that has the keyboard focus, as Space does.
// Qt leaves Enter to a dialog's default button and ignores it on the
// buttons of a main window, where desktop users expect it to press the
// focused button just as it brings a task forward.
#pragma once

class QAbstractButton;

// From now on Return and the keypad's Enter, without modifiers, click
// Button while it has the focus: the press puts it down, the release
// clicks it, as Space does; a held key clicks once, when it is let go.
void pressOnReturn(QAbstractButton* Button);
