// The vertical pick list: a framed, shadowed box of texts whose top-left corner is at the
// text cursor, with a highlight moved by the keyboard or the mouse, a scroll bar when the
// list is longer than the room down to a given row, and the chosen entry reported back.
// Like the menu bar it is built for a polling loop: each call handles at most one key and
// one mouse sample and returns. One list is active at a time; its geometry, saved area and
// mouse flags live here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/Console.h"
#include "console/Windows.h"

namespace gs {

// The caller-owned mode variable of VerticalMenu.
inline constexpr int kListBuild = 1;   // measure, save the area, draw, highlight, poll
inline constexpr int kListRedraw = 2;  // rewrite the visible rows and the highlight, poll
inline constexpr int kListPoll = 3;    // poll
inline constexpr int kListChosen = 4;  // returned: Enter (key 13) or Esc (key 27) ended the choice
inline constexpr int kListTearDown = 5;  // put back the saved area

// The team list of PickTeam covers rows 3..22, columns 34..53.
inline constexpr int kTeamListTop = 3, kTeamListLeft = 34, kTeamListBottom = 22,
                     kTeamListRight = 53;

class PickList {
 public:
  // The windows give the console, the colours (read on every call) and the hot-key filter.
  explicit PickList(Windows& windows);

  // One step of the pick list. items: element 0 unused, entries 1..n where n is the last
  // non-empty element; an entry "-" is drawn as a separator line (and replaced in items by
  // width characters 196). selected: the highlighted entry (in and out). width: the text
  // width inside the frame. lastRow: the lowest row the bottom border may use, 0 for the
  // screen's last row minus 1 (in and out). key: the key this call processed. mode: as the
  // kList constants.
  void VerticalMenu(std::vector<std::string>& items, int& selected, int width, int& lastRow,
                    std::string& key, int& mode);

  // The team pick list used by data entry and Missing Data. The caller has put the cursor
  // at row 3, column 34 and hidden it. Saves rows 3..22, columns 34..53 into the team list
  // buffer, sets helpTopic to 33 and lets the user choose from names (element 0 unused)
  // with selectedTeam as the selection. Esc closes the list and sets selectedTeam to 0;
  // Enter leaves the list on the screen with selectedTeam holding the chosen position,
  // and the caller puts the area back with RestoreTeamList when it is done.
  void PickTeam(const std::vector<std::string>& names, int& selectedTeam, int& helpTopic);
  // Puts back rows 3..22, columns 34..53 from the team list buffer; the list is gone.
  void RestoreTeamList();
  const RegionBuffer& TeamListBuffer() const { return teamList_; }

  // Geometry of the list last built, for callers that place things beside it.
  bool Active() const { return built_; }
  int FirstRow() const { return top_; }
  int LastEntryRow() const { return bottom_; }
  int LeftColumn() const { return left_; }
  int RightColumn() const { return right_; }
  int VisibleRows() const { return visible_; }
  int Offset() const { return offset_; }
  bool Scrolls() const { return scrolls_; }

 private:
  void Build(std::vector<std::string>& items, int& selected, int width, int& lastRow);
  void TearDown();
  void Poll(std::vector<std::string>& items, int& selected, std::string& key, int& mode);
  // One poll of the mouse, step by step.
  struct Pointer {
    int row = 0, column = 0;  // the cell under the pointer
    int buttons = 0;          // held after the poll (bit 0 left, 1 right)
    bool pressed = false;     // the left button was pressed since the last poll
    bool stateSaved = false;  // the mouse state is in mouseState_ for a hand-back
  };
  void PollMouse(const std::vector<std::string>& items, int& selected, std::string& key);
  Pointer ReadPointer();
  void NotePress(const Pointer& p);
  void HandBackPress(const Pointer& p);
  void StartPress(const Pointer& p);
  void ScrollBarPointer(const std::vector<std::string>& items, int& selected, std::string& key,
                        const Pointer& p);
  void ScrollArrowPointer(int& selected, std::string& key, const Pointer& p);
  void ReleaseOnEntries(const std::vector<std::string>& items, int& selected, std::string& key,
                        const Pointer& p, bool moved);
  bool AutoRepeat(bool freshPress);
  void DragThumbTo(const std::vector<std::string>& items, int& selected, int row);
  void SelectUnderPointer(const std::vector<std::string>& items, int& selected, int row);
  void SearchLetter(const std::vector<std::string>& items, int& selected, std::string& key);
  void MoveByKey(const std::vector<std::string>& items, int& selected, int code);
  void Redraw(const std::vector<std::string>& items, int selected);
  void Highlight(int selected);
  void ReleasePointer();

  int SwappedFrameAttr() const;
  int ThumbRowOf(int selected) const;
  static bool IsSeparator(const std::vector<std::string>& items, int entry);

  Console& con_;
  Windows& windows_;
  const ColorScheme& scheme_;

  // Geometry: frame top row top_ - 1, entry rows top_..bottom_, columns left_..right_.
  bool built_ = false;
  int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0, width_ = 0;
  int visible_ = 0, count_ = 0, offset_ = 0;
  bool scrolls_ = false;
  int screenRows_ = kRows;
  RegionBuffer saved_;
  int highlightRow_ = 0;  // 0: none drawn yet
  int thumbRow_ = 0;      // 0: none drawn yet

  // Mouse.
  int scale_ = 8;
  int lastPointerRow_ = -1, lastPointerColumn_ = -1;
  bool pressInside_ = false, clickPending_ = false, onScrollBar_ = false, draggingThumb_ = false,
       handedBack_ = false;
  std::int32_t nextRepeat_ = 0;
  bool clicked_ = false;  // a click is recorded in lastClickTime_ and lastClickEntry_
  std::int32_t lastClickTime_ = 0;
  int lastClickEntry_ = 0;
  std::string mouseState_;

  RegionBuffer teamList_;
};

}  // namespace gs
