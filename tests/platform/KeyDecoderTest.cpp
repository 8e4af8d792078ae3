/*
 * Feeds hand-made key units to DecodeKey and compares the two things it returns: how many units it
 * used up from the front, and which key they make, if any. The tables go from single curses codes
 * and key names through characters and Alt keys to escape sequences that arrive as separate
 * characters. JoinUtf8, which turns bytes into character units, is tested apart from the decoder.
 * The last test walks a long mixed run of units from end to end, as a caller would that skips the
 * consumed units and decodes again.
 */
#include <gtest/gtest.h>

#include "platform/KeyDecoder.h"
// After the test framework: the terminal library's header defines many short macros.
#include <curses.h>

#include <vector>

namespace gs {
namespace {

// The flag tells a character from a curses code; both are plain ints, so the number alone could
// not.
KeyUnit Ch(int ch) { return KeyUnit{false, ch, {}}; }
KeyUnit Code(int code) { return KeyUnit{true, code, {}}; }
// KEY_MAX is the highest code curses predefines, so a value 100 above it matches none of the KEY_
// constants and the name alone must identify the key.
KeyUnit Named(const char* name) { return KeyUnit{true, KEY_MAX + 100, name}; }

// Builds the two-byte form of a key that has no character: a zero byte, then the code. The zero
// comes from the count constructor because a literal "\0" would convert to an empty string. Codes
// above 127, such as 133 for F11, keep their byte value in the cast whether char is signed or not.
std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

struct Case {
  const char* what;
  std::vector<KeyUnit> units;
  // Can be less than the number of units: for Esc then Enter it is 1 of 2, and Enter is left for
  // the next call.
  std::size_t consumed;
  // Empty when units are used up but give no key. In a DecodedKey the second value is true just
  // for the cases with Alt.
  std::optional<DecodedKey> key;
};

// EXPECT rather than ASSERT lets the remaining cases run after a mismatch; the label in the
// message tells which one failed.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const DecodeStep step = DecodeKey(c.units);
    EXPECT_EQ(step.consumed, c.consumed) << c.what;
    EXPECT_EQ(step.key, c.key) << c.what;
  }
}

// Function keys with a modifier arrive as higher numbers, 12 apart: F13 is Shift+F1, F34 is 24 +
// 10 and so Ctrl+F10, F52 is 48 + 4 and so Alt+F4. The expected codes for F1 to F10 run in blocks
// of ten: 58 + n plain, 83 + n with Shift, 93 + n with Ctrl, 103 + n with Alt, so F52 gives 107.
// F11 lies outside its block, at 133 and not 69.
TEST(KeyDecoder, CursorEditingAndFunctionKeys) {
  Check({
      {"F1", {Code(KEY_F(1))}, 1, DecodedKey{Ext(59)}},
      {"F10", {Code(KEY_F(10))}, 1, DecodedKey{Ext(68)}},
      {"F11", {Code(KEY_F(11))}, 1, DecodedKey{Ext(133)}},
      {"Shift+F1", {Code(KEY_F(13))}, 1, DecodedKey{Ext(84)}},
      {"Ctrl+F10", {Code(KEY_F(34))}, 1, DecodedKey{Ext(103)}},
      {"Alt+F4 (F52)", {Code(KEY_F(52))}, 1, DecodedKey{Ext(107), true}},
      {"Home", {Code(KEY_HOME)}, 1, DecodedKey{Ext(71)}},
      {"Up", {Code(KEY_UP)}, 1, DecodedKey{Ext(72)}},
      {"PgUp", {Code(KEY_PPAGE)}, 1, DecodedKey{Ext(73)}},
      {"Left", {Code(KEY_LEFT)}, 1, DecodedKey{Ext(75)}},
      {"Right", {Code(KEY_RIGHT)}, 1, DecodedKey{Ext(77)}},
      {"End", {Code(KEY_END)}, 1, DecodedKey{Ext(79)}},
      {"Down", {Code(KEY_DOWN)}, 1, DecodedKey{Ext(80)}},
      {"PgDn", {Code(KEY_NPAGE)}, 1, DecodedKey{Ext(81)}},
      {"Ins", {Code(KEY_IC)}, 1, DecodedKey{Ext(82)}},
      {"Del", {Code(KEY_DC)}, 1, DecodedKey{Ext(83)}},
      {"keypad Home", {Code(KEY_A1)}, 1, DecodedKey{Ext(71)}},
      {"keypad PgUp", {Code(KEY_A3)}, 1, DecodedKey{Ext(73)}},
      {"keypad centre", {Code(KEY_B2)}, 1, DecodedKey{Ext(76)}},
      {"keypad End", {Code(KEY_C1)}, 1, DecodedKey{Ext(79)}},
      {"keypad PgDn", {Code(KEY_C3)}, 1, DecodedKey{Ext(81)}},
      {"Find as Home", {Code(KEY_FIND)}, 1, DecodedKey{Ext(71)}},
      {"Select as End", {Code(KEY_SELECT)}, 1, DecodedKey{Ext(79)}},
      {"Shift+Left", {Code(KEY_SLEFT)}, 1, DecodedKey{Ext(75)}},
      {"Shift+Tab", {Code(KEY_BTAB)}, 1, DecodedKey{Ext(15)}},
      {"Backspace key", {Code(KEY_BACKSPACE)}, 1, DecodedKey{"\b"}},
      {"keypad Enter", {Code(KEY_ENTER)}, 1, DecodedKey{"\r"}},
      {"unknown key code", {Code(KEY_SUSPEND)}, 1, std::nullopt},
  });
}

