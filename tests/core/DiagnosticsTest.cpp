#include <gtest/gtest.h>

#include <string>

#include "core/Diagnostics.h"

namespace gs {
namespace {

// A message never carries a control character to the terminal, neither a C0 byte nor a C1
// control (which a UTF-8 terminal obeys when it comes as the two bytes C2 80..9F, and an
// eight-bit one when it comes as a byte alone); bytes that are no UTF-8 are shown as bytes.
// Text in UTF-8, accents and line drawing included, is kept.
TEST(Diagnostics, ControlsAndBytesThatAreNoTextAreShownEscaped) {
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {std::string("Te\0am", 5), "Te\\x00am"},
      {"Te\x1B[31mam", "Te\\x1B[31mam"},
      {"Te\x7F", "Te\\x7F"},
      {"Te\xC2\x9B"
       "31mam",
       "Te\\xC2\\x9B31mam"},
      {"Te\xC2\x85", "Te\\xC2\\x85"},
      {"Te\x9B"
       "31m",
       "Te\\x9B31m"},
      {"Te\xFF\xFE", "Te\\xFF\\xFE"},
      {"Te\xE2\x96", "Te\\xE2\\x96"},  // a sequence cut short
      {"Cr\xC3\xA9teil \xE2\x96\x93 \xC2\xA0", "Cr\xC3\xA9teil \xE2\x96\x93 \xC2\xA0"},
  };
  for (const auto& c : cases) {
    Diagnostics d;
    d.Error("teams.csv", 3, 2, "unknown team \"" + c.name + "\"");
    EXPECT_EQ(d.problems().front().Text(), "teams.csv:3:2: unknown team \"" + c.shown + "\"")
        << c.shown;
  }
}

}  // namespace
}  // namespace gs
