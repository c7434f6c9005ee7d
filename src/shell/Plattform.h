// The two places where Quillon talks to the desktop beyond its own windows:
// the default beep and the one modal error box. Both go through a replaceable
// function so that tests can observe a beep and answer the box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace Plattform {

// Sounds the system's default beep.
void Signalton();

// Shows the standard error message box (error icon, caption "Error", one OK
// button) over Fenster and waits until it is closed.
void Fehlerbox(QWidget* Fenster, const QString& Text);

using SignaltonFunktion = std::function<void()>;
using FehlerboxFunktion = std::function<void(QWidget*, const QString&)>;

// Replace the behaviour (tests); an empty function restores the default.
void SignaltonErsetzen(SignaltonFunktion Funktion);
void FehlerboxErsetzen(FehlerboxFunktion Funktion);

// Reads the decimal and thousands separators of the system locale into the
// program's number format. Called once at start.
void ZahlenformatAusSystemLesen();

// Registers the Tahoma font shipped by fonts-wine when present; returns the
// family the windows use ("Tahoma", or "DejaVu Sans" as fallback).
QString SchriftenRegistrieren();

} // namespace Plattform
