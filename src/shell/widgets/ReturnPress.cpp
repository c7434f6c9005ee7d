// Enter presses the focused button (ReturnPress.h).

#include "shell/widgets/ReturnPress.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace {

class ReturnPress : public QObject {
public:
    explicit ReturnPress(QAbstractButton* Button) : QObject(Button), Button(Button) {}

protected:
    // As with Space, the press puts the button down and the release clicks
    // it: a dialog the click opens comes up once the key is up, so the
    // key's repeats cannot answer it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != Button || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto* Taste = static_cast<QKeyEvent*>(event);
        const bool Eingabe = Taste->key() == Qt::Key_Return || Taste->key() == Qt::Key_Enter;
        if (!Eingabe || (Taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        if (Taste->isAutoRepeat() || !Button->isEnabled()) {
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            Button->setDown(true);
        } else if (Button->isDown()) {
            Button->click();
        }
        return true;
    }

private:
    QAbstractButton* Button;
};

} // namespace

void pressOnReturn(QAbstractButton* Button) {
    Button->installEventFilter(new ReturnPress(Button));
}
