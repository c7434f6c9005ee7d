// Where a dialog opens: centred on the window it belongs to, and on a screen.
#pragma once

class QWidget;

// Moves Dialog, before it is shown, so that its centre lies on the centre of
// Window, as far as the available area of Window's screen (the one that
// shows most of Window) allows: a window the user has pushed mostly off the
// screen would otherwise open its modal dialog where nobody can see it,
// with the window itself blocked. A dialog larger than that area keeps its
// top left corner on it. In the coordinates of the desktop, in logical
// pixels.
void centerOnWindow(QWidget* Dialog, const QWidget* Window);