// The digit that ends a name is the modifier, 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl: kDC7
// is 1 + 2 + 4, Ctrl+Alt+Del. Shift+Home keeps the plain code 71. The 2 in ka2 belongs to the name
// and must not be read as Shift.
TEST(KeyDecoder, ExtendedKeyNamesWithModifiers) {
  Check({
      {"Alt+Up", {Named("kUP3")}, 1, DecodedKey{Ext(152), true}},
      {"Ctrl+Left", {Named("kLFT5")}, 1, DecodedKey{Ext(115)}},
      {"Ctrl+Right", {Named("kRIT5")}, 1, DecodedKey{Ext(116)}},
      {"Shift+Home", {Named("kHOM2")}, 1, DecodedKey{Ext(71)}},
      {"Ctrl+PgDn", {Named("kNXT5")}, 1, DecodedKey{Ext(118)}},
      {"Ctrl+Alt+Del", {Named("kDC7")}, 1, DecodedKey{Ext(163), true}},
      {"a name without modifier", {Named("kUP")}, 1, std::nullopt},
      {"an unknown name", {Named("kxIN")}, 1, std::nullopt},
      {"keypad 8 by name", {Named("ka2")}, 1, DecodedKey{Ext(72)}},
      {"keypad 0 by name", {Named("kpZRO")}, 1, DecodedKey{Ext(82)}},
      {"keypad plus by name", {Named("kpADD")}, 1, DecodedKey{"+"}},
      {"keypad divide by name", {Named("kpDIV")}, 1, DecodedKey{"/"}},
  });
}

// Character values are Unicode and the results are code page bytes, so 0xE9 becomes 0x82. Zero
// becomes the pair 0, 3, since a lone zero is how the extended keys begin. 0x263A must give
// nothing: turned into the control code it pictures, it would pass for Ctrl+A.
TEST(KeyDecoder, CharacterKeys) {
  Check({
      {"Enter", {Ch('\r')}, 1, DecodedKey{"\r"}},
      {"line feed as Enter", {Ch('\n')}, 1, DecodedKey{"\r"}},
      {"Backspace 127", {Ch(127)}, 1, DecodedKey{"\b"}},
      {"Backspace 8", {Ch(8)}, 1, DecodedKey{"\b"}},
      {"Tab", {Ch('\t')}, 1, DecodedKey{"\t"}},
      {"Esc alone", {Ch(27)}, 1, DecodedKey{"\x1b"}},
      {"letter", {Ch('y')}, 1, DecodedKey{"y"}},
      {"capital", {Ch('N')}, 1, DecodedKey{"N"}},
      {"digit", {Ch('7')}, 1, DecodedKey{"7"}},
      {"blank", {Ch(' ')}, 1, DecodedKey{" "}},
      {"Ctrl+A", {Ch(1)}, 1, DecodedKey{"\x01"}},
      {"zero byte as Ctrl+2", {Ch(0)}, 1, DecodedKey{Ext(3)}},
      {"e acute", {Ch(0xE9)}, 1, DecodedKey{"\x82"}},
      {"pound sign", {Ch(0xA3)}, 1, DecodedKey{"\x9C"}},
      {"a box glyph typed", {Ch(0x2554)}, 1, DecodedKey{"\xC9"}},
      {"euro, not in the code page", {Ch(0x20AC)}, 1, std::nullopt},
      {"a glyph of a control code is not that control", {Ch(0x263A)}, 1, std::nullopt},
      {"only the first key", {Ch('a'), Ch('b')}, 1, DecodedKey{"a"}},
  });
}

