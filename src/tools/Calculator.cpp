#include "tools/Calculator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/NumberFormat.h"

namespace gs {

namespace {

// The window and the columns of the tape.
constexpr int kTop = 4, kLeft = 16, kBottom = 21, kRight = 37;
constexpr int kFirstRow = 6, kLastEntryRow = 19;
constexpr int kOperatorColumn = 19, kTotalColumn = 20, kEntryColumn = 21;
constexpr int kPaintEnd = 35;       // tape lines are painted up to this column
constexpr int kInteriorRight = 36;  // the last column inside the frame
constexpr int kFieldWidth = 13;     // the entry field, "##########.##"
constexpr int kTotalWidth = 14;     // the total, "###########.##"
constexpr double kEntryLimit = 10000000000.0;
constexpr double kTotalLimit = 99899998208.0;

// Cursor shapes of the editor: a line under the character, or a full block.
constexpr int kOvertypeStart = 7, kInsertStart = 0, kCursorStop = 7;

constexpr char kInfinity = static_cast<char>(236);
const std::string kOperatorKeys = "+-*/=";  // CalcKey::Plus .. CalcKey::Equals

const std::string kTitle = "\xB5 Calculator \xC6";
const std::string kAnotherPrompt = "\xB5 (A)nother Calc \xC6";

struct SavedCursor {
  int row, column, start, stop;
  bool visible;
};

SavedCursor CursorOf(const Console& con) {
  return {con.CursorRow(), con.CursorColumn(), con.CursorStart(), con.CursorStop(),
          con.CursorVisible()};
}

void Put(Console& con, int row, int column, const std::string& text, int attr) {
  con.Locate(row, column);
  con.PrintDirectRaw(text, attr);
}

bool IsFigure(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The operator character of a number's ending key: "=" for Equals and for Enter.
char OperatorChar(int ending) {
  return ending >= CalcKey::Plus && ending <= CalcKey::Divide
             ? kOperatorKeys[static_cast<std::size_t>(ending - 1)]
             : '=';
}

// The text of the result line from the total column on. A total that the window cannot
// show (above the limit, not a number, or so far below zero that its figure would run
// into the frame) is an overflow.
struct ResultText {
  std::string text;
  bool overflow = false;
};

ResultText ResultOf(double total, bool divisionByZero) {
  if (divisionByZero) return {std::string(kTotalWidth - 1, ' ') + kInfinity};
  const std::string figure = std::isfinite(total) ? TapeFigure(total, kTotalWidth) : std::string();
  const bool fits =
      !figure.empty() && static_cast<int>(figure.size()) <= kInteriorRight - kTotalColumn + 1;
  if (total > kTotalLimit || !fits) return {std::string(kTotalWidth, '%'), true};
  return {figure};
}

// One calculation on the tape from row 6 on. False when the user left with Esc, true when
// "=" or Enter finished it.
bool RunCalculation(Windows& windows) {
  Console& con = windows.con();
  const int attr = windows.scheme().FrameAttr;
  double total = 0;
  char lastOperator = '=';
  int row = kFirstRow;
  std::string field;
  for (;;) {
    const int ending = CalculatorEntry(windows, field, row, kEntryColumn);
    const double entry = CalculatorValue(field);
    if (ending == CalcKey::Esc) return false;
    const char op = OperatorChar(ending);
    Put(con, row, kEntryColumn, TapeFigure(entry, kFieldWidth), attr);
    con.PaintRegion(row, kOperatorColumn, row, kPaintEnd, attr);

    const bool first = row == kFirstRow;
    bool divisionByZero = false;
    bool finished = ending == CalcKey::Equals || ending == CalcKey::Enter;
    if (first) {
      // The first number is the total; its result line is its own row.
      total = entry;
      lastOperator = op;
      row = kFirstRow - 1;
      finished = false;
    } else {
      switch (lastOperator) {
        case '+':
          total += entry;
          break;
        case '-':
          total -= entry;
          break;
        case '*':
          total *= entry;
          break;
        case '/':
          if (entry == 0) {
            total = 0;
            divisionByZero = true;
          } else {
            total /= entry;
          }
          break;
        default:
          finished = true;
          break;  // after "=" the number just typed is not used
      }
    }

    const ResultText result = ResultOf(total, divisionByZero);
    if (result.overflow) con.KeyClick();
    // Blanks after the figure up to the painted end, so that nothing of a wider entry
    // figure written on the same row (the first number's) is left beside it.
    std::string line = std::string(1, first ? ' ' : '=') + result.text;
    const auto lineEnd = static_cast<std::size_t>(kPaintEnd - kOperatorColumn + 1);
    if (line.size() < lineEnd) line.resize(lineEnd, ' ');
    Put(con, row + 1, kOperatorColumn, line, attr);
    con.PaintRegion(row + 1, kOperatorColumn - 1, row + 1, kPaintEnd, attr);
    if (finished) return true;

    row += 2;
    lastOperator = op;
    if (row > kLastEntryRow) {
      con.ScrollRegionUp(kFirstRow, kLeft + 1, kBottom - 1, kRight - 1, 2);
      row = kLastEntryRow;
    }
    Put(con, row, kOperatorColumn, std::string(1, op), attr);
  }
}

// "(A)nother Calc": true for another calculation, false to leave. A key already typed
// when the prompt appears leaves at once.
bool AnotherCalculation(Windows& windows) {
  Console& con = windows.con();
  con.Locate(kBottom, 18, 0);
  con.PrintDirectRaw(kAnotherPrompt, windows.scheme().FrameAttr);
  if (!con.InKeyNoWait().empty()) return false;
  for (std::string key = con.InKey();; key = con.InKey()) {
    windows.HotKeyFilter(key);
    if (key.size() == 1)
      key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (key == kEscKey) return false;
    if (key == "A") return true;
  }
}

}  // namespace

double CalculatorValue(const std::string& field) {
  std::string number;
  bool point = false;
  for (char c : field) {
    if (c == ' ') continue;
    if (c == '.' && !point) point = true;
    else if (c < '0' || c > '9') break;
    number += c;
  }
  double value = 0;
  if (number.find_first_of("0123456789") == std::string::npos) return value;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

std::string TapeFigure(double value, int width) {
  // A zero total can come out as a negative zero (a negative total times 0); zero is
  // shown without a sign.
  if (value == 0) value = 0;
  // The shortest decimal text that reads back as the same value, so that the rounding to
  // two places works on the digits the user typed (2.675 gives 2.68).
  char digits[512];
  const auto converted =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  if (converted.ec != std::errc{} || !std::isfinite(value))
    return "%" + std::string(static_cast<std::size_t>(std::max(width - 1, 0)), ' ');
  const std::string text(digits, converted.ptr);
  // A picture wide enough for every digit and a rounding carry, then the blanks dropped.
  const std::size_t integerDigits = std::min(text.find('.'), text.size());
  std::string figure = FormatNumber(text, std::string(integerDigits + 2, '#') + ".##");
  figure.erase(0, figure.find_first_not_of(' '));
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  if (figure.size() <= w) return std::string(w - figure.size(), ' ') + figure;
  return "%" + figure;
}

int CalculatorEntry(Windows& windows, std::string& field, int row, int column) {
  Console& con = windows.con();
  const int attr = windows.scheme().HighlightAttr;
  const int last = column + kFieldWidth - 1;
  auto put = [&](int at, const std::string& text) { Put(con, row, at, text, attr); };
  auto offset = [&](int at) { return static_cast<std::size_t>(at - column); };

  put(column, std::string(kFieldWidth, ' '));
  int p = column;
  int start = kOvertypeStart;
  field.assign(kFieldWidth, ' ');
  for (;;) {
    // The field text is always what the screen shows.
    con.ReadScreenText(row, column, field);
    p = std::clamp(p, column, last);
    con.Locate(row, p, 1, start, kCursorStop);
    const std::string key = windows.ReadKeyOrRightButton();

    int ending = 0;
    if (key.size() == 2) {
      switch (static_cast<unsigned char>(key[1])) {
        case Key::End: {
          const std::size_t at = field.find_last_not_of(' ');
          p = column + (at == std::string::npos ? 0 : static_cast<int>(at) + 1);  // just after it
          break;
        }
        case Key::Home:
          p = column;
          break;
        case Key::Ins:
          start = start == kOvertypeStart ? kInsertStart : kOvertypeStart;
          break;
        case Key::Del:
          put(p, field.substr(offset(p) + 1) + " ");
          break;
        case Key::Right:
          ++p;
          break;
        case Key::Left:
          --p;
          break;
        default:
          break;
      }
    } else if (key.size() == 1) {
      const char c = key[0];
      if (const std::size_t op = kOperatorKeys.find(c); op != std::string::npos) {
        ending = static_cast<int>(op) + CalcKey::Plus;
      } else if (c == kEscChar) {
        ending = CalcKey::Esc;
      } else if (c == kEnterChar) {
        ending = CalcKey::Enter;
      } else if (c == kBackspaceChar) {
        if (p == last) {
          if (field[offset(p)] == ' ') --p;
          put(p, " ");
        } else if (p > column) {
          --p;
          put(p, " ");
        }
      } else if (IsFigure(c)) {
        put(p, std::string(1, c));
        if (start == kInsertStart && p < last)
          put(p + 1, field.substr(offset(p), offset(last) - offset(p)));
        ++p;
      }
    }
    if (ending == 0) continue;
    if (CalculatorValue(field) > kEntryLimit) {
      con.KeyClick();
      continue;
    }
    return ending;
  }
}

void Calculator(Windows& windows) {
  Console& con = windows.con();
  const int attr = windows.scheme().FrameAttr;
  const SavedCursor cursor = CursorOf(con);
  windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  Put(con, kTop, 20, kTitle, attr);
  while (RunCalculation(windows) && AnotherCalculation(windows))
    con.ClearRegion(kTop + 1, kLeft + 1, kBottom - 1, kRight - 1, attr);
  windows.CloseWindow(kTop, kLeft, kBottom, kRight);
  con.Locate(cursor.row, cursor.column, cursor.visible ? 1 : 0, cursor.start, cursor.stop);
}

}  // namespace gs
