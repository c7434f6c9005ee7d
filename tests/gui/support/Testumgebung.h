// What every window test needs: a fresh working directory (so no settings
// file of a developer is read or written), chosen decimal and thousands
// separators, and the beep and the error box observed instead of sounded and
// shown. Everything is restored when the object goes out of scope.
#pragma once

#include "calculation/Zahlentexte.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;
class TFormBasis;

class Testumgebung {
public:
    explicit Testumgebung(const char* Dezimaltrenner = ".", const char* Tausendertrenner = ",");
    ~Testumgebung();
    Testumgebung(const Testumgebung&) = delete;
    Testumgebung& operator=(const Testumgebung&) = delete;

    // The working directory of the test (holds QuillonStart.ini).
    QString Verzeichnis() const { return Temp.path(); }
    QString IniPfad() const;

    // Beeps sounded and error boxes shown (their texts) so far.
    int Signaltoene = 0;
    QStringList Fehlerboxen;
    // Runs while an error box "is shown" (the window waits for it).
    std::function<void(const QString&)> BeiFehlerbox;

private:
    QTemporaryDir Temp;
    QString AltesVerzeichnis;
    TZahlenformat AltesFormat;
};

// Constructs the main window, shows it and waits until it is active, so that
// focus moves are real.
std::unique_ptr<TFormBasis> FensterZeigen();

// Gives a widget the keyboard focus the way a user's click would and waits
// until it really has it.
bool FokusSetzen(QWidget* Widget);

// Types a text into the widget that has the focus, key by key.
void Tippen(const QString& Text);
