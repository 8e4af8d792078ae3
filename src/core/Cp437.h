// Code page 437, the character set of every text inside the program, and its conversions
// to Unicode and UTF-8: for the terminal, for screen dumps and, with its own rules for the
// zero byte and control characters, for the data tool's readable sources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gs {

// The code point that shows a code page 437 character; 0 shows as a blank, 1..31 and 127
// as their glyphs (☺, ◘, ►, ↑, ⌂ ...).
char32_t Cp437ToUnicode(unsigned char ch);

// The code page 437 character that shows the code point: its glyph, or an ASCII control
// character 1..31 as itself. Nothing when code page 437 has no such character.
std::optional<unsigned char> UnicodeToCp437(char32_t cp);

void AppendUtf8(std::string& out, char32_t cp);
std::string Cp437ToUtf8(std::string_view cp437);

// Every UTF-8 character to its code page 437 byte; a character code page 437 lacks, or a
// malformed byte, becomes '?'.
std::string Utf8ToCp437(std::string_view utf8);

// Decodes the UTF-8 character at text[pos] and advances pos past it; for a malformed
// sequence gives nothing and advances one byte.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// The same table with the readable sources' rules, so that text goes through a dump and a
// build unchanged: every one of the 256 codes has its own Unicode character, 1..31 and 127
// are the glyphs the screen shows for them and 0 is U+2400 (a visible symbol for the zero
// byte, which the screen shows as a blank).
char32_t SourceCp437ToUnicode(unsigned char code);
std::optional<unsigned char> SourceUnicodeToCp437(char32_t character);

std::string Cp437ToSourceUtf8(std::string_view text);

struct Cp437Text {
  std::string text;     // the CP437 bytes when ok
  int badColumn = 0;    // 1-based character position of the first fault, 0 when none
  std::string problem;  // what is wrong there
  bool ok() const { return badColumn == 0; }
};

// Decodes UTF-8 and maps every character to its CP437 code. Plain control characters
// (U+0000..U+001F, U+007F) are refused: the sources spell those codes with their glyphs.
Cp437Text SourceUtf8ToCp437(std::string_view utf8);

}  // namespace gs
