// Where a dialog opens (DialogPlacement.h).
#include "shell/widgets/DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The screen that shows most of Area; the primary screen where none shows
// any of it.
const QScreen* ScreenShowing(const QRect& Area) {
    const QScreen* Best = nullptr;
    qint64 BestShown = 0;
    for (const QScreen* Screen : QGuiApplication::screens()) {
        const QRect Shown = Screen->geometry().intersected(Area);
        const qint64 Pixels = qint64(Shown.width()) * Shown.height();
        if (!Shown.isEmpty() && Pixels > BestShown) {
            Best = Screen;
            BestShown = Pixels;
        }
    }
    return Best != nullptr ? Best : QGuiApplication::primaryScreen();
}

// Start, moved as little as needed for Length to fit between Low and High
// (inclusive); Low where it cannot fit.
int Clamped(int Start, int Length, int Low, int High) {
    return std::max(Low, std::min(Start, High - Length + 1));
}

} // namespace

void centerOnWindow(QWidget* Dialog, const QWidget* Window) {
    const QRect Outer = Window->frameGeometry();
    QRect Frame = Dialog->frameGeometry();
    const bool FrameKnown = Frame != Dialog->geometry();
    Frame.moveCenter(Outer.center());
    // What must lie on the screen: the frame, which the window manager puts
    // at the position given. Before the dialog's first showing it has not
    // told that frame yet; the window's own frame is a fair guess, and
    // without one the title bar would push the dialog's bottom off a screen
    // it is pressed against.
    QRect Shown = Frame;
    if (!FrameKnown) {
        const QRect Inner = Window->geometry();
        Shown.setSize(Frame.size() + QSize(Outer.width() - Inner.width(), Outer.height() - Inner.height()));
    }
    if (const QScreen* Screen = ScreenShowing(Outer)) {
        const QRect Area = Screen->availableGeometry();
        Frame.moveTo(Clamped(Frame.left(), Shown.width(), Area.left(), Area.right()),
                     Clamped(Frame.top(), Shown.height(), Area.top(), Area.bottom()));
    }
    Dialog->move(Frame.topLeft());
}
