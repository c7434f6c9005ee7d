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
    Frame.moveCenter(Outer.center());
    if (const QScreen* Screen = ScreenShowing(Outer)) {
        const QRect Area = Screen->availableGeometry();
        Frame.moveTo(Clamped(Frame.left(), Frame.width(), Area.left(), Area.right()),
                     Clamped(Frame.top(), Frame.height(), Area.top(), Area.bottom()));
    }
    Dialog->move(Frame.topLeft());
}
