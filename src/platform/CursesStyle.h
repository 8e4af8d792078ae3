// How a PC text attribute and cursor shape look on a terminal: pure rules, tested by
// table, applied by the terminal backend.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace gs {

// What the terminal offers: 16 colours (bright foregrounds of their own), 8 colours
// (bright foregrounds shown bold), or none.
enum class ColorDepth { Mono, Eight, Sixteen };

// Terminal colour numbers in the terminal's own order: 0 black, 1 red, 2 green, 3 yellow,
// 4 blue, 5 magenta, 6 cyan, 7 white, 8..15 their bright forms. -1 on a mono terminal.
struct TermLook {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  bool dim = false;
  bool operator==(const TermLook&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TermLook& look);

// The PC colour 0..7 (black, blue, green, cyan, red, magenta, brown, grey) as a terminal
// colour number: red and blue swap, cyan and yellow swap.
int TermColorOf(int pcColor);

// A PC attribute: bits 0..3 foreground, 4..6 background, 7 blink. Without colours every
// attribute keeps what sets it apart: reverse video where the background is lighter than
// the foreground, bold for a bright foreground, dim for dark grey, underlined for blue on
// black (as on a monochrome adapter), normal for the rest.
TermLook LookOf(std::uint8_t attr, ColorDepth depth);

// The look on a terminal that cannot show dim text: underlined instead, so that it still
// differs from normal text.
TermLook WithoutDim(TermLook look);

// The ANSI select-graphic-rendition sequence that shows the look on a plain terminal,
// starting from the normal rendition ("\x1b[0;...m").
std::string SgrOf(const TermLook& look);

// The terminal's cursor visibility for a PC cursor: 0 hidden, 1 normal, 2 very visible
// (a block: the shape starts at the top lines of the cell).
int CursorVisibility(bool visible, int startLine, int stopLine);

}  // namespace gs
