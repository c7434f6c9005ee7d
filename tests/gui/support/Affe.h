// The monkey: a seeded stream of random user events against one panel of the
// main window, with the window's invariants checked after every event.
//
// Events (each drawn from the seed alone, so that the seed replays a run):
// keys typed into the control that has the focus (digits, separators, signs,
// exponent letters, junk), editing keys (Backspace, Delete, arrows, Home,
// End, selections, Space, Return, Ctrl+A/X/Z/Y), Tab and Shift+Tab, clicks
// on the panel's fields, buttons, radio buttons, check boxes and combo
// boxes, pastes of random text by Ctrl+V and through the context menu,
// drops of random text onto any field of the panel whatever has the focus,
// wheel turns over any control of the panel, now and then a word that is no
// number pasted (then checked and cleared), a style chosen from the style
// menu, and the info dialog opened and closed.
//
// Invariants after every event:
//  - no edit of the window shows "nan" or "inf" (the monkey itself never
//    types those letters);
//  - every text the program wrote in this step (an edit whose text changed
//    other than the one the event went to) is not empty, and where the
//    program writes numbers it reads as a number in the locale's notation;
//  - the status line shows a catalogue message, a hint or nothing;
//  - the row's own invariant, if it has one.
// The time each event takes is measured and reported, never asserted.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class CaptionPanel;
class QLineEdit;
class TaskItem;
class TFormBasis;

// What the program writes into an edit of the panel.
enum class TFeldinhalt {
    Zahl,   // a number in the locale's notation (the default for every edit)
    ZahlOderLeer, // a number, or nothing where the row's own invariant allows it
    Breite, // a latitude text of the template, within range
    Laenge, // a longitude text of the template, within range
    Text,   // any text that is not empty
};

// One row of the monkey's table: one panel.
struct TAffenZeile {
    const char* Name;
    TaskItem* TFormBasis::*Aufgabe; // brings the panel forward with a click
    CaptionPanel* TFormBasis::*Panel;
    // Edits whose program texts are not plain numbers, by object name.
    std::vector<std::pair<const char*, TFeldinhalt>> Feldinhalte;
    // Further invariant of the panel: a description of what is wrong, or an
    // empty text.
    std::function<QString(const TFormBasis&)> Zusatzpruefung;
    // Further texts the status line may show (beyond catalogue and hints).
    std::function<bool(const QString&)> WeitereStatustexte;
};

// Figures of one run, for the report.
struct TAffenBericht {
    int Ereignisse = 0;
    double LangsteMs = 0;      // the slowest event
    QString LangstesEreignis;  // and what it was
    int UeberFuenfzigMs = 0;   // events that took more than 50 ms
};

// Runs Schritte events against the row's panel of the shown window F (the
// panel is brought forward first). Returns an empty text, or the broken
// invariant with the seed, the locale, the step and every event so far. Each
// event is also written to the file Protokolldatei as it happens, so that a
// crash leaves the list of events that led to it.
QString AffeLaufen(TFormBasis& F, const TAffenZeile& Zeile, std::uint64_t Saat, int Schritte,
                   TAffenBericht& Bericht, const QString& Protokolldatei);

// The number of events per panel: QUILLON_MONKEY_EVENTS when set, else
// Vorgabe. The seed: QUILLON_MONKEY_SEED when set, else Vorgabe.
int AffenSchritte(int Vorgabe);
std::uint64_t AffenSaat(std::uint64_t Vorgabe);
