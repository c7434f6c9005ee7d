// The text catalogues of the main window: messages, hints (with the controls
// that carry each hint) and the Beaufort table. Indexed by language (1 =
// English, the only one filled) and entry. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

constexpr int SprachenAnzahl = 3; // 1 English, 2 German, 3 French
constexpr int FehlermeldungenAnzahl = 42;
constexpr int HilfetexteAnzahl = 86;

// [SprachID][entry]; index 0 of the language is unused.
extern std::array<std::array<std::string, FehlermeldungenAnzahl>, SprachenAnzahl + 1> Fehlermeldungen;
extern std::array<std::array<std::string, HilfetexteAnzahl>, SprachenAnzahl + 1> Hilfetexte;

void FehlermeldungenDefinieren();
void HilfetexteDefinieren();

// Entry numbers of the message catalogue, named by what they report.
enum class TMeldung : int {
    METARFehler = 0,             // "Error" in the METAR result field
    TemperaturCelsius = 1,
    TemperaturFahrenheit = 2,
    TemperaturKelvin = 3,
    LuftdruckHPa = 4,
    LuftdruckInHG = 5,
    LuftdruckMmHG = 6,
    METARLuftdruck = 7,
    WindZuStark = 8,
    Kurs = 9,
    Windrichtung = 10,
    Wolkenbasis = 11,
    METARTemperatur = 12,
    Windgeschwindigkeit = 13,
    Beobachtungstag = 14,
    Beobachtungszeit = 15,
    Sichtweite = 16,
    Windvariation = 17,
    WindrichtungAusserhalbBereich = 18,
    ZeitstempelLaenge = 19,
    ZeitstempelTag = 20,
    ZeitstempelStundeAnfang = 21, // pieces the METAR parser joins around a value
    ZeitstempelMinuteAnfang = 22,
    ZeitstempelEnde = 23,
    WindgruppeLaenge = 24,
    WindrichtungAnfang = 25,
    WindgeschwindigkeitAnfang = 26,
    UngueltigEnde = 27,
    BoeenFormat = 28,
    WindeinheitAnfang = 29,
    WindeinheitEnde = 30,
    Bodensicht = 31,
    TemperaturformatAnfang = 32,
    LuftdruckFormat = 33,
    Trend = 34,
    ICAOLaenge = 35,
    BreiteBereich = 36,
    LaengeBereich = 37,
    MinutenBereich = 38,
    SekundenBereich = 39,
    AntipodenKurs = 40,
    GradZuGross = 41, // a decimal coordinate whose degrees the templates cannot hold
};

// The one way to a catalogue text: the entry of language SprachID, or an
// empty text (an empty status line) for a language or entry outside the
// catalogue. Never throws.
const std::string& Fehlermeldung(int SprachID, TMeldung Eintrag);
const std::string& Fehlermeldung(int SprachID, int Eintrag);
const std::string& Hilfetext(int SprachID, int Eintrag);

// Which control (by its objectName) carries which hint entry.
struct THilfetextZuordnung {
    const char* Steuerelement;
    int Eintrag;
};
constexpr int HilfetextZuordnungenAnzahl = 102;
extern const std::array<THilfetextZuordnung, HilfetextZuordnungenAnzahl> HilfetextZuordnungen;

// Beaufort table: [column 1..7][row 1..13]; row r holds Beaufort number r - 1.
// Columns: 1 number, 2 km/h, 3 knots, 4 m/s, 5 ft/s, 6 name, 7 land conditions.
// Decimal numbers are stored with a comma.
constexpr int BeaufortSpalten = 7;
constexpr int BeaufortZeilen = 13;
extern std::array<std::array<std::string, BeaufortZeilen + 1>, BeaufortSpalten + 1> BeaufortTexte;
void BeaufortTexteDefinieren();
