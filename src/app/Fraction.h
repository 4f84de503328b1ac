#pragma once

namespace com::kolta {

// An exact ratio of two integers, kept as given: no reduction and no sign normalisation, so
// Fraction(16, 10) stays 16/10 while comparing equal to 8/5.
struct Fraction {
    int numerator;
    int denominator;

    constexpr Fraction(int n, int d) : numerator(n), denominator(d) {}

    // The reciprocal d/n as a new value.
    constexpr Fraction inverse() const { return {denominator, numerator}; }
    // numerator / denominator in single precision.
    constexpr float value() const { return static_cast<float>(numerator) / static_cast<float>(denominator); }

    // Exact equality of the ratios by integer cross products, a.n * b.d == a.d * b.n.
    constexpr bool operator==(const Fraction& other) const {
        // 64-bit products: two screen-sized ints cannot overflow them.
        return static_cast<long long>(numerator) * other.denominator ==
               static_cast<long long>(denominator) * other.numerator;
    }
};

}  // namespace com::kolta
