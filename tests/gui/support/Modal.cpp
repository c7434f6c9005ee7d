// Answering a modal dialog from inside its own event loop (Modal.h).
#include "Modal.h"

#include <QApplication>

ModalBeantworten::ModalBeantworten(std::function<void(QWidget*)> Antwort, int FristMs)
    : Antwort(std::move(Antwort)) {
    // Polls every 10 ms for a modal widget that is visible and also the active window, so the
    // answer runs only once the dialog's own event loop delivers input to it.
    Abfrage.setInterval(10);
    QObject::connect(&Abfrage, &QTimer::timeout, [this] { Pruefen(); });
    Abfrage.start();
    Frist.setSingleShot(true);
    QObject::connect(&Frist, &QTimer::timeout, [this] {
        Abfrage.stop();
        // Closes the dialog the answer was given if there was one, otherwise whatever modal widget
        // is open now, so that exec() returns and the test goes on.
        QWidget* Offen = Dialog ? Dialog.data() : QApplication::activeModalWidget();
        if (Offen != nullptr && Offen->isVisible()) {
            Erzwungen = true;
            Offen->close();
        }
    });
    Frist.start(FristMs);
}

ModalBeantworten::~ModalBeantworten() {
    Abfrage.stop();
    Frist.stop();
}

void ModalBeantworten::Pruefen() {
    QWidget* Modal = QApplication::activeModalWidget();
    if (Modal == nullptr || !Modal->isVisible() || QApplication::activeWindow() != Modal) {
        return;
    }
    // Stopped before the answer runs, so the answer runs once even when it spins the event loop
    // itself.
    Abfrage.stop();
    Dialog = Modal;
    Gelaufen = true;
    Antwort(Modal);
}