// The codes follow the keyboard rows, not the alphabet: Q is 16 and P, nine keys on, is 25; A
// starts the next row at 30, Z at 44. Case makes no difference, so d and D both give 32. Esc
// followed by O is Alt+O only when nothing comes after it; with more units it opens a sequence.
// Esc followed by [ alone uses up just the Esc.
TEST(KeyDecoder, AltKeysArriveAsEscFollowedByTheKey) {
  Check({
      {"Alt+Q", {Ch(27), Ch('q')}, 2, DecodedKey{Ext(16), true}},
      {"Alt+P", {Ch(27), Ch('p')}, 2, DecodedKey{Ext(25), true}},
      {"Alt+A", {Ch(27), Ch('a')}, 2, DecodedKey{Ext(30), true}},
      {"Alt+D", {Ch(27), Ch('d')}, 2, DecodedKey{Ext(32), true}},
      {"Alt+L", {Ch(27), Ch('l')}, 2, DecodedKey{Ext(38), true}},
      {"Alt+Z", {Ch(27), Ch('z')}, 2, DecodedKey{Ext(44), true}},
      {"Alt+M", {Ch(27), Ch('m')}, 2, DecodedKey{Ext(50), true}},
      {"Alt+Shift+D", {Ch(27), Ch('D')}, 2, DecodedKey{Ext(32), true}},
      {"Alt+1", {Ch(27), Ch('1')}, 2, DecodedKey{Ext(120), true}},
      {"Alt+9", {Ch(27), Ch('9')}, 2, DecodedKey{Ext(128), true}},
      {"Alt+0", {Ch(27), Ch('0')}, 2, DecodedKey{Ext(129), true}},
      {"Alt+O alone", {Ch(27), Ch('O')}, 2, DecodedKey{Ext(24), true}},
      // After Esc, a key that is no letter or digit is a key of its own.
      {"Esc then Enter", {Ch(27), Ch('\r')}, 1, DecodedKey{"\x1b"}},
      {"Esc then Up", {Ch(27), Code(KEY_UP)}, 1, DecodedKey{"\x1b"}},
      {"Esc then F10", {Ch(27), Code(KEY_F(10))}, 1, DecodedKey{"\x1b"}},
      {"Esc then [", {Ch(27), Ch('[')}, 1, DecodedKey{"\x1b"}},
      {"Esc then e acute", {Ch(27), Ch(0xE9)}, 1, DecodedKey{"\x1b"}},
      {"Esc Esc is Esc, then Esc", {Ch(27), Ch(27)}, 1, DecodedKey{"\x1b"}},
  });
}

// A sequence ends at its final character, so 200~ after Esc [ makes 6 units and the x behind it
// stays for the next call. If fewer were consumed, the rest would come out as typed digits. One
// that is cut short takes all 4 units it has. The Z with modifier 9 gives no key, although a bare
// Esc [ Z is Shift+Tab.
TEST(KeyDecoder, UnknownEscapeSequencesAreSwallowedWhole) {
  std::vector<KeyUnit> csi = {Ch(27), Ch('['), Ch('2'), Ch('0'), Ch('0'), Ch('~'), Ch('x')};
  std::vector<KeyUnit> withModifiers = {Ch(27), Ch('['), Ch('1'), Ch(';'), Ch('9'), Ch('Z')};
  std::vector<KeyUnit> cutShort = {Ch(27), Ch('['), Ch('1'), Ch(';')};
  std::vector<KeyUnit> focus = {Ch(27), Ch('['), Ch('I')};
  std::vector<KeyUnit> ss3 = {Ch(27), Ch('O'), Ch('Z'), Ch('z')};
  Check({
      {"bracketed paste start", csi, 6, std::nullopt},
      {"a modified key", withModifiers, 6, std::nullopt},
      {"a sequence cut short", cutShort, 4, std::nullopt},
      {"focus report", focus, 3, std::nullopt},
      {"single shift 3", ss3, 3, std::nullopt},
  });
}

