#include "core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gs {
namespace {

constexpr int kSignificant = 7;

// Significant digits of a positive finite value rounded to kSignificant digits, with
// trailing zeros removed, and the position of the point relative to the first digit
// (the value is 0.digits times 10 to the power point).
struct RoundedDigits {
  std::string digits;
  int point = 0;
};

RoundedDigits RoundToSignificant(float magnitude) {
  // 120 digits after the first one hold the exact decimal expansion of any float, so
  // the rounding below sees the exact value and no earlier rounding can fake a half.
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%.120e", static_cast<double>(magnitude));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa += *p;
  }
  const int exponent = std::atoi(p + 1);

  RoundedDigits result{mantissa.substr(0, kSignificant), exponent + 1};
  if (mantissa[kSignificant] >= '5') {
    int k = kSignificant - 1;
    while (k >= 0 && result.digits[static_cast<std::size_t>(k)] == '9') {
      result.digits[static_cast<std::size_t>(k)] = '0';
      --k;
    }
    if (k < 0) {
      result.digits.insert(result.digits.begin(), '1');
      result.digits.pop_back();
      ++result.point;
    } else {
      ++result.digits[static_cast<std::size_t>(k)];
    }
  }
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string FixedForm(const RoundedDigits& r) {
  const int count = static_cast<int>(r.digits.size());
  if (r.point >= count)
    return r.digits + std::string(static_cast<std::size_t>(r.point - count), '0');
  if (r.point > 0) {
    const auto split = static_cast<std::size_t>(r.point);
    return r.digits.substr(0, split) + "." + r.digits.substr(split);
  }
  return "." + std::string(static_cast<std::size_t>(-r.point), '0') + r.digits;
}

std::string ExponentForm(const RoundedDigits& r) {
  std::string text(1, r.digits[0]);
  if (r.digits.size() > 1) text += "." + r.digits.substr(1);
  // A float's decimal exponent lies within -45..38, so two digits always suffice.
  const int exponent = r.point - 1;
  const int magnitude = std::abs(exponent);
  text += exponent < 0 ? "E-" : "E+";
  text += static_cast<char>('0' + magnitude / 10 % 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

}  // namespace

std::string NumberText(float value) {
  if (std::isnan(value)) return " NaN";
  const std::string sign = std::signbit(value) && value != 0.0f ? "-" : " ";
  if (std::isinf(value)) return sign + "Inf";
  if (value == 0.0f) return " 0";

  const RoundedDigits r = RoundToSignificant(std::fabs(value));
  const int placesAfterPoint = static_cast<int>(r.digits.size()) - r.point;
  const bool fixed = r.point <= kSignificant && placesAfterPoint <= kSignificant;
  return sign + (fixed ? FixedForm(r) : ExponentForm(r));
}

}  // namespace gs
