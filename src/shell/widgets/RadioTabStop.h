// Tab enters a box of radio buttons at its checked button, as on other
// desktops. Qt's own rule makes the button of a box that last had the focus
// its one Tab stop, and until one has had it, the first: so a box whose
// checked button is not its first, or whose choice the program changes (a
// unit switch read from an imported line), leaves Tab on a button that is
// not chosen, where Space would change the choice.
#pragma once

class QRadioButton;

// From now on the checked button of Button's box is the box's Tab stop
// (again once the focus leaves a button that is not checked);
// the others keep their click focus and are reached with the arrow keys.
// A box with no checked button is left as it is.
void keepTabStopOnChecked(QRadioButton* Button);

// The arrow keys walk Button's box in the order it is laid out, round its
// ends, whichever way the box runs: Left and Up to the button before, Right
// and Down to the one after, choosing it as a click does when the button
// left was the chosen one. Qt looks for a button in the direction of the
// arrow only, so Left and Right did nothing in a box whose buttons stand one
// above the other, and no key led from the last button back to the first.
void walkBoxWithArrowKeys(QRadioButton* Button);
