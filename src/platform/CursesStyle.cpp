#include "platform/CursesStyle.h"

#include <array>

namespace gs {

std::ostream& operator<<(std::ostream& os, const TermLook& look) {
  os << "{fg " << look.foreground << " bg " << look.background;
  if (look.bold) os << " bold";
  if (look.blink) os << " blink";
  if (look.reverse) os << " reverse";
  if (look.underline) os << " underline";
  return os << '}';
}

int TermColorOf(int pcColor) {
  static constexpr std::array<int, 8> kTermColor = {0, 4, 2, 6, 1, 5, 3, 7};
  return kTermColor[static_cast<std::size_t>(pcColor & 7)];
}

TermLook LookOf(std::uint8_t attr, ColorDepth depth) {
  TermLook look;
  look.blink = (attr & 0x80) != 0;
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  if (depth == ColorDepth::Mono) {
    // A monochrome screen: 112 reverse video, 15 bright, 1 underlined, all else normal.
    const int plain = attr & 0x7F;
    look.reverse = plain == 0x70;
    look.bold = plain == 0x0F;
    look.underline = plain == 0x01;
    return look;
  }
  const bool bright = foreground >= 8;
  look.foreground = TermColorOf(foreground);
  look.background = TermColorOf(background);
  if (bright && depth == ColorDepth::Sixteen) look.foreground += 8;
  look.bold = bright && depth == ColorDepth::Eight;
  return look;
}

std::string SgrOf(const TermLook& look) {
  std::string sgr = "\x1b[0";
  auto add = [&sgr](int n) { sgr += ';' + std::to_string(n); };
  if (look.bold) add(1);
  if (look.underline) add(4);
  if (look.blink) add(5);
  if (look.reverse) add(7);
  if (look.foreground >= 0) add(look.foreground < 8 ? 30 + look.foreground : 82 + look.foreground);
  if (look.background >= 0) add(look.background < 8 ? 40 + look.background : 92 + look.background);
  return sgr + 'm';
}

int CursorVisibility(bool visible, int startLine, int stopLine) {
  if (!visible) return 0;
  return startLine <= 1 && startLine <= stopLine ? 2 : 1;
}

}  // namespace gs
