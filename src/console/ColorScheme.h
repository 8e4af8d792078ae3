// The colours and display facts handed to every screen routine.
#pragma once

namespace gs {

inline constexpr int ShadowAttr = 8;  // dark grey on black, for every shadow

struct ColorScheme {
  int adapter = 7;  // the VideoAdapter code
  int BarAttr = 48;
  int FrameAttr = 49;
  int TextAttr = 48;
  int DisabledAttr = 52;
  int HighlightAttr = 31;
  int AlertAttr = 64;
  int DesktopAttr = 30;
  int MousePresent = 0;  // -1 when a mouse was found
};

}  // namespace gs
