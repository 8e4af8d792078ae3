#include "platform/KeyDecoder.h"

#include <curses.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "console/Keys.h"
#include "core/Cp437.h"

namespace gs {
namespace {

struct CodeEntry {
  int keyCode;
  int pcCode;
};

// Library key codes of the cursor and editing keys, keypad variants included; the
// shifted forms give the same PC codes as the plain keys.
constexpr CodeEntry kKeyCodes[] = {
    {KEY_UP, 72},    {KEY_DOWN, 80},   {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_HOME, 71},
    {KEY_END, 79},   {KEY_PPAGE, 73},  {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},
    {KEY_A1, 71},    {KEY_A3, 73},     {KEY_B2, 76},    {KEY_C1, 79},    {KEY_C3, 81},
    {KEY_FIND, 71},  {KEY_SELECT, 79}, {KEY_BEG, 76},   {KEY_SR, 72},    {KEY_SF, 80},
    {KEY_SLEFT, 75}, {KEY_SRIGHT, 77}, {KEY_SHOME, 71}, {KEY_SEND, 79},  {KEY_SPREVIOUS, 73},
    {KEY_SNEXT, 81}, {KEY_SIC, 82},    {KEY_SDC, 83},   {KEY_BTAB, 15},
};

// Function keys 1..12 plain, with Shift, with Ctrl and with Alt. The terminal numbers
// the modified keys on: F13..F24 Shift, F25..F36 Ctrl, F37..F48 Ctrl+Shift, F49..F60 Alt.
constexpr std::array<int, 12> kFunctionPlain = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
constexpr std::array<int, 12> kFunctionShift = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
constexpr std::array<int, 12> kFunctionCtrl = {94,  95,  96,  97,  98,  99,
                                               100, 101, 102, 103, 137, 138};
constexpr std::array<int, 12> kFunctionAlt = {104, 105, 106, 107, 108, 109,
                                              110, 111, 112, 113, 139, 140};

struct NamedBase {
  std::string_view name;
  int plain, ctrl, alt;
};

// Extended key names of the terminal: the base name followed by the modifier digit
// (2 Shift, 3 Alt, 4 Alt+Shift, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt).
constexpr NamedBase kNamedKeys[] = {
    {"kUP", 72, 141, 152},  {"kDN", 80, 145, 160},  {"kLFT", 75, 115, 155}, {"kRIT", 77, 116, 157},
    {"kHOM", 71, 119, 151}, {"kEND", 79, 117, 159}, {"kPRV", 73, 132, 153}, {"kNXT", 81, 118, 161},
    {"kIC", 82, 146, 162},  {"kDC", 83, 147, 163},
};

// Sequences of the VT and xterm families that the terminal's description may lack (a
// terminal multiplexer sends Home as Esc [ 1 ~ whatever description the program uses; a
// vt100 description has no F5..F10). Esc [ number ~ for the editing and function keys, a
// final letter after Esc [ or Esc O for the cursor keys and F1..F4, an optional second
// number the modifiers (1 + 1 Shift + 2 Alt + 4 Ctrl).
struct SequenceKey {
  char final;        // the sequence's last character
  int number;        // the first number of an Esc [ number ~ sequence, else 0
  const char* base;  // a cursor key's name in kNamedKeys, or nothing
  int function;      // a function key's number 1..12, or 0
};
constexpr SequenceKey kSequenceKeys[] = {
    {'~', 1, "kHOM", 0},   {'~', 2, "kIC", 0},     {'~', 3, "kDC", 0},     {'~', 4, "kEND", 0},
    {'~', 5, "kPRV", 0},   {'~', 6, "kNXT", 0},    {'~', 7, "kHOM", 0},    {'~', 8, "kEND", 0},
    {'~', 11, nullptr, 1}, {'~', 12, nullptr, 2},  {'~', 13, nullptr, 3},  {'~', 14, nullptr, 4},
    {'~', 15, nullptr, 5}, {'~', 17, nullptr, 6},  {'~', 18, nullptr, 7},  {'~', 19, nullptr, 8},
    {'~', 20, nullptr, 9}, {'~', 21, nullptr, 10}, {'~', 23, nullptr, 11}, {'~', 24, nullptr, 12},
    {'A', 0, "kUP", 0},    {'B', 0, "kDN", 0},     {'C', 0, "kRIT", 0},    {'D', 0, "kLFT", 0},
    {'H', 0, "kHOM", 0},   {'F', 0, "kEND", 0},    {'P', 0, nullptr, 1},   {'Q', 0, nullptr, 2},
    {'R', 0, nullptr, 3},  {'S', 0, nullptr, 4},
};

// The keypad in its application mode: Esc O and a letter, which the terminal's
// description may lack or know only by a name of its own. Its digit keys are the cursor
// keys they are labelled with, as the ones the library knows (KEY_A1 and so on); the
// operator keys type their characters.
struct KeypadEntry {
  char final;
  std::string_view name;
  int pcCode;  // an extended code, or 0 for ch
  char ch;
};
constexpr KeypadEntry kKeypadKeys[] = {
    {'p', "kpZRO", 82, 0},  {'q', "kc1", 79, 0},    {'r', "kc2", 80, 0},    {'s', "kc3", 81, 0},
    {'t', "kb1", 75, 0},    {'u', "kb2", 76, 0},    {'v', "kb3", 77, 0},    {'w', "ka1", 71, 0},
    {'x', "ka2", 72, 0},    {'y', "ka3", 73, 0},    {'E', "kp5", 76, 0},    {'n', "kpDOT", 83, 0},
    {'j', "kpMUL", 0, '*'}, {'k', "kpADD", 0, '+'}, {'l', "kpCMA", 0, ','}, {'m', "kpSUB", 0, '-'},
    {'o', "kpDIV", 0, '/'}, {'X', "kpEQL", 0, '='}, {'M', "kent", 0, '\r'},
};

DecodedKey KeypadKey(const KeypadEntry& e) {
  return e.pcCode ? DecodedKey{ExtendedKey(e.pcCode), false}
                  : DecodedKey{std::string(1, e.ch), false};
}

// Alt with a letter or digit: the PC extended code. Only these take Esc and the key after
// it as one Alt key; after Esc any other key (a cursor key, Enter, another Esc) is the
// next key of its own, so that Esc typed just before it is not lost.
struct AltEntry {
  char ch;
  int pcCode;
};
constexpr AltEntry kAltChars[] = {
    {'q', 16},  {'w', 17},  {'e', 18},  {'r', 19},  {'t', 20},  {'y', 21},  {'u', 22},  {'i', 23},
    {'o', 24},  {'p', 25},  {'a', 30},  {'s', 31},  {'d', 32},  {'f', 33},  {'g', 34},  {'h', 35},
    {'j', 36},  {'k', 37},  {'l', 38},  {'z', 44},  {'x', 45},  {'c', 46},  {'v', 47},  {'b', 48},
    {'n', 49},  {'m', 50},  {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125},
    {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129},
};

template <typename Table>
std::optional<int> Lookup(const Table& table, int keyCode) {
  for (const CodeEntry& e : table)
    if (e.keyCode == keyCode) return e.pcCode;
  return std::nullopt;
}

std::optional<DecodedKey> FunctionKey(int keyCode) {
  const int n = keyCode - KEY_F0;  // F1 is 1
  if (n < 1 || n > 60) return std::nullopt;
  const int index = (n - 1) % 12;
  const int group = (n - 1) / 12;  // 0 plain, 1 Shift, 2 Ctrl, 3 Ctrl+Shift, 4 Alt
  if (group == 4) return DecodedKey{ExtendedKey(kFunctionAlt[index]), true};
  const auto& table = group == 0 ? kFunctionPlain : group == 1 ? kFunctionShift : kFunctionCtrl;
  return DecodedKey{ExtendedKey(table[index]), false};
}

std::optional<DecodedKey> NamedKey(std::string_view name) {
  for (const NamedBase& base : kNamedKeys) {
    if (name.size() != base.name.size() + 1 || !name.starts_with(base.name)) continue;
    const char modifier = name.back();
    if (modifier < '2' || modifier > '7') return std::nullopt;
    const bool alt = modifier == '3' || modifier == '4' || modifier == '7';
    const bool ctrl = modifier >= '5';
    if (alt) return DecodedKey{ExtendedKey(base.alt), true};
    return DecodedKey{ExtendedKey(ctrl ? base.ctrl : base.plain), false};
  }
  return std::nullopt;
}

std::optional<DecodedKey> KeyCode(const KeyUnit& unit) {
  if (!unit.name.empty()) {
    for (const KeypadEntry& e : kKeypadKeys)
      if (e.name == unit.name) return KeypadKey(e);
    return NamedKey(unit.name);
  }
  if (auto f = FunctionKey(unit.value)) return f;
  if (unit.value == KEY_BACKSPACE) return DecodedKey{"\b", false};
  if (unit.value == KEY_ENTER) return DecodedKey{kEnterKey, false};
  if (auto code = Lookup(kKeyCodes, unit.value)) return DecodedKey{ExtendedKey(*code), false};
  return std::nullopt;
}

std::optional<DecodedKey> Character(char32_t cp) {
  switch (cp) {
    case 0:
      return DecodedKey{ExtendedKey(3), false};  // Ctrl+2
    case 8:
    case 127:
      return DecodedKey{"\b", false};
    case 10:
    case 13:
      return DecodedKey{kEnterKey, false};
    default:
      break;
  }
  if (cp < 128) return DecodedKey{std::string(1, static_cast<char>(cp)), false};
  std::optional<unsigned char> ch = UnicodeToCp437(cp);
  if (!ch || *ch < 128) return std::nullopt;
  return DecodedKey{std::string(1, static_cast<char>(*ch)), false};
}

std::optional<DecodedKey> AltCharacter(char32_t cp) {
  const char32_t lower = cp < 128 ? static_cast<char32_t>(std::tolower(static_cast<int>(cp))) : cp;
  for (const AltEntry& e : kAltChars)
    if (static_cast<char32_t>(static_cast<unsigned char>(e.ch)) == lower)
      return DecodedKey{ExtendedKey(e.pcCode), true};
  return std::nullopt;
}

bool IsChar(const KeyUnit& unit, int lo, int hi) {
  return !unit.isKeyCode && unit.value >= lo && unit.value <= hi;
}

// Esc '[' ...: a control sequence the library did not know. Returns the units it spans,
// or 0 when nothing after the '[' belongs to one (then it is Alt+[).
std::size_t ControlSequenceLength(std::span<const KeyUnit> units) {
  std::size_t i = 2;
  while (i < units.size() && IsChar(units[i], 0x30, 0x3F)) ++i;  // parameters
  while (i < units.size() && IsChar(units[i], 0x20, 0x2F)) ++i;  // intermediates
  if (i < units.size() && IsChar(units[i], 0x40, 0x7E)) return i + 1;
  return i == 2 ? 0 : i;
}

// A cursor key of kNamedKeys with the modifier number of a sequence (1 or 0: none).
std::optional<DecodedKey> ModifiedCursorKey(std::string_view base, int modifier) {
  if (modifier <= 1) {
    for (const NamedBase& named : kNamedKeys)
      if (named.name == base) return DecodedKey{ExtendedKey(named.plain), false};
    return std::nullopt;
  }
  if (modifier > 9) return std::nullopt;
  return NamedKey(std::string(base) + static_cast<char>('0' + modifier));
}

// Function key n (1..12) with the modifier number of a sequence (1 or 0: none).
std::optional<DecodedKey> ModifiedFunctionKey(int n, int modifier) {
  const int bits = modifier > 1 ? modifier - 1 : 0;
  const int group = (bits & 2) ? 4 : (bits & 4) ? 2 : (bits & 1) ? 1 : 0;
  return FunctionKey(KEY_F0 + n + 12 * group);
}

// The key of a complete Esc [ (csi) or Esc O sequence of length units, if it is one of
// kSequenceKeys or kKeypadChars.
std::optional<DecodedKey> SequenceKeyOf(std::span<const KeyUnit> units, std::size_t length,
                                        bool csi) {
  std::array<int, 2> numbers{};
  std::size_t count = 0;
  bool digits = false;
  for (std::size_t i = 2; i + 1 < length; ++i) {
    const int c = units[i].value;
    if (c >= '0' && c <= '9') {
      if (count >= numbers.size()) return std::nullopt;
      numbers[count] = std::min(numbers[count] * 10 + (c - '0'), 1000);
      digits = true;
    } else if (c == ';' && count + 1 < numbers.size()) {
      ++count;
      digits = false;
    } else {
      return std::nullopt;  // a private or longer report, not a key
    }
  }
  if (digits) ++count;
  const char final = static_cast<char>(units[length - 1].value);
  if (!csi && count == 0) {
    for (const KeypadEntry& e : kKeypadKeys)
      if (e.final == final) return KeypadKey(e);
  }
  if (csi && final == 'Z' && count == 0) return DecodedKey{ExtendedKey(15), false};
  if (csi && final == 'E' && count == 0) return DecodedKey{ExtendedKey(76), false};
  const int number = final == '~' ? numbers[0] : 0;
  const int modifier = final == '~' ? numbers[1] : count == 2 ? numbers[1] : 0;
  if (final != '~' && count == 2 && numbers[0] != 1) return std::nullopt;
  if (final != '~' && count == 1) return std::nullopt;
  for (const SequenceKey& key : kSequenceKeys) {
    if (key.final != final || key.number != number) continue;
    if (key.base) return ModifiedCursorKey(key.base, modifier);
    return ModifiedFunctionKey(key.function, modifier);
  }
  return std::nullopt;
}

DecodeStep DecodeEscape(std::span<const KeyUnit> units) {
  const DecodedKey esc{kEscKey, false};
  if (units.size() < 2 || units[1].isKeyCode) return {1, esc};
  const int next = units[1].value;
  if (next == '[') {
    if (std::size_t length = ControlSequenceLength(units)) {
      const bool complete = IsChar(units[length - 1], 0x40, 0x7E);
      return {length, complete ? SequenceKeyOf(units, length, true) : std::nullopt};
    }
  } else if (next == 'O' && units.size() > 2 && IsChar(units[2], 0x40, 0x7E)) {
    return {3, SequenceKeyOf(units, 3, false)};
  }
  if (auto alt = AltCharacter(static_cast<char32_t>(next))) return {2, alt};
  return {1, esc};
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const DecodedKey& key) {
  os << '{';
  for (unsigned char c : key.key) os << ' ' << static_cast<int>(c);
  return os << (key.alt ? " alt }" : " }");
}

std::vector<KeyUnit> JoinUtf8(std::span<const KeyUnit> units) {
  std::vector<KeyUnit> joined;
  joined.reserve(units.size());
  std::size_t i = 0;
  while (i < units.size()) {
    const KeyUnit& unit = units[i];
    if (unit.isKeyCode || unit.value < 0x80 || unit.value > 0xFF) {
      joined.push_back(unit);
      ++i;
      continue;
    }
    std::string bytes;
    for (std::size_t j = i; j < units.size() && j < i + 4 && IsChar(units[j], 0x80, 0xFF); ++j)
      bytes += static_cast<char>(units[j].value);
    std::size_t used = 0;
    if (std::optional<char32_t> cp = DecodeUtf8(bytes, used))
      joined.push_back(KeyUnit{false, static_cast<int>(*cp), {}});
    i += used;
  }
  return joined;
}

DecodeStep DecodeKey(std::span<const KeyUnit> units) {
  if (units.empty()) return {0, std::nullopt};
  const KeyUnit& first = units.front();
  if (first.isKeyCode) return {1, KeyCode(first)};
  if (first.value == kEscChar) return DecodeEscape(units);
  if (first.value < 0) return {1, std::nullopt};
  return {1, Character(static_cast<char32_t>(first.value))};
}

}  // namespace gs
