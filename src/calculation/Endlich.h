// The one rule by which the computations stay finite: a value that is not a
// number counts as 0, an infinity (or an overflow to it) as the largest
// finite value of its sign. Results that can only leave their range for
// absurd inputs pass through it, so nothing the user can type turns into a
// NaN or an infinity further on.
#pragma once

#include <cmath>
#include <limits>

// Wert unchanged when finite; NaN gives 0, +/-infinity +/-LDBL_MAX.
inline long double Endlich(long double Wert) {
    if (std::isnan(Wert))
        return 0.0L;
    if (std::isinf(Wert))
        return Wert > 0 ? std::numeric_limits<long double>::max() : -std::numeric_limits<long double>::max();
    return Wert;
}
