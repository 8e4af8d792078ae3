#include "console/PickList.h"

#include <algorithm>
#include <cctype>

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
  scale_ = screenRows_ > 43 && con_.DosVersion() >= 1000 ? 7 : 8;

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

void PickList::PollMouse(const std::vector<std::string>& items, int& selected, std::string& key) {
  mouseState_.assign(static_cast<std::size_t>(std::max(con_.MouseStateSize(), 0)), '\0');
  const bool stateSaved = con_.MouseSaveState(mouseState_) == 0;
  int buttons = 0, presses = 0, x = 0, y = 0;
  con_.MousePresses(1, buttons, presses, x, y);
  if (presses == 0) con_.MouseState(x, y, buttons);
  const int row = y / scale_ + 1;
  const int column = x / 8 + 1;
  const bool pressed = presses > 0;

  bool inside = false;
  if (pressed) {
    const int rightLimit = scrolls_ ? right_ + 1 : right_;
    inside = row >= top_ - 1 && row <= bottom_ + 1 && column > left_ && column < rightLimit;
    if (inside) con_.MouseLimit(top_ - 1, left_ + 1, bottom_ + 1, scrolls_ ? right_ : right_ - 1);
    pressInside_ = inside;
  }

  if (buttons & 2) {
    key = kEscKey;
    return;
  }
  if (pressed && !inside) {
    // Handed back once to whoever reads the mouse next; seen again here, it is ignored.
    if (handedBack_) {
      handedBack_ = false;
    } else if (stateSaved) {
      con_.MouseHide();
      con_.MouseRestoreState(mouseState_);
      handedBack_ = true;
    }
    return;
  }
  if (!pressInside_) return;
  if (pressed) {
    handedBack_ = false;
    clickPending_ = true;
    if (scrolls_ && column == right_ && row > top_ && row < bottom_) {
      onScrollBar_ = true;
      if (row == thumbRow_) {
        draggingThumb_ = true;
        con_.MouseLimit(top_ + 1, right_, bottom_ - 1, right_);
      }
    }
  }

  const bool down = buttons != 0;
  const bool moved = row != lastPointerRow_ || column != lastPointerColumn_;
  if (onScrollBar_) {
    if (!down) {
      // A release read together with the last move still moves the thumb there first.
      if (draggingThumb_ && row != lastPointerRow_) DragThumbTo(items, selected, row);
      if (row > thumbRow_) key = ExtendedKey(Key::PgDn);
      else if (row < thumbRow_) key = ExtendedKey(Key::PgUp);
      onScrollBar_ = draggingThumb_ = clickPending_ = false;
      ReleasePointer();
    } else if (draggingThumb_ && row != lastPointerRow_) {
      DragThumbTo(items, selected, row);
    }
  } else if (column == right_ && down && scrolls_) {
    // The arrows at both ends of the scroll bar.
    if (row == top_ && AutoRepeat(pressed)) {
      if (selected > offset_ + 1) selected = offset_ + 2;
      key = ExtendedKey(Key::Up);
    } else if (row == bottom_ && AutoRepeat(pressed)) {
      if (selected < offset_ + visible_ - 1) selected = offset_ + visible_ - 1;
      key = ExtendedKey(Key::Down);
    }
  } else if (buttons == 1 && scrolls_ && (row < top_ || row > bottom_)) {
    if (AutoRepeat(pressed)) key = ExtendedKey(row < top_ ? Key::Up : Key::Down);
  } else if (down && (pressed || moved)) {
    SelectUnderPointer(items, selected, row);
  } else if (!down && clickPending_) {
    // A release read together with the last move still selects the entry it ended on.
    if (lastPointerRow_ != -1 && moved) SelectUnderPointer(items, selected, row);
    if (row >= top_ && row <= bottom_ && column > left_ && column < right_) {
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
  lastPointerRow_ = down ? row : -1;
  lastPointerColumn_ = down ? column : -1;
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
  helpTopic = 33;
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
