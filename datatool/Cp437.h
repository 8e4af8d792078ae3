// Code page 437, the character set of the data files, to and from UTF-8 for the readable
// sources: the program's own table (console/Cp437.h) with the sources' rules. Every one of
// the 256 codes has its own Unicode character, so text goes through a dump and a build
// unchanged: 1..31 and 127 are the glyphs the screen shows for them and 0 is U+2400 (a
// visible symbol for the zero byte).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gs::datatool {

char32_t Cp437ToUnicode(unsigned char code);
std::optional<unsigned char> UnicodeToCp437(char32_t character);

std::string Cp437ToUtf8(std::string_view text);

struct Cp437Text {
  std::string text;     // the CP437 bytes when ok
  int badColumn = 0;    // 1-based character position of the first fault, 0 when none
  std::string problem;  // what is wrong there
  bool ok() const { return badColumn == 0; }
};

// Decodes UTF-8 and maps every character to its CP437 code. Plain control characters
// (U+0000..U+001F, U+007F) are refused: the sources spell those codes with their glyphs.
Cp437Text Utf8ToCp437(std::string_view utf8);

}  // namespace gs::datatool
