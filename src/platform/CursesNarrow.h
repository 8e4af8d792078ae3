// Code page 437 on a terminal whose locale cannot show Unicode: the terminal's line-drawing
// set for frames and ASCII stand-ins for the rest, rather than garbage.
#pragma once

namespace gs {

// How a character is shown on a terminal that cannot show Unicode: a letter of the
// terminal's line-drawing set (the VT100 alternate character set: 'q' horizontal line,
// 'x' vertical, 'l' 'k' 'm' 'j' corners, ...), or 0 when it has none, and a printable
// ASCII stand-in for terminals without line drawing.
struct NarrowGlyph {
  char lineDrawing = 0;
  char ascii = ' ';
};
NarrowGlyph Cp437ToNarrow(unsigned char ch);

}  // namespace gs
