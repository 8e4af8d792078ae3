// Formatting of a number text by a picture mask, for the columns of screens and reports.
#pragma once

#include <string>

namespace gs {

// Formats a number text (as NumberText gives it, or any decimal text with an optional
// sign, point and exponent "E"/"D") by a mask and returns a text exactly as long as the
// mask. The mask is read from the left: an optional "+" (always show the sign), then "$$"
// (floating dollar sign) or "**" (fill with asterisks instead of blanks, optionally
// followed by one "$" for the floating dollar sign), then '#' digit places, commas and at
// most one point. The number is rounded on its decimal digits to the places after the
// point, halves away from zero; a single comma anywhere asks for thousands groups. When
// the result does not fit, its leftmost place shows "%" and the characters further left
// are lost. A text without any digit (" Inf", " NaN") gives "%" followed by blanks.
// Masks in use: "######,.##", "$$######,.##", "+$$######,.##", "+###.#", "$$#####".
std::string FormatNumber(const std::string& numberText, const std::string& mask);

// FormatNumber(NumberText(value), mask).
std::string FormatNumber(float value, const std::string& mask);

}  // namespace gs