// Units of a text, as the terminal library hands on bytes it did not know as a key.
std::vector<KeyUnit> Chars(const std::string& text) {
  std::vector<KeyUnit> units;
  // The loop variable is unsigned so that bytes above 127 stay positive where char is signed.
  for (unsigned char c : text) units.push_back(Ch(c));
  return units;
}

TEST(KeyDecoder, KeySequencesTheTerminalDescriptionLacks) {
  // A terminal multiplexer sends Home as Esc [ 1 ~ whatever the description inside says,
  // and a vt100 description has no F5..F10: the usual sequences still give the keys.
  struct SequenceCase {
    const char* what;
    // Its size is also the expected number of consumed units, so the cases need no count of their
    // own.
    std::string typed;
    std::optional<DecodedKey> key;
  };
  // With two numbers the first picks the key and the second the modifier: 21;5 is F10 with Ctrl,
  // code 93 + 10 = 103. The numbers have gaps, as 15 is F5 but 17 is F6. After Esc O the letters
  // from p stand for the keypad digits, so x is 8 and gives Up.
  const std::vector<SequenceCase> cases = {
      {"Home 1~", "\x1b[1~", DecodedKey{Ext(71)}},
      {"Ins 2~", "\x1b[2~", DecodedKey{Ext(82)}},
      {"Del 3~", "\x1b[3~", DecodedKey{Ext(83)}},
      {"End 4~", "\x1b[4~", DecodedKey{Ext(79)}},
      {"PgUp 5~", "\x1b[5~", DecodedKey{Ext(73)}},
      {"PgDn 6~", "\x1b[6~", DecodedKey{Ext(81)}},
      {"Home 7~", "\x1b[7~", DecodedKey{Ext(71)}},
      {"End 8~", "\x1b[8~", DecodedKey{Ext(79)}},
      {"F1 11~", "\x1b[11~", DecodedKey{Ext(59)}},
      {"F5 15~", "\x1b[15~", DecodedKey{Ext(63)}},
      {"F6 17~", "\x1b[17~", DecodedKey{Ext(64)}},
      {"F10 21~", "\x1b[21~", DecodedKey{Ext(68)}},
      {"F12 24~", "\x1b[24~", DecodedKey{Ext(134)}},
      {"Shift+F10", "\x1b[21;2~", DecodedKey{Ext(93)}},
      {"Ctrl+F10", "\x1b[21;5~", DecodedKey{Ext(103)}},
      {"Alt+F4", "\x1b[1;3S", DecodedKey{Ext(107), true}},
      {"F1 SS3", "\x1bOP", DecodedKey{Ext(59)}},
      {"F4 SS3", "\x1bOS", DecodedKey{Ext(62)}},
      {"F1 CSI", "\x1b[P", DecodedKey{Ext(59)}},
      {"Up CSI", "\x1b[A", DecodedKey{Ext(72)}},
      {"Up SS3", "\x1bOA", DecodedKey{Ext(72)}},
      {"Left SS3", "\x1bOD", DecodedKey{Ext(75)}},
      {"Home CSI", "\x1b[H", DecodedKey{Ext(71)}},
      {"End SS3", "\x1bOF", DecodedKey{Ext(79)}},
      {"keypad centre", "\x1b[E", DecodedKey{Ext(76)}},
      {"Ctrl+Right", "\x1b[1;5C", DecodedKey{Ext(116)}},
      {"Alt+Up", "\x1b[1;3A", DecodedKey{Ext(152), true}},
      {"Ctrl+Del", "\x1b[3;5~", DecodedKey{Ext(147)}},
      {"Shift+Tab", "\x1b[Z", DecodedKey{Ext(15)}},
      {"keypad 0 as Ins", "\x1bOp", DecodedKey{Ext(82)}},
      {"keypad 8 as Up", "\x1bOx", DecodedKey{Ext(72)}},
      {"keypad 1 as End", "\x1bOq", DecodedKey{Ext(79)}},
      {"keypad point as Del", "\x1bOn", DecodedKey{Ext(83)}},
      {"keypad plus", "\x1bOk", DecodedKey{"+"}},
      {"keypad minus", "\x1bOm", DecodedKey{"-"}},
      {"keypad times", "\x1bOj", DecodedKey{"*"}},
      {"keypad divide", "\x1bOo", DecodedKey{"/"}},
      {"keypad Enter", "\x1bOM", DecodedKey{"\r"}},
      {"an unknown number", "\x1b[99~", std::nullopt},
      {"a private report", "\x1b[?1;2c", std::nullopt},
      {"an unknown final", "\x1b[1;5Y", std::nullopt},
  };
  for (const SequenceCase& c : cases) {
    // The extra x shows that decoding stops at the end of the sequence: Esc [1;3S must use 6 of
    // the 7 units.
    const std::vector<KeyUnit> units = Chars(c.typed + "x");
    const DecodeStep step = DecodeKey(units);
    EXPECT_EQ(step.consumed, c.typed.size()) << c.what;
    EXPECT_EQ(step.key, c.key) << c.what;
  }
}

