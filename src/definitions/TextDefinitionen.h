// The text catalogues of the main window: messages, hints (with the controls
// that carry each hint) and the Beaufort table. Indexed by language (1 =
// English, the only one filled) and entry. Texts are UTF-8.
#pragma once

#include <array>
#include <string>

constexpr int SprachenAnzahl = 3; // 1 English, 2 German, 3 French
constexpr int FehlermeldungenAnzahl = 41;
constexpr int HilfetexteAnzahl = 86;

// [SprachID][entry]; index 0 of the language is unused.
extern std::array<std::array<std::string, FehlermeldungenAnzahl>, SprachenAnzahl + 1> Fehlermeldungen;
extern std::array<std::array<std::string, HilfetexteAnzahl>, SprachenAnzahl + 1> Hilfetexte;

void FehlermeldungenDefinieren();
void HilfetexteDefinieren();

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
