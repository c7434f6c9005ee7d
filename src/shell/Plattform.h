// The places where Quillon talks to the desktop beyond its own windows: the
// default beep, the one modal error box and the announcements to assistive
// tools (screen readers), each through a replaceable function so that tests
// can observe a beep, answer the box and hear an announcement; and what the
// program takes from the system once at start, the locale's separators and
// the fonts.
#pragma once

#include <QString>
#include <functional>

class QAccessibleEvent;
class QWidget;

namespace Plattform {

// Sounds the system's default beep.
void Signalton();

// Shows the standard error message box (error icon, caption "Error", one OK
// button) over Fenster, its text as plain text, and waits until it is closed.
void Fehlerbox(QWidget* Fenster, const QString& Text);

// Tells the assistive tools of a change they cannot see by themselves (a
// task item's page brought forward). Qt passes it on only while a tool
// listens.
void Zugaenglichkeitsereignis(QAccessibleEvent& Ereignis);

using SignaltonFunktion = std::function<void()>;
using FehlerboxFunktion = std::function<void(QWidget*, const QString&)>;
using ZugaenglichkeitsereignisFunktion = std::function<void(QAccessibleEvent&)>;

// Replace the behaviour (tests); an empty function restores the default.
void SignaltonErsetzen(SignaltonFunktion Funktion);
void FehlerboxErsetzen(FehlerboxFunktion Funktion);
void ZugaenglichkeitsereignisErsetzen(ZugaenglichkeitsereignisFunktion Funktion);

// Reads the decimal and thousands separators of the system locale into the
// program's number format. Called once at start. A locale that writes
// digits other than 0 to 9 gets "." and ",", the separators of the digits
// the program writes.
void ZahlenformatAusSystemLesen();

// Registers the Tahoma font shipped by fonts-wine when present; returns the
// family the windows use ("Tahoma", or "DejaVu Sans" as fallback).
QString SchriftenRegistrieren();

} // namespace Plattform