TEST(KeyDecoder, Utf8BytesJoinIntoCharacters) {
  struct JoinCase {
    const char* what;
    std::vector<KeyUnit> bytes;
    std::vector<int> joined;  // character values; key codes as negatives
  };
  // 0xC3 0xA9 joins as 3 * 64 + 0x29 = 0xE9. A lead byte without its continuation is dropped, but
  // the unit that interrupts it is kept, and a lead byte at the very end is dropped too.
  const std::vector<JoinCase> cases = {
      {"ASCII unchanged", {Ch('a'), Ch(27), Ch('b')}, {'a', 27, 'b'}},
      {"e acute", {Ch(0xC3), Ch(0xA9)}, {0xE9}},
      {"a box glyph", {Ch(0xE2), Ch(0x95), Ch(0x94), Ch('x')}, {0x2554, 'x'}},
      {"malformed bytes dropped one by one", {Ch(0xFF), Ch(0xFE), Ch('k')}, {'k'}},
      {"a character cut short", {Ch(0xC3), Ch('('), Ch(0xC3)}, {'('}},
      {"a key code stops a character", {Ch(0xC3), Code(KEY_UP), Ch(0xA9)}, {-KEY_UP}},
  };
  for (const JoinCase& c : cases) {
    std::vector<int> values;
    // Negating the key codes keeps them apart from characters that have the same number.
    for (const KeyUnit& unit : JoinUtf8(c.bytes))
      values.push_back(unit.isKeyCode ? -unit.value : unit.value);
    EXPECT_EQ(values, c.joined) << c.what;
  }
}

TEST(KeyDecoder, EveryUnitSequenceMakesProgress) {
  // Whatever arrives, decoding consumes at least one unit and never more than it has.
  std::vector<KeyUnit> units;
  // Every seventh unit is an Esc, so sequences start and break off among many different byte
  // values.
  for (int v = 0; v < 300; ++v) units.push_back(v % 7 == 0 ? Ch(27) : Ch((v * 37) % 256));
  std::size_t at = 0;
  int steps = 0;
  while (at < units.size()) {
    const DecodeStep step = DecodeKey(std::span<const KeyUnit>(units).subspan(at));
    // ASSERT, because a step that consumed nothing would keep this loop running for ever.
    ASSERT_GE(step.consumed, 1u);
    ASSERT_LE(step.consumed, units.size() - at);
    at += step.consumed;
    ++steps;
  }
  EXPECT_EQ(at, units.size());
  EXPECT_GT(steps, 0);
  // Empty input is the one case that consumes nothing, so a caller has to stop when no units are
  // left.
  EXPECT_EQ(DecodeKey({}).consumed, 0u);
}

}  // namespace
}  // namespace gs
