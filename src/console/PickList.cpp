#include "console/PickList.h"

#include <algorithm>
#include <cctype>

#include "console/MouseScale.h"
#include "core/HelpTopics.h"
#include "core/ListHelpers.h"

namespace gs {

namespace {

constexpr char kSeparatorChar = static_cast<char>(196);
constexpr int kDoubleClickTicks = 10;
constexpr int kFirstRepeatDelay = 4;  // added to the repeat time after a fresh press

std::string Chars(int code, int count = 1) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), static_cast<char>(code));
}

// Ticks from then to now on the clock that restarts at midnight.
std::int32_t TicksSince(std::int32_t now, std::int32_t then) {
  std::int32_t d = now - then;
  if (d < -static_cast<std::int32_t>(kTicksPerDay / 2))
    d += static_cast<std::int32_t>(kTicksPerDay);
  return d;
}

const std::string& Entry(const std::vector<std::string>& items, int e) {
  static const std::string none;
  return e >= 0 && static_cast<std::size_t>(e) < items.size() ? items[static_cast<std::size_t>(e)]
                                                              : none;
}

}  // namespace

PickList::PickList(Windows& windows)
    : con_(windows.con()), windows_(windows), scheme_(windows.scheme()) {}

bool PickList::IsSeparator(const std::vector<std::string>& items, int entry) {
  return FirstCharCode(Entry(items, entry)) == 196;
}

int PickList::SwappedFrameAttr() const {
  return (scheme_.FrameAttr % 8) * 16 + scheme_.FrameAttr / 16;
}

int PickList::ThumbRowOf(int selected) const {
  if (count_ <= 1) return top_ + 1;
  return top_ + 1 + selected * (visible_ - 3) / (count_ - 1);
}

// ---------------------------------------------------------------- the call

void PickList::VerticalMenu(std::vector<std::string>& items, int& selected, int width, int& lastRow,
                            std::string& key, int& mode) {
  if (mode == kListTearDown) {
    TearDown();
    return;
  }
  if (mode == kListRedraw && built_) Redraw(items, selected);
  else if (mode != kListPoll || !built_) Build(items, selected, width, lastRow);
  Poll(items, selected, key, mode);
}

void PickList::Build(std::vector<std::string>& items, int& selected, int width, int& lastRow) {
  screenRows_ = con_.VideoState().rows;
  con_.MouseLimit(1, 1, screenRows_, kColumns);
  scale_ = MouseRowScale(MouseScaleRule::PickList, screenRows_, con_.DosVersion());

  if (lastRow == 0) lastRow = screenRows_ - 1;
  lastRow = std::min(lastRow, screenRows_ - 1);

  width_ = std::max(width, 0);
  const std::size_t last = items.empty() ? 0 : items.size() - 1;
  count_ = LastNonEmpty(items, last, static_cast<int>(last));
  top_ = con_.CursorRow() + 1;
  left_ = con_.CursorColumn();
  bottom_ = count_ + top_ - 1;
  scrolls_ = bottom_ >= lastRow;
  if (scrolls_) bottom_ = lastRow - 1;
  visible_ = bottom_ - top_ + 1;
  right_ = left_ + width_ + 3;

  saved_ = con_.SaveRegion(top_ - 1, left_, bottom_ + 2, right_ + 2);
  built_ = true;
  highlightRow_ = 0;
  thumbRow_ = 0;

  // A new list starts with no mouse history of its own.
  lastPointerRow_ = lastPointerColumn_ = -1;
  pressInside_ = clickPending_ = onScrollBar_ = draggingThumb_ = handedBack_ = false;
  clicked_ = false;

  offset_ = 0;
  if (selected < 1 || selected > count_) selected = 1;
  if (selected > visible_ + offset_) offset_ = selected - visible_;

  const int frame = scheme_.FrameAttr;
  const int bar = SwappedFrameAttr();
  con_.MouseHide();
  con_.PrintAt(Chars(201) + Chars(205, width_ + 2) + Chars(187), top_ - 1, left_, frame);
  for (int r = top_; r <= bottom_; ++r) {
    const int e = offset_ + r - top_ + 1;
    if (Entry(items, e) == "-") items[static_cast<std::size_t>(e)] = Chars(196, width_);
    con_.PrintAt(Chars(186) + " ", r, left_, frame);
    std::string text = Entry(items, e);
    text.resize(static_cast<std::size_t>(width_ + 1), ' ');
    con_.PrintAt(text, r, left_ + 2, scheme_.TextAttr);
    if (scrolls_) con_.PrintAt(Chars(r == top_ ? 24 : r == bottom_ ? 25 : 178), r, right_, bar);
    else con_.PrintAt(Chars(186), r, right_, frame);
  }
  con_.PrintAt(Chars(200) + Chars(205, width_ + 2) + Chars(188), bottom_ + 1, left_, frame);
  con_.PaintRegion(top_, right_ + 1, bottom_ + 1, right_ + 2, ShadowAttr);
  con_.PaintRegion(bottom_ + 2, left_ + 2, bottom_ + 2, right_ + 2, ShadowAttr);
  con_.MouseShow();

  Highlight(selected);
}

