// The seven visual styles, stored by number in the settings file.
#pragma once

#include <cstdint>

// One byte; a settings file can hold a number outside 0..6, which then selects
// no style.
enum TGUIStyle : std::uint8_t {
    Office2010Black = 0,
    Office2010Blue = 1,
    Office2010Silver = 2,
    Office2007Luna = 3,
    Office2007Obsidian = 4,
    Office2007Silver = 5,
    Windows7 = 6,
};

// How many styles there are (0 to GUIStyleAnzahl - 1).
constexpr int GUIStyleAnzahl = 7;

// Whether a style value names one of the seven styles (0 to 6).
constexpr bool GUIStyleBekannt(TGUIStyle Style) {
    return static_cast<int>(Style) < GUIStyleAnzahl;
}

// The number written for a style: 0 to 5 for the styles 0 to 5, 6 for
// Windows 7 and for any value outside 0 to 5.
int GUIStyleNummer(TGUIStyle Style);
