// The rounding every rating, average and stored spread uses, and 16-bit storage.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gs {

// The nearest integer, an exact half going to the even neighbour (R in the rating).
inline double RoundHalfEven(double x) { return std::nearbyint(x); }

// A value stored into a 16-bit field, wrapping as a 16-bit integer does.
inline std::int16_t Word(std::int64_t value) { return static_cast<std::int16_t>(value); }

// A step of the rating stored into a 16-bit field. One beyond what 16 bits hold keeps its
// sign at the nearest end instead of wrapping: a wrapped rating turns a huge score into a
// negative one and flips the pick.
inline std::int16_t SaturatedWord(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

// R(x) stored into a 16-bit field, at the nearest end when beyond it; x must be finite.
inline std::int16_t RoundedWord(double x) {
  return static_cast<std::int16_t>(std::fmax(INT16_MIN, std::fmin(INT16_MAX, RoundHalfEven(x))));
}

// Points typed by the user stored in tenths: a value beyond what 16 bits hold keeps its
// sign at the nearest end instead of wrapping, so an absurd spread or total is never graded
// from the other side.
inline std::int16_t TenthsWord(double points) {
  const double tenths = RoundHalfEven(points * 10.0);
  return static_cast<std::int16_t>(std::fmax(-32767.0, std::fmin(32767.0, tenths)));
}

}  // namespace gs
