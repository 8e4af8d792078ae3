// Framed windows with a shadow that put back what they covered, the key wait, the hot-key
// filter with its exit confirmation, and the right-aligned number field.
#pragma once

#include <optional>
#include <string>

#include "console/ColorScheme.h"
#include "console/Console.h"

namespace gs {

// NumberField statuses on return besides the entry value.
inline constexpr int FieldEmpty = -10;
inline constexpr int FieldCancelled = -20;

class Windows {
 public:
  Windows(Console& con, ColorScheme& scheme) : con_(con), scheme_(scheme) {}

  Console& con() { return con_; }
  ColorScheme& scheme() { return scheme_; }

  // One window at a time: opening saves rows top..bottom + 1, columns left..right + 2
  // (the shadow included); closing puts them back.
  void OpenWindow(int top, int left, int bottom, int right);
  void CloseWindow(int top, int left, int bottom, int right);

  // Returns when a key is typed or a mouse button is held; the key is not passed on.
  void WaitKey();
  // F1 shows help and F10 or Ctrl+C asks to exit; either empties the key.
  void HotKeyFilter(std::string& key);
  // Reads a number typed into a right-aligned field of width characters at the cursor.
  // Status on entry: -1 allows "-" and a half point, 0 allows "-", 1 or more digits only.
  // On return: unchanged, FieldEmpty (value 0) or FieldCancelled (value unchanged).
  void NumberField(float& value, int width, int& status);
  // "Exit Program? (Y/N)"; returns only when the answer is no.
  void ExitConfirm();
  // One line in AlertAttr in a window across the middle of the screen (rows 11 to 13),
  // shown until a key is typed; then the screen is as it was. For a failure the user
  // must know of, such as a file that could not be written.
  void Notice(const std::string& line);

  // Reads keys through the hot-key filter until one arrives.
  std::string ReadKey();
  // As ReadKey, but the right mouse button held alone counts as Esc.
  std::string ReadKeyOrRightButton();

 private:
  Console& con_;
  ColorScheme& scheme_;
  RegionBuffer window_;
};

// The value that the text of a number field spells: blanks skipped, an optional "-",
// digits and an optional ".5". Empty when it holds only blanks.
std::optional<float> FieldValue(const std::string& field);

}  // namespace gs
