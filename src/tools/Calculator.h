// The desk calculator: a four-function adding machine in a small window that keeps a
// paper tape of every number, the operator that combines it with the running total, and
// the total after it.
#pragma once

#include <string>

#include "console/Windows.h"

namespace gs {

// What ended a number in the calculator's line editor.
namespace CalcKey {
inline constexpr int Plus = 1, Minus = 2, Times = 3, Divide = 4, Equals = 5, Enter = kEnterChar,
                     Esc = kEscChar;
}

// Runs the calculator until the user leaves; the screen under the window and the cursor
// are put back as they were.
void Calculator(Windows& windows);

// The line editor for one number: a field of 13 characters at (row, column), typed in
// overtype or insert mode. Returns the CalcKey that ended the entry; field then holds the
// field's characters as the screen shows them. An entry whose value is above
// 10000000000 is refused with a key click, whatever ended it.
int CalculatorEntry(Windows& windows, std::string& field, int row, int column);

// The number that a field spells: blanks anywhere are ignored, and the digits are read
// up to the first character that cannot continue the number (a second point ends it).
// An empty field is 0.
double CalculatorValue(const std::string& field);

// A tape figure: the value rounded to two decimals and right-aligned in width
// characters, with a 0 before the point below 1 and the minus sign directly before the
// first digit. A value too wide for the field is written in full after a "%" sign.
std::string TapeFigure(double value, int width);

}  // namespace gs
