/*
 * Runs a pull-down menu as a series of polls: each PulldownMenu call brings the screen in line
 * with the column and row passed in, handles a key and the mouse, and returns the new position
 * with key and mode. Build saves the top line and draws the bar, Open draws the box of one title,
 * MoveHighlight marks a row in it, and TearDown puts the screen back. Keyboard and mouse meet in
 * Poll, where the mouse and Alt handling may rewrite key before it is acted on. prevColumn_ and
 * prevRow_ hold what the screen shows, as opposed to what the caller asks for.
 */
#include "console/MenuBar.h"

#include <algorithm>
#include <string_view>

#include "console/MouseScale.h"

namespace gs {

namespace {

constexpr int kMaxItemWidth = 74;  // the widest item whose box still fits in 80 columns

// Frame characters of the drop-down: a double top line over single sides and bottom.
constexpr char kTopLeft = static_cast<char>(213), kTopRight = static_cast<char>(184);
constexpr char kDoubleLine = static_cast<char>(205), kSingleLine = static_cast<char>(196);
constexpr char kSide = static_cast<char>(179);
constexpr char kBottomLeft = static_cast<char>(192), kBottomRight = static_cast<char>(217);
constexpr char kTeeLeft = static_cast<char>(195), kTeeRight = static_cast<char>(180);

// What an extended key typed with Alt stands for: the code (less 119 from 120 on, the
// digit row) is a position in this keyboard map, 1-based.
constexpr std::string_view kAltKeys = "1234567890     QWERTYUIOP    ASDFGHJKL     ZXCVBNM";

int Length(const std::string& s) { return static_cast<int>(s.size()); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Titles begin at column 2 with two blanks between them: after titles of 4 and 6 characters the
// starts are 2, 2 + 4 + 2 = 8 and 8 + 6 + 2 = 16.
int MenuTitleStart(const MenuTextTable& text, int k) {
  int start = 2;
  for (int j = 1; j <= k; ++j) start += Length(text[0][static_cast<std::size_t>(j - 1)]) + 2;
  return start;
}

void DrawMenuBar(Console& con, const MenuTextTable& text, int attr) {
  std::string line(kColumns, ' ');
  for (int k = 0; k <= kMenuColumns; ++k) {
    const std::string& title = text[0][static_cast<std::size_t>(k)];
    const int start = MenuTitleStart(text, k);
    for (int i = 0; i < Length(title) && start + i <= kColumns; ++i)
      line[static_cast<std::size_t>(start + i - 1)] = title[static_cast<std::size_t>(i)];
  }
  const int row = con.CursorRow(), column = con.CursorColumn();
  con.Locate(1, 1);
  con.PrintDirect(line, attr);
  con.Locate(row, column);
}

// ---------------------------------------------------------------- one call

void MenuBar::PulldownMenu(const MenuTextTable& text, const MenuFlagTable& disabled, int& column,
                           int& row, std::string& key, int& mode) {
  text_ = &text;
  disabled_ = &disabled;
  con_.Locate(std::nullopt, std::nullopt, 0);
  // Both values index the text and flag tables further on, so they are forced into range first.
  column = std::clamp(column, 0, kMenuColumns);
  row = std::clamp(row, 0, kMenuRows);

  if (mode == kMenuTearDown) {
    TearDown();
    key.clear();
    return;
  }
  if (mode == kMenuResume && built_) {
    Open(column, row, false, true);
    MoveHighlight(row);
  } else if (mode == kMenuPoll && built_) {
    // The caller may have moved the column or the row since the last call.
    if (column != prevColumn_) {
      Open(column, row, false, false);
      MoveHighlight(row);
    } else if (row != prevRow_) {
      // A blocked row asked for by the caller is replaced by the one highlighted before; 0 is let
      // through and means no highlight.
      if (boxOpen_ && choosable_ && row != 0 && Blocked(row)) row = prevRow_;
      MoveHighlight(row);
    }
  } else {
    Build(column, row);  // mode 1, 4, or any call before the bar exists
  }
  Poll(column, row, key, mode);
}

void MenuBar::Build(int& column, int& row) {
  if (built_) TearDown();  // building twice would save the bar itself as what lies under it
  barSaved_ = con_.SaveRegion(1, 1, 1, kColumns);
  DrawMenuBar(con_, *text_, scheme_.BarAttr);
  const Console::VideoInfo video = con_.VideoState();
  con_.MouseLimit(1, 1, video.rows, kColumns);
  scale_ = MouseRowScale(MouseScaleRule::MenuBar, video.rows, con_.DosVersion());
  built_ = true;
  Open(column, row, true, false);
  MoveHighlight(row);
}

void MenuBar::TearDown() {
  CloseBox();
  if (built_) con_.RestoreRegion(1, 1, 1, kColumns, barSaved_);
  barSaved_.clear();
  built_ = false;
  prevColumn_ = -1;
  prevRow_ = 0;
  titleLeft_ = titleRight_ = 0;
  pendingChoice_ = altSeen_ = altChoice_ = false;
}

// ---------------------------------------------------------------- the drop-down

void MenuBar::Measure(int column) {
  const auto c = static_cast<std::size_t>(column);
  items_ = width_ = 0;
  choosable_ = false;
  for (int r = 1; r <= kMenuRows; ++r) {
    const std::string& item = (*text_)[static_cast<std::size_t>(r)][c];
    // The first empty entry ends the list. A separator adds to the height but cannot be chosen, so
    // a box of separators and disabled items leaves choosable_ false.
    if (item.empty()) break;
    items_ = r;
    width_ = std::max(width_, Length(item));
    if (item != "-" && (*disabled_)[static_cast<std::size_t>(r)][c] == 0) choosable_ = true;
  }
  width_ = std::min(width_, kMaxItemWidth);
}

void MenuBar::Open(int column, int& row, bool rebuilding, bool resume) {
  const bool changed = column != prevColumn_;
  if (changed || rebuilding) {
    if (titleLeft_ != 0) con_.PaintRegion(1, titleLeft_, 1, titleRight_, scheme_.BarAttr);
    titleLeft_ = titleRight_ = 0;
  }
  prevColumn_ = column;
  const int start = MenuTitleStart(*text_, column);
  if (start - 1 <= kColumns) {
    titleLeft_ = std::max(start - 1, 1);
    titleRight_ = std::min(start + Length((*text_)[0][static_cast<std::size_t>(column)]), kColumns);
    con_.PaintRegion(1, titleLeft_, 1, titleRight_, TitleAttr());
  }

  Measure(column);
  // Blocked reads prevColumn_ and items_, so both must already describe the new column here.
  if (width_ > 0 && row != 0 && Blocked(row)) row = 0;
  if (row == 0 && choosable_) row = FirstChoosable();
  prevRow_ = 0;  // nothing of the box about to be drawn is highlighted yet
  if (width_ == 0) {
    CloseBox();
    return;
  }

  left_ = start - 1;
  // Shifted left so that the right edge lands on column 80: with width_ 20 and left_ 69 the sum is
  // 92, so left_ becomes 57 and boxRight 57 + 20 + 3 = 80.
  if (width_ + left_ + 3 >= kColumns) left_ = 77 - width_;
  const int boxRight = left_ + width_ + 3;
  // The saved area is larger than the frame, which ends at row items_ + 3: one more row and up to
  // two more columns take the shadow.
  const Area area{2, left_, items_ + 4, std::min(boxRight + 2, kColumns)};
  // On resume the caller has put back the screen as it was with this box open, so the
  // saved cells still hold what lies under it; a box of another size is saved afresh.
  if (!resume || !boxOpen_ || area != saved_) {
    CloseBox();
    boxSaved_ = con_.SaveRegion(area.top, area.left, area.bottom, area.right);
    saved_ = area;
    repainted_.fill(false);
  }

  const auto w = static_cast<std::size_t>(width_);
  const auto c = static_cast<std::size_t>(column);
  con_.MouseHide();
  con_.PrintAt(kTopLeft + std::string(w + 2, kDoubleLine) + kTopRight, 2, left_, scheme_.FrameAttr);
  for (int k = 1; k <= items_; ++k) {
    const std::string& item = (*text_)[static_cast<std::size_t>(k)][c];
    if (item == "-") {
      con_.PrintAt(kTeeLeft + std::string(w + 2, kSingleLine) + kTeeRight, k + 2, left_,
                   scheme_.FrameAttr);
      continue;
    }
    std::string shown = item.substr(0, w);
    shown.resize(w, ' ');
    const bool off = (*disabled_)[static_cast<std::size_t>(k)][c] != 0;
    // MoveHighlight leaves the blanks beside a text in TextAttr once the highlight has been there;
    // a redraw on resume has to give them the same colour.
    const int blank =
        repainted_[static_cast<std::size_t>(k)] ? scheme_.TextAttr : scheme_.FrameAttr;
    con_.PrintAt(std::string(1, kSide), k + 2, left_, scheme_.FrameAttr);
    con_.PrintAt(" ", k + 2, left_ + 1, blank);
    con_.PrintAt(shown, k + 2, left_ + 2, off ? scheme_.DisabledAttr : scheme_.TextAttr);
    con_.PrintAt(" ", k + 2, left_ + width_ + 2, blank);
    con_.PrintAt(std::string(1, kSide), k + 2, left_ + width_ + 3, scheme_.FrameAttr);
  }
  con_.PrintAt(kBottomLeft + std::string(w + 2, kSingleLine) + kBottomRight, items_ + 3, left_,
               scheme_.FrameAttr);
  con_.MouseShow();

  // The side shadow is two columns wide and drawn only when both fit: a box ending at 78 gets 79
  // and 80, one ending at 79 gets none.
  if (boxRight + 1 < kColumns)
    con_.PaintRegion(3, boxRight + 1, items_ + 4, boxRight + 2, ShadowAttr);
  con_.PaintRegion(items_ + 4, left_ + 2, items_ + 4, boxRight, ShadowAttr);
  boxOpen_ = true;
}

void MenuBar::CloseBox() {
  if (!boxOpen_) return;
  con_.RestoreRegion(saved_.top, saved_.left, saved_.bottom, saved_.right, boxSaved_);
  boxSaved_.clear();
  boxOpen_ = false;
}

// Item r stands on screen row r + 2, below the bar and the top frame line. A prevRow_ of 0 means
// nothing is highlighted, which is why Open resets it before drawing: otherwise a row number from
// the old box would be repainted in the new one.
void MenuBar::MoveHighlight(int row) {
  if (boxOpen_ && choosable_) {
    if (prevRow_ != 0) {
      con_.PaintRegion(prevRow_ + 2, left_ + 1, prevRow_ + 2, left_ + width_ + 2, scheme_.TextAttr);
      repainted_[static_cast<std::size_t>(prevRow_)] = true;
    }
    if (row != 0)
      con_.PaintRegion(row + 2, left_ + 1, row + 2, left_ + width_ + 2, scheme_.HighlightAttr);
  }
  prevRow_ = row;
  if (boxOpen_) con_.Locate(row + 2, left_ + 1, 0);
}

bool MenuBar::Blocked(int row) const {
  if (row < 1 || row > items_) return true;
  const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(prevColumn_);
  return (*text_)[r][c] == "-" || (*disabled_)[r][c] != 0;
}

int MenuBar::FirstChoosable() const {
  for (int r = 1; r <= items_; ++r)
    if (!Blocked(r)) return r;
  return 0;
}

int MenuBar::TitleAt(int screenColumn) const {
  for (int k = 0; k < TitleCount(); ++k) {
    const int start = MenuTitleStart(*text_, k);
    if (screenColumn >= start - 1 &&
        screenColumn <= start + Length((*text_)[0][static_cast<std::size_t>(k)]))
      return k;
  }
  return -1;
}

bool MenuBar::OnItem(int pointerRow, int pointerColumn) const {
  return boxOpen_ && pointerRow > 2 && pointerRow <= items_ + 2 && pointerColumn > left_ &&
         pointerColumn < left_ + width_ + 2;
}

// ---------------------------------------------------------------- one poll

void MenuBar::Poll(int& column, int& row, std::string& key, int& mode) {
  const bool alt = con_.AltKeyDown() != 0;
  if (alt) altSeen_ = true;
  if (!alt && altSeen_ && altChoice_) {
    // Alt was let go after Alt+letter found an item: that chooses it. No key is read, so
    // the poll neither waits for the next key nor swallows it.
    key = kEnterKey;
    altSeen_ = altChoice_ = false;
  } else {
    key = con_.InKey();
  }
  if (scheme_.MousePresent != 0) PollMouse(column, row, key);
  // A letter typed with Alt arrives as an extended key. SwitchByAlt turns it into a plain
  // character or empties it, so the size tests below must come after it.
  if (key.size() == 2 && alt) SwitchByAlt(column, row, key);

  if (key.size() == 1) {
    if (key == kEnterKey || key == kEscKey) {
      mode = kMenuChosen;
      return;
    }
    // A typed minus is kept out because it would match the first character of a separator.
    if (key != "-" && boxOpen_ && choosable_) SearchLetter(row, key, alt);
  } else if (key.size() == 2) {
    MoveByKey(column, row, static_cast<unsigned char>(key[1]));
  }
  mode = kMenuPoll;
}

void MenuBar::PollMouse(int& column, int& row, std::string& key) {
  int buttons = 0, count = 0, x = 0, y = 0;
  con_.MousePresses(1, buttons, count, x, y);
  // A press counted since the last call is handled at the place reported with it; only without one
  // is the present state read.
  if (count == 0) con_.MouseState(x, y, buttons);
  const MouseCell pointer = MouseCellOf(x, y, scale_);
  const int pointerRow = pointer.row, pointerColumn = pointer.column;
  const bool moved = pointerRow != lastPointerRow_ || pointerColumn != lastPointerColumn_;

  if (buttons == 1 && (count > 0 || moved)) {
    TrackPointer(column, row, pointerRow, pointerColumn);
  } else if ((buttons & 2) != 0) {
    // Esc is reported once per press: the loop waits for the release, so the next poll does not
    // see the same press again.
    key = kEscKey;
    while ((buttons & 2) != 0) con_.MouseState(x, y, buttons);
  } else if (buttons == 0 && pendingChoice_) {
    // The button went up somewhere the last sample did not see it held (a drag faster
    // than the polls): the pointer is followed there first, as a held button would be.
    if (moved) TrackPointer(column, row, pointerRow, pointerColumn);
    ReleasePointer(row, key, pointerRow, pointerColumn);
  }
  lastPointerRow_ = pointerRow;
  lastPointerColumn_ = pointerColumn;
}

void MenuBar::TrackPointer(int& column, int& row, int pointerRow, int pointerColumn) {
  if (OnItem(pointerRow, pointerColumn)) {
    if (Blocked(pointerRow - 2)) {
      row = prevRow_;
    } else {
      row = pointerRow - 2;
      pendingChoice_ = true;
    }
  } else if (pointerRow == 1) {
    const int title = TitleAt(pointerColumn);
    if (title >= 0 && title != column) {
      column = title;
      Open(column, row, false, false);
    }
    // Over the bar no item is highlighted, even if Open has just picked one.
    row = 0;
    pendingChoice_ = true;
  } else {
    row = 0;
    pendingChoice_ = true;
  }
  MoveHighlight(row);
}

// The place of the release decides. A highlighted item is chosen; on the bar the first choosable
// item is highlighted and the menu stays, or, if there is none, Enter is returned for the title
// itself; anywhere else gives Esc.
void MenuBar::ReleasePointer(int& row, std::string& key, int pointerRow, int pointerColumn) {
  pendingChoice_ = false;
  if (OnItem(pointerRow, pointerColumn) && row != 0) {
    key = kEnterKey;
  } else if (pointerRow == 1) {
    if (!boxOpen_ || !choosable_) {
      key = kEnterKey;
    } else {
      row = FirstChoosable();
      MoveHighlight(row);
    }
  } else {
    key = kEscKey;
  }
}

// Codes are 1-based positions in kAltKeys: 16 is Q, 30 is A, and 120 becomes 1, the digit 1. A
// letter that finds a title is used up by clearing key; any other character stays in key, and Poll
// goes on to search the items for it.
void MenuBar::SwitchByAlt(int& column, int& row, std::string& key) {
  int code = static_cast<unsigned char>(key[1]);
  if (code >= 120) code -= 119;
  key.clear();
  if (code >= 1 && code <= static_cast<int>(kAltKeys.size()))
    key = kAltKeys[static_cast<std::size_t>(code - 1)];
  if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') return;
  for (int k = 1; k <= kMenuColumns - 1; ++k) {
    const std::string& title = (*text_)[0][static_cast<std::size_t>(k)];
    if (title.empty() || title[0] != key[0]) continue;
    if (k != column) {
      column = k;
      row = 0;
      Open(column, row, false, false);
      MoveHighlight(row);
    }
    key.clear();
    return;
  }
}

// The search starts below the current row and wraps, looking at the current row last: with 4 items
// and row 3 the order is 4, 1, 2, 3, so repeating a letter steps through its matches. With Alt a
// match is also noted in altChoice_, and the choice falls when Alt is let go. Without a match row
// stays as it was.
void MenuBar::SearchLetter(int& row, std::string& key, bool alt) {
  const char letter = Upper(key[0]);
  key = std::string(1, letter);
  const auto c = static_cast<std::size_t>(prevColumn_);
  int r = row;
  for (int k = 0; k < items_; ++k) {
    r = r >= items_ ? 1 : r + 1;
    const std::string& item = (*text_)[static_cast<std::size_t>(r)][c];
    // Measure counted only entries that are not empty, so item[0] exists.
    if ((*disabled_)[static_cast<std::size_t>(r)][c] == 0 && item[0] == letter) {
      row = r;
      if (alt) altChoice_ = true;
      break;
    }
  }
  MoveHighlight(row);
}

// The loops over blocked rows end because choosable_ promises at least one row that is not
// blocked. Row 0 counts as above the first item, so Down goes to 1 and Up to the last item.
void MenuBar::MoveByKey(int& column, int& row, int code) {
  const bool box = boxOpen_ && choosable_;
  auto down = [&] { row = row >= items_ ? 1 : row + 1; };
  auto up = [&] { row = row <= 1 ? items_ : row - 1; };
  switch (code) {
    case Key::Up:
      if (box) do
          up();
        while (Blocked(row));
      break;
    case Key::Down:
      if (box) do
          down();
        while (Blocked(row));
      break;
    case Key::Home:
      if (box)
        for (row = 1; Blocked(row);) down();
      break;
    case Key::End:
      if (box)
        for (row = items_; Blocked(row);) up();
      break;
    case Key::Left:
    case Key::Right:
      column = code == Key::Left ? (column == 0 ? kMenuColumns : column - 1)
                                 : (column == kMenuColumns ? 0 : column + 1);
      // Row 0 makes Open pick the first choosable item of the new title.
      row = 0;
      Open(column, row, false, false);
      break;
    default:
      break;
  }
  MoveHighlight(row);
}

}  // namespace gs
