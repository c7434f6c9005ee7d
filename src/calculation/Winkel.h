// Angle constants and conversions shared by the geodesics and the wind
// triangle: pi as the program stores it, degrees <-> radians and the
// kilometres in a nautical mile. Each conversion keeps the order of
// operations the computations were validated with (multiply, then divide).
#pragma once

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double ZweiPi = 2.0L * Pi;

// Kilometres per nautical mile (exact by definition).
constexpr long double KilometerJeSeemeile = 1.852L;

// Degrees to radians: Grad * pi / 180.
inline long double GradZuBogen(long double Grad) {
    return Grad * Pi / 180.0L;
}

// Radians to degrees: Bogen * 180 / pi.
inline long double BogenZuGrad(long double Bogen) {
    return Bogen * 180.0L / Pi;
}