void PickList::TearDown() {
  if (!built_) return;
  con_.RestoreRegion(top_ - 1, left_, bottom_ + 2, right_ + 2, saved_);
  saved_.clear();
  built_ = false;
}

// ---------------------------------------------------------------- drawing

void PickList::Highlight(int selected) {
  const int h = selected + top_ - offset_ - 1;
  if (highlightRow_ != 0 && highlightRow_ != h)
    con_.PaintRegion(highlightRow_, left_ + 1, highlightRow_, left_ + width_ + 2, scheme_.TextAttr);
  con_.PaintRegion(h, left_ + 1, h, left_ + width_ + 2, scheme_.HighlightAttr);
  highlightRow_ = h;
  if (scrolls_) {
    const int thumb = ThumbRowOf(selected);
    if (thumb != thumbRow_) {
      if (thumbRow_ != 0) con_.PrintAt(Chars(178), thumbRow_, right_, SwappedFrameAttr());
      con_.Locate(thumb, right_);
      con_.PrintDirect(Chars(8), scheme_.FrameAttr);
      thumbRow_ = thumb;
    }
  }
  con_.Locate(h, left_ + 2);
}

void PickList::Redraw(const std::vector<std::string>& items, int selected) {
  if (selected <= offset_) offset_ = selected - 1;
  if (selected > offset_ + visible_) offset_ = selected - visible_;
  offset_ = std::max(offset_, 0);
  con_.Locate(top_, left_ + 2);
  con_.PrintListRows(items, static_cast<std::size_t>(offset_ + 1), visible_, 1, width_, NoColor);
  Highlight(selected);
}

// ---------------------------------------------------------------- one poll

void PickList::Poll(std::vector<std::string>& items, int& selected, std::string& key, int& mode) {
  key = con_.InKey();
  windows_.HotKeyFilter(key);
  PollMouse(items, selected, key);

  mode = kListPoll;
  if (key == kEnterKey || key == kEscKey) {
    mode = kListChosen;
    con_.Locate({}, {}, 1);
    return;
  }
  if (key.empty()) return;
  if (key.size() == 1) {
    const auto c = static_cast<unsigned char>(key[0]);
    if (c < 33 || c > 122) return;
    SearchLetter(items, selected, key);
    return;
  }
  if (key.size() == 2) {
    MoveByKey(items, selected, static_cast<unsigned char>(key[1]));
    Highlight(selected);
  }
}

void PickList::ReleasePointer() { con_.MouseLimit(1, 1, screenRows_, kColumns); }

// Fires only when the tick count is more than 1 past the next-repeat time, for a fresh
// press too: a press acts at once because that time lies well behind it, and a new press
// soon after the last firing waits for it like a held button. A next-repeat time further
// ahead than a fresh press ever sets it is stale (the clock went back) and counts as passed.
bool PickList::AutoRepeat(bool freshPress) {
  const std::int32_t now = con_.TickCount();
  const std::int32_t since = TicksSince(now, nextRepeat_);
  if (since <= 1 && since >= -kFirstRepeatDelay) return false;
  nextRepeat_ = freshPress ? now + kFirstRepeatDelay : now;
  return true;
}

// The mouse as one poll sees it: the state saved for a hand-back, the left button's
// presses or else the pointer as it is now, and the cell under the pointer.
PickList::Pointer PickList::ReadPointer() {
  mouseState_.assign(static_cast<std::size_t>(std::max(con_.MouseStateSize(), 0)), '\0');
  Pointer p;
  p.stateSaved = con_.MouseSaveState(mouseState_) == 0;
  int presses = 0, x = 0, y = 0;
  con_.MousePresses(1, p.buttons, presses, x, y);
  if (presses == 0) con_.MouseState(x, y, p.buttons);
  const MouseCell cell = MouseCellOf(x, y, scale_);
  p.row = cell.row;
  p.column = cell.column;
  p.pressed = presses > 0;
  return p;
}

