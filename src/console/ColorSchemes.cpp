#include <array>

#include "console/ColorScheme.h"

namespace gs {

namespace {

struct NamedScheme {
  const char* name;
  std::array<int, 7> slots;  // bar, frame, text, disabled, highlight, alert, desktop
};

// The two monochrome schemes show an unavailable item dimmer than the others (dark grey
// on grey, grey on black), so that it stands out on every screen.
constexpr std::array<NamedScheme, 7> kSchemes = {{
    {"Monochrome", {112, 112, 112, 120, 15, 15, 7}},
    {"Reverse Monochrome", {15, 15, 15, 7, 112, 112, 112}},
    {"Navy / Azure", {48, 49, 48, 55, 31, 64, 39}},
    {"White / Navy", {31, 31, 31, 24, 121, 71, 48}},
    {"Gray / Red", {72, 72, 72, 67, 12, 94, 87}},
    {"Purple / White", {117, 117, 117, 120, 95, 94, 39}},
    {"Yellow / Green", {46, 46, 46, 39, 10, 37, 112}},
}};

}  // namespace

void FillColorSlots(ColorScheme& scheme, const std::array<int, 7>& s) {
  scheme.BarAttr = s[0];
  scheme.FrameAttr = s[1];
  scheme.TextAttr = s[2];
  scheme.DisabledAttr = s[3];
  scheme.HighlightAttr = s[4];
  scheme.AlertAttr = s[5];
  scheme.DesktopAttr = s[6];
}

void SetColorScheme(ColorScheme& scheme, int schemeNumber) {
  if (schemeNumber < 1 || schemeNumber > 7) return;
  FillColorSlots(scheme, kSchemes[static_cast<std::size_t>(schemeNumber - 1)].slots);
}

const char* ColorSchemeName(int schemeNumber) {
  if (schemeNumber < 1 || schemeNumber > 7) return "";
  return kSchemes[static_cast<std::size_t>(schemeNumber - 1)].name;
}

}  // namespace gs
