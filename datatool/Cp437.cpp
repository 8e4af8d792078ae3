#include "datatool/Cp437.h"

#include "console/Cp437.h"

namespace gs::datatool {
namespace {

// The visible symbol the sources use for the zero byte, which the screen shows as a blank.
constexpr char32_t kZeroSymbol = 0x2400;

// The sources spell the codes 1..31 and 127 with their glyphs, never as plain controls.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

char32_t Cp437ToUnicode(unsigned char code) {
  return code == 0 ? kZeroSymbol : gs::Cp437ToUnicode(code);
}

std::optional<unsigned char> UnicodeToCp437(char32_t character) {
  if (character == kZeroSymbol) return 0;
  if (IsControl(character)) return std::nullopt;
  return gs::UnicodeToCp437(character);
}

std::string Cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, Cp437ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

Cp437Text Utf8ToCp437(std::string_view utf8) {
  Cp437Text result;
  int column = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    ++column;
    std::optional<char32_t> c = DecodeUtf8(utf8, i);
    if (!c) return {{}, column, "not valid UTF-8"};
    if (IsControl(*c)) return {{}, column, "control character"};
    std::optional<unsigned char> code = UnicodeToCp437(*c);
    if (!code) return {{}, column, "character has no code page 437 code"};
    result.text += static_cast<char>(*code);
  }
  return result;
}

}  // namespace gs::datatool
