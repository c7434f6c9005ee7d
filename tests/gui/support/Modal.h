// Answering a modal dialog that the code under test shows with exec(): the
// answer runs inside the dialog's own event loop once the dialog is shown
// and active, and must close it the way a user would (a click, a key). A
// dialog that is still open when the time is up is closed by force, so a
// test can fail but never hang.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class ModalBeantworten {
public:
    explicit ModalBeantworten(std::function<void(QWidget*)> Antwort, int FristMs = 5000);
    ~ModalBeantworten();
    ModalBeantworten(const ModalBeantworten&) = delete;
    ModalBeantworten& operator=(const ModalBeantworten&) = delete;

    // Whether a modal dialog showed and the answer ran.
    bool Beantwortet() const { return Gelaufen; }
    // Whether the dialog had to be closed by force.
    bool ErzwungenGeschlossen() const { return Erzwungen; }

private:
    void Pruefen();

    std::function<void(QWidget*)> Antwort;
    QTimer Abfrage;
    QTimer Frist;
    QPointer<QWidget> Dialog;
    bool Gelaufen = false;
    bool Erzwungen = false;
};