// A press inside the box (its frame and the scroll bar included) confines the pointer to
// the box until the button is let go.
void PickList::NotePress(const Pointer& p) {
  const int rightLimit = scrolls_ ? right_ + 1 : right_;
  pressInside_ =
      p.row >= top_ - 1 && p.row <= bottom_ + 1 && p.column > left_ && p.column < rightLimit;
  if (pressInside_)
    con_.MouseLimit(top_ - 1, left_ + 1, bottom_ + 1, scrolls_ ? right_ : right_ - 1);
}

// A press outside the box is handed back once to whoever reads the mouse next; seen again
// here, it is ignored.
void PickList::HandBackPress(const Pointer& p) {
  if (handedBack_) {
    handedBack_ = false;
  } else if (p.stateSaved) {
    con_.MouseHide();
    con_.MouseRestoreState(mouseState_);
    handedBack_ = true;
  }
}

void PickList::StartPress(const Pointer& p) {
  handedBack_ = false;
  clickPending_ = true;
  if (scrolls_ && p.column == right_ && p.row > top_ && p.row < bottom_) {
    onScrollBar_ = true;
    if (p.row == thumbRow_) {
      draggingThumb_ = true;
      con_.MouseLimit(top_ + 1, right_, bottom_ - 1, right_);
    }
  }
}

// A press that started on the scroll bar: the thumb follows the pointer while dragged; a
// release pages towards the pointer.
void PickList::ScrollBarPointer(const std::vector<std::string>& items, int& selected,
                                std::string& key, const Pointer& p) {
  if (p.buttons == 0) {
    // A release read together with the last move still moves the thumb there first.
    if (draggingThumb_ && p.row != lastPointerRow_) DragThumbTo(items, selected, p.row);
    if (p.row > thumbRow_) key = ExtendedKey(Key::PgDn);
    else if (p.row < thumbRow_) key = ExtendedKey(Key::PgUp);
    onScrollBar_ = draggingThumb_ = clickPending_ = false;
    ReleasePointer();
  } else if (draggingThumb_ && p.row != lastPointerRow_) {
    DragThumbTo(items, selected, p.row);
  }
}

// The arrows at both ends of the scroll bar, repeating while held.
void PickList::ScrollArrowPointer(int& selected, std::string& key, const Pointer& p) {
  if (p.row == top_ && AutoRepeat(p.pressed)) {
    if (selected > offset_ + 1) selected = offset_ + 2;
    key = ExtendedKey(Key::Up);
  } else if (p.row == bottom_ && AutoRepeat(p.pressed)) {
    if (selected < offset_ + visible_ - 1) selected = offset_ + visible_ - 1;
    key = ExtendedKey(Key::Down);
  }
}

// The release of a press on the entries: a second click on an entry soon after the first
// chooses it.
void PickList::ReleaseOnEntries(const std::vector<std::string>& items, int& selected,
                                std::string& key, const Pointer& p, bool moved) {
  // A release read together with the last move still selects the entry it ended on.
  if (lastPointerRow_ != -1 && moved) SelectUnderPointer(items, selected, p.row);
  if (p.row >= top_ && p.row <= bottom_ && p.column > left_ && p.column < right_) {
    const std::int32_t now = con_.TickCount();
    const std::int32_t since = TicksSince(now, lastClickTime_);
    if (clicked_ && since >= 0 && since < kDoubleClickTicks &&
        !IsSeparator(items, lastClickEntry_)) {
      key = kEnterKey;
      selected = lastClickEntry_;
      clicked_ = false;
    } else {
      clicked_ = true;
      lastClickTime_ = now;
      lastClickEntry_ = selected;
    }
  }
  clickPending_ = false;
  ReleasePointer();
}

void PickList::PollMouse(const std::vector<std::string>& items, int& selected, std::string& key) {
  const Pointer p = ReadPointer();
  if (p.pressed) NotePress(p);
  if (p.buttons & 2) {
    key = kEscKey;
    return;
  }
  if (p.pressed && !pressInside_) {
    HandBackPress(p);
    return;
  }
  if (!pressInside_) return;
  if (p.pressed) StartPress(p);

  const bool down = p.buttons != 0;
  const bool moved = p.row != lastPointerRow_ || p.column != lastPointerColumn_;
  if (onScrollBar_) {
    ScrollBarPointer(items, selected, key, p);
  } else if (p.column == right_ && down && scrolls_) {
    ScrollArrowPointer(selected, key, p);
  } else if (p.buttons == 1 && scrolls_ && (p.row < top_ || p.row > bottom_)) {
    // Held above or below the entries, the list scrolls that way.
    if (AutoRepeat(p.pressed)) key = ExtendedKey(p.row < top_ ? Key::Up : Key::Down);
  } else if (down && (p.pressed || moved)) {
    SelectUnderPointer(items, selected, p.row);
  } else if (!down && clickPending_) {
    ReleaseOnEntries(items, selected, key, p, moved);
  }
  lastPointerRow_ = down ? p.row : -1;
  lastPointerColumn_ = down ? p.column : -1;
}

