// The inputs every core routine must survive with a finite answer: zeros of
// both signs, denormals, values near the largest long double, infinities and
// NaN; and a check that a text carries no trace of a non-number.
#pragma once

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <limits>
#include <string>

namespace Extremwerte {

constexpr long double Unendlich = std::numeric_limits<long double>::infinity();
constexpr long double NaN = std::numeric_limits<long double>::quiet_NaN();

constexpr long double Werte[] = {
    0.0L,           -0.0L,         LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN / 3.0L, -LDBL_MIN / 3.0L,
    1e4930L,        -1e4930L,      LDBL_MAX,      -LDBL_MAX,      Unendlich,       -Unendlich,
    NaN,
};

// True when Text is not empty and spells neither "nan" nor "inf" in any case.
inline bool TextEndlich(const std::string& Text) {
    std::string Klein = Text;
    std::transform(Klein.begin(), Klein.end(), Klein.begin(),
                   [](unsigned char Zeichen) { return static_cast<char>(std::tolower(Zeichen)); });
    return !Text.empty() && Klein.find("nan") == std::string::npos && Klein.find("inf") == std::string::npos;
}

} // namespace Extremwerte
