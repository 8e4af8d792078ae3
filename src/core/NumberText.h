// The decimal text of a single-precision number, exactly as every screen and report of the
// program shows it.
#pragma once

#include <string>

namespace gs {

// The text form of a single-precision value:
// - a sign position: "-" for a negative value, one blank otherwise (0 and -0 give " 0");
// - the value rounded to 7 significant digits (halves of the exact binary value away from
//   zero), trailing zeros dropped;
// - fixed notation without a 0 before the point below 1 (" .5") and without a point for
//   whole numbers, as long as the value after rounding is below 10 million and the fixed
//   form needs at most 7 places after the point (" .0000001" is the smallest such text);
// - otherwise the exponent form: one digit, the remaining digits after a point when there
//   are any, "E", a sign and two digits (" 1E+07", " 1.234568E+07", " 1.5E-08", " 1E-08").
// The rule keeps the fixed form exactly while it is at least as precise as the exponent
// form: 0.01 is " .01", 1/3 is " .3333333", 1/30 is " 3.333334E-02".
// Values outside the number range have no digits: " Inf", "-Inf" and " NaN".
std::string NumberText(float value);

}  // namespace gs
