/*
 * Translates a PC attribute byte into terminal colours and attributes, and those into an ANSI
 * sequence. The byte is split into foreground, background and blink; the colour depth then decides
 * whether the colours are renumbered or replaced by attributes such as reverse and bold. The
 * functions share no changing state, so calls may come in any order.
 */
#include "platform/CursesStyle.h"

#include <array>

namespace gs {

std::ostream& operator<<(std::ostream& os, const TermLook& look) {
  os << "{fg " << look.foreground << " bg " << look.background;
  if (look.bold) os << " bold";
  if (look.dim) os << " dim";
  if (look.blink) os << " blink";
  if (look.reverse) os << " reverse";
  if (look.underline) os << " underline";
  return os << '}';
}

int TermColorOf(int pcColor) {
  // The table swaps bits 0 and 2 of the colour. Bit 3 is masked off first: 12 (bright red) becomes
  // 4, then 1.
  static constexpr std::array<int, 8> kTermColor = {0, 4, 2, 6, 1, 5, 3, 7};
  return kTermColor[static_cast<std::size_t>(pcColor & 7)];
}

namespace {

// The PC colours 0..7 ranked by how light they look on a colour screen: black, blue, red,
// magenta, brown, green, cyan, grey.
constexpr std::array<int, 8> kLightness = {0, 1, 5, 6, 2, 3, 4, 7};

TermLook MonoLookOf(int foreground, int background) {
  const int base = foreground & 7;
  const bool bright = foreground >= 8;
  TermLook look;
  // The bright bit is left out: 0x70 (black on grey) compares 7 > 0 and is reversed, 0x17 (grey on
  // blue) compares 1 > 7 and is not.
  look.reverse =
      kLightness[static_cast<std::size_t>(background)] > kLightness[static_cast<std::size_t>(base)];
  look.bold = bright && base != 0;
  look.dim = bright && base == 0;  // dark grey
  look.underline = base == 1 && background == 0;
  return look;
}

TermLook ColourLookOf(int foreground, int background, ColorDepth depth) {
  const bool bright = foreground >= 8;
  TermLook look;
  look.foreground = TermColorOf(foreground);
  look.background = TermColorOf(background);
  // PC colour 14 becomes 3, then 11 with sixteen colours, or stays 3 in bold with eight.
  if (bright && depth == ColorDepth::Sixteen) look.foreground += 8;
  look.bold = bright && depth == ColorDepth::Eight;
  return look;
}

}  // namespace

TermLook LookOf(std::uint8_t attr, ColorDepth depth) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 0x07;
  TermLook look = depth == ColorDepth::Mono ? MonoLookOf(foreground, background)
                                            : ColourLookOf(foreground, background, depth);
  look.blink = (attr & 0x80) != 0;
  return look;
}

TermLook WithoutDim(TermLook look) {
  if (look.dim) look.underline = true;
  look.dim = false;
  return look;
}

std::string SgrOf(const TermLook& look) {
  std::string sgr = "\x1b[0";
  auto add = [&sgr](int n) { sgr += ';' + std::to_string(n); };
  if (look.bold) add(1);
  if (look.dim) add(2);
  if (look.underline) add(4);
  if (look.blink) add(5);
  if (look.reverse) add(7);
  // Colours 8..15 use the codes from 90 up: 11 gives 82 + 11 = 93.
  if (look.foreground >= 0) add(look.foreground < 8 ? 30 + look.foreground : 82 + look.foreground);
  if (look.background >= 0) add(look.background < 8 ? 40 + look.background : 92 + look.background);
  return sgr + 'm';
}

int CursorVisibility(bool visible, int startLine, int stopLine) {
  if (!visible) return 0;
  return startLine <= 1 && startLine <= stopLine ? 2 : 1;
}

}  // namespace gs
