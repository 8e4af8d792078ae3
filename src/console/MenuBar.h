// The pull-down menu bar on screen row 1 with a drop-down box under the current title.
// It is built for a polling loop: each call reads at most one key and one mouse sample,
// brings the bar, the box and the highlight up to date and returns, so that the caller
// sees every key (for its hot keys) and decides when a choice has been made.
#pragma once

#include <array>
#include <string>

#include "console/ColorScheme.h"
#include "console/Console.h"
#include "console/MenuTables.h"

namespace gs {

// The caller-owned mode variable of PulldownMenu.
inline constexpr int kMenuBuild = 1;  // save row 1, draw the bar, open the box, poll
inline constexpr int kMenuResume =
    2;  // redraw the current box (the screen under it is as saved), poll
inline constexpr int kMenuPoll = 3;    // poll
inline constexpr int kMenuChosen = 4;  // returned: Enter (key 13) or Esc (key 27) ended the choice
inline constexpr int kMenuTearDown = 5;  // put back everything the bar covered

// Paints the titles of row 0 of the table on screen row 1 in the attribute; the cursor
// stays where it was.
void DrawMenuBar(Console& con, const MenuTextTable& text, int attr);

// The column at which title k starts on row 1.
int MenuTitleStart(const MenuTextTable& text, int k);

class MenuBar {
 public:
  // The scheme is read on every call, so new colours reach the bar when it is rebuilt.
  MenuBar(Console& con, const ColorScheme& scheme) : con_(con), scheme_(scheme) {}

  // One step of the menu bar. column (0..6) and row (0..8, 0 for nothing highlighted) are
  // in and out; key receives the key this call handled; mode as the kMenu constants.
  void PulldownMenu(const MenuTextTable& text, const MenuFlagTable& disabled, int& column, int& row,
                    std::string& key, int& mode);

  bool Built() const { return built_; }

 private:
  struct Area {
    int top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const Area&) const = default;
  };

  void Build(int& column, int& row);
  void TearDown();
  void Poll(int& column, int& row, std::string& key, int& mode);
  void PollMouse(int& column, int& row, std::string& key);
  void TrackPointer(int& column, int& row, int pointerRow, int pointerColumn);
  void ReleasePointer(int& row, std::string& key, int pointerRow, int pointerColumn);
  void SwitchByAlt(int& column, int& row, std::string& key);
  void SearchLetter(int& row, std::string& key, bool alt);
  void MoveByKey(int& column, int& row, int code);

  // Opens the drop-down of the column: the old box and title highlight go when the column
  // changed (or always when rebuilding), row is made a choosable item, the new box is drawn.
  // resume: the screen under the box is still as saved, so it is not saved again.
  void Open(int column, int& row, bool rebuilding, bool resume);
  void CloseBox();
  void MoveHighlight(int row);
  void Measure(int column);

  int TitleCount() const { return kMenuColumns + 1; }
  int TitleAt(int screenColumn) const;
  bool Blocked(int row) const;  // a separator, a disabled item or no item at all
  int FirstChoosable() const;
  bool OnItem(int pointerRow, int pointerColumn) const;
  int TitleAttr() const { return scheme_.BarAttr / 16 + 8; }

  Console& con_;
  const ColorScheme& scheme_;
  const MenuTextTable* text_ = nullptr;
  const MenuFlagTable* disabled_ = nullptr;

  bool built_ = false;
  RegionBuffer barSaved_;
  int prevColumn_ = -1, prevRow_ = 0;
  int titleLeft_ = 0, titleRight_ = 0;  // the highlighted title's span; 0 when none

  // The open column: its items, the longest item, the box's left column.
  int items_ = 0, width_ = 0, left_ = 0;
  bool choosable_ = false;
  bool boxOpen_ = false;
  Area saved_;
  RegionBuffer boxSaved_;
  // Lines whose highlight was painted back in TextAttr, blanks beside the frame included:
  // a resumed box draws them so again, so that it shows exactly what it showed before.
  std::array<bool, kMenuRows + 1> repainted_{};

  int scale_ = 8;  // virtual pixels per row
  int lastPointerRow_ = 0, lastPointerColumn_ = 0;
  bool pendingChoice_ = false;
  bool altSeen_ = false, altChoice_ = false;
};

}  // namespace gs
