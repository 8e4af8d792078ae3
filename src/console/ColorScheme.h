// The colours and display facts handed to every screen routine.
#pragma once

#include <array>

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

// Sets the seven attribute slots, in the order bar, frame, text, disabled, highlight,
// alert, desktop.
void FillColorSlots(ColorScheme& scheme, const std::array<int, 7>& slots);
// Copies the row of the named scheme that SchemeNumber selects into the slots; a number
// outside 1..7 leaves them alone.
void SetColorScheme(ColorScheme& scheme, int schemeNumber);
// The name of a colour scheme, as the Screen Colors list shows it.
const char* ColorSchemeName(int schemeNumber);

}  // namespace gs
