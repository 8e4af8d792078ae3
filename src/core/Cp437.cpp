/*
 * Converts between code page 437 bytes and Unicode, both ways from the one table kGlyphs; the
 * reverse table is derived from it at compile time, so the two cannot drift apart. Bytes become
 * UTF-8 by a table lookup and AppendUtf8, and UTF-8 becomes bytes by DecodeUtf8 and a binary
 * search. Two sets of rules sit on top: the plain conversion puts '?' for what it cannot map and
 * goes on, while the source conversion stops at the first fault and returns its position.
 */
#include "core/Cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gs {
namespace {

// The glyph of every code page 437 character, 0..255.
constexpr std::array<char32_t, 256> kGlyphs = [] {
  constexpr char32_t low[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
                                0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
                                0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
                                0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
  constexpr char32_t high[128] = {
      0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
      0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
      0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
      0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
      0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
      0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
      0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
      0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
      0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
      0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
      0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
      0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
      0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
      0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
      0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
      0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
  std::array<char32_t, 256> table{};
  for (int i = 0; i < 32; ++i) table[i] = low[i];
  for (int i = 32; i < 127; ++i) table[i] = static_cast<char32_t>(i);
  // 127 is set apart from the ASCII range above because its glyph differs from its code point.
  table[127] = 0x2302;
  for (int i = 0; i < 128; ++i) table[128 + i] = high[i];
  return table;
}();

// Code points to characters, sorted for lookup: every glyph, plus the ASCII control
// characters as themselves (the glyphs of 1..31 stand for them on screen).
constexpr auto kReverse = [] {
  // The size is exact: 255 glyphs, 31 control characters and the zero entry make 287.
  std::array<std::pair<char32_t, unsigned char>, 256 + 31> table{};
  std::size_t n = 0;
  // Code 0 is left out because its glyph is a blank, as for code 32. With both present the pair
  // for 0 would sort first, and a space would convert to the zero byte.
  for (int i = 1; i < 256; ++i) table[n++] = {kGlyphs[i], static_cast<unsigned char>(i)};
  for (int i = 1; i < 32; ++i)
    table[n++] = {static_cast<char32_t>(i), static_cast<unsigned char>(i)};
  table[n++] = {0, 0};
  std::sort(table.begin(), table.end());
  return table;
}();

}  // namespace

char32_t Cp437ToUnicode(unsigned char ch) { return kGlyphs[ch]; }

std::optional<unsigned char> UnicodeToCp437(char32_t cp) {
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), cp,
                             [](const auto& entry, char32_t key) { return entry.first < key; });
  // lower_bound gives the first entry not below cp, which may belong to a larger code point, so
  // equality has to be tested.
  if (it == kReverse.end() || it->first != cp) return std::nullopt;
  return it->second;
}

// Writes one to four bytes, with six bits in each byte after the first: 0x2592 becomes E2 96 92.
// The caller passes a valid code point; surrogates and values above 0x10FFFF are not checked here.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  // Three bytes per character is the most needed, since every glyph lies below 0x10000.
  out.reserve(cp437.size() * 3);
  for (char c : cp437) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// The caller makes sure that pos is inside the text, because the lead byte is read without a
// check.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  const auto lead = static_cast<unsigned char>(text[pos++]);
  auto malformed = [&] {
    // Bytes already taken as continuation are given back, so a good character after a broken one
    // survives: E2 followed by "A" is one fault and then "A".
    pos = start + 1;  // the next byte starts afresh
    return std::nullopt;
  };
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
  // which is below 0x80, and is refused.
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    // Reached by a stray continuation byte (80..BF) and by F8..FF, which start no sequence.
    return malformed();
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
      return malformed();
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return malformed();
  return cp;
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // DecodeUtf8 moves pos on failure too, so the loop ends, with one '?' for each malformed byte.
    std::optional<char32_t> cp = DecodeUtf8(utf8, pos);
    std::optional<unsigned char> ch = cp ? UnicodeToCp437(*cp) : std::nullopt;
    out += static_cast<char>(ch.value_or('?'));
  }
  return out;
}

// ---- the readable sources' rules ----

namespace {

// The visible symbol the sources use for the zero byte, which the screen shows as a blank.
constexpr char32_t kZeroSymbol = 0x2400;

// The sources spell the codes 1..31 and 127 with their glyphs, never as plain controls.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

char32_t SourceCp437ToUnicode(unsigned char code) {
  return code == 0 ? kZeroSymbol : Cp437ToUnicode(code);
}

std::optional<unsigned char> SourceUnicodeToCp437(char32_t character) {
  if (character == kZeroSymbol) return 0;
  // This test has to come before the lookup, which would accept the control characters 0..31 as
  // themselves.
  if (IsControl(character)) return std::nullopt;
  return UnicodeToCp437(character);
}

std::string Cp437ToSourceUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, SourceCp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

Cp437Text SourceUtf8ToCp437(std::string_view utf8) {
  Cp437Text result;
  int column = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    // Counts characters, not bytes: in "é" followed by a tab, the tab is reported at 2 although it
    // is the third byte.
    ++column;
    std::optional<char32_t> c = DecodeUtf8(utf8, i);
    // On a fault the text converted so far is dropped, so a failed result has an empty text.
    if (!c) return {{}, column, "not valid UTF-8"};
    if (IsControl(*c)) return {{}, column, "control character"};
    std::optional<unsigned char> code = SourceUnicodeToCp437(*c);
    if (!code) return {{}, column, "character has no code page 437 code"};
    result.text += static_cast<char>(*code);
  }
  return result;
}

}  // namespace gs