void PickList::DragThumbTo(const std::vector<std::string>& items, int& selected, int row) {
  if (visible_ <= 3) return;
  const int r = std::clamp(row, top_ + 1, bottom_ - 1);
  selected = (count_ - 1) * (r - top_ - 1) / (visible_ - 3) + 1;
  offset_ = std::min(selected - 1, count_ - visible_);
  Redraw(items, selected);
}

void PickList::SelectUnderPointer(const std::vector<std::string>& items, int& selected, int row) {
  if (row < top_ || row > bottom_) return;
  const int e = offset_ + row - top_ + 1;
  if (!IsSeparator(items, e)) selected = e;
  Highlight(selected);
}

// ---------------------------------------------------------------- keys

void PickList::SearchLetter(const std::vector<std::string>& items, int& selected,
                            std::string& key) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(upper)));
  key[0] = upper;
  auto starts = [&](int e) {
    const std::string& text = Entry(items, e);
    return !text.empty() && (text[0] == upper || text[0] == lower);
  };
  int found = 0;
  for (int e = selected >= count_ ? 1 : selected + 1; e <= count_ && found == 0; ++e)
    if (starts(e)) found = e;
  if (found == 0 && selected >= 2)
    for (int e = 1; e <= count_ && found == 0; ++e)
      if (starts(e)) found = e;
  if (found == 0) return;

  selected = found;
  const int before = offset_;
  if (selected > offset_ + visible_) offset_ = selected - visible_;
  else if (selected <= offset_) offset_ = selected - 1;
  if (offset_ != before) Redraw(items, selected);
  Highlight(selected);
}

void PickList::MoveByKey(const std::vector<std::string>& items, int& selected, int code) {
  const int row = selected - offset_;  // the highlight's place among the visible rows
  switch (code) {
    case Key::Up:
      if (selected <= 1) {
        if (!scrolls_) selected = count_;
      } else {
        do {
          if (selected == offset_ + 1) --offset_;
          --selected;
        } while (selected > 1 && IsSeparator(items, selected));
      }
      break;
    case Key::Down:
      if (selected >= count_) {
        if (!scrolls_) selected = 1;
      } else {
        do {
          if (selected == offset_ + visible_) ++offset_;
          ++selected;
        } while (selected < count_ && IsSeparator(items, selected));
      }
      break;
    case Key::PgUp:
      if (offset_ == 0) return;
      offset_ = std::max(offset_ - visible_, 0);
      selected = offset_ + row;
      break;
    case Key::PgDn:
      offset_ =
          offset_ + 2 * visible_ < count_ ? offset_ + visible_ : std::max(count_ - visible_, 0);
      selected = offset_ + row;
      break;
    case Key::Home:
      selected = 1;
      offset_ = 0;
      break;
    case Key::End:
      selected = count_;
      offset_ = scrolls_ ? count_ - visible_ : 0;
      break;
    default:
      return;
  }
  Redraw(items, selected);
}

// ---------------------------------------------------------------- the team list

void PickList::PickTeam(const std::vector<std::string>& names, int& selectedTeam, int& helpTopic) {
  teamList_ = con_.SaveRegion(kTeamListTop, kTeamListLeft, kTeamListBottom, kTeamListRight);
  helpTopic = topic::kChoosingATeam;
  std::vector<std::string> list = names;
  int mode = kListBuild, lastRow = 21;
  std::string key;
  do VerticalMenu(list, selectedTeam, 14, lastRow, key, mode);
  while (mode != kListChosen);
  if (key == kEscKey) {
    mode = kListTearDown;
    VerticalMenu(list, selectedTeam, 14, lastRow, key, mode);
    selectedTeam = 0;
  }
}

void PickList::RestoreTeamList() {
  if (teamList_.empty()) return;
  con_.RestoreRegion(kTeamListTop, kTeamListLeft, kTeamListBottom, kTeamListRight, teamList_);
  saved_.clear();
  built_ = false;
}

}  // namespace gs
