// What every window test needs: a fresh working directory (so no settings
// file of a developer is read or written), chosen decimal and thousands
// separators, the beep and the error box observed instead of sounded and
// shown, and a fixed day for the METAR editor's clock. Everything is
// restored when the object goes out of scope.
#pragma once

#include "calculation/Zahlentexte.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QWidget;
class TFormBasis;
class TemplateEdit;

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

// Types a text into the widget that has the focus, key by key (a character
// beyond ASCII as from a keyboard layout that has it).
void Tippen(const QString& Text);

// Types a text on the number pad with NumLock on, as an X server delivers
// it: digits, "-", and "." or "," for the pad's decimal key as the keyboard
// layout has it (KP_Decimal or KP_Separator), each with the keypad flag.
void ZiffernblockTippen(const QString& Text);

// Focuses a template field as a click would, puts the caret on the first
// digit position and types the keys one by one.
bool FeldTippen(TemplateEdit* Feld, const QString& Tasten);
// Selects the whole text of an edit and types over it, key by key: every key
// changes the text and runs the field's change handler.
bool Ueberschreiben(QLineEdit* Feld, const QString& Tasten);
// Pastes a text over the whole content with Ctrl+A, Ctrl+V: one change.
bool Einfuegen(QLineEdit* Feld, const QString& Text);
// Pastes a text at the caret through the field's context menu (no key at
// all reaches the field).
bool KontextmenuEinfuegen(QLineEdit* Feld, const QString& Text);
// Drops a text onto the middle of a field, wherever the focus is.
bool FallenLassen(QLineEdit* Feld, const QString& Text);
// Empties the focused field with keys: select to the start, delete.
void Leeren(QLineEdit* Feld);
// Focuses a combo box as a click would and types the keys into the closed
// box (the start of an entry chooses it; arrow keys, Home and End move).
bool ComboTippen(QComboBox* Combo, const QString& Tasten);

// The Tab key as a user presses it: the press goes to the focused control,
// the release to the control that has the focus afterwards. Returns that
// control.
QWidget* Weitertabben(bool Rueckwaerts = false);
void Klicken(QWidget* Knopf);

// Whether a field's font shows the error colour.
bool IstRot(const QWidget* Feld);
// Whether the field as drawn on screen shows text in the error colour (the
// palette alone says nothing once a style sheet draws the field).
bool RotGezeichnet(QWidget* Feld);
// A message of the catalogue in English.
QString Meldung(int Eintrag);

// The locale pairs window tables run under ({row name, decimal, thousands})
// and the two columns they fill.
inline const char* const Trenner[][3] = {{"Punkt", ".", ","}, {"Komma", ",", "."}};
void Trennerspalten();
// The two columns and one row per locale pair, named by the pair.
void Trennerzeilen();

// The base of a test class of one calculator panel: Oeffnen shows the window
// under the separators of the current data row (columns "Dezimal" and
// "Tausender", see Trennerspalten), waits until it is active and brings the
// panel forward through its task item's handler.
class TPanelTest : public QObject {
protected:
    // Out of line, so that tests of widgets alone need not know the window.
    explicit TPanelTest(void (TFormBasis::*Aktivieren)());
    ~TPanelTest() override;

    void Oeffnen();
    void Schliessen();
    // The status line (panel 1 of the status bar).
    QString Status() const;

    std::unique_ptr<Testumgebung> Umgebung;
    std::unique_ptr<TFormBasis> Fenster;

private:
    void (TFormBasis::*PanelAktivieren)();
};
