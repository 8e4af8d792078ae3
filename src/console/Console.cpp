/*
 * Drawing methods change an in-memory grid of character and attribute cells, and Present passes a
 * copy to the terminal when it differs from the last one sent. Waits and delays refresh the clock
 * and present first, so earlier drawing is visible while the program pauses. Terminal events all
 * go through Handle, which queues keys, updates the mouse state, forgets the sent frame on a
 * resize or ends the program. The mouse pointer is never stored in the grid: Frame colours it into
 * the copy, so saving or reading cells does not pick it up.
 */
#include "console/Console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "console/MouseScale.h"

namespace gs {

namespace {

// The codes stay int until DrawBox narrows them with Byte, so a caller's style number can fill
// them directly.
struct FrameChars {
  int horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};

// The six characters of each frame style: horizontal, vertical and the four corners.
constexpr FrameChars kFrameStyles[] = {
    {196, 179, 218, 191, 192, 217},  // 1 single
    {205, 186, 201, 187, 200, 188},  // 2 double
    {205, 179, 213, 184, 212, 190},  // 3 double horizontal, single vertical
    {196, 186, 214, 183, 211, 189},  // 4 single horizontal, double vertical
};

FrameChars StyleChars(int style) {
  // A style outside 1 to 4 is itself the character code for all six positions: style 219 draws the
  // whole frame with character 219.
  if (style >= 1 && style <= 4) return kFrameStyles[style - 1];
  return {style, style, style, style, style, style};
}

// Keeps the low eight bits, so 256 becomes 0 and -1 becomes 255; RestoreRegion relies on this to
// split a word.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// The pointer shows the cell under it with its colours changed as MouseTextPointer asks.
std::uint8_t PointerAttr(std::uint8_t attr, int foreground, int background) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x0F;  // with the blink bit
  // -2 inverts the low three bits and drops the intensity bit, 0 and up sets a colour, and other
  // negative values keep the cell's own. With -2 for both, attribute 0x07 becomes 0x70 and 0x1F
  // becomes 0x60.
  if (foreground == -2) fg = (~fg) & 0x07;
  else if (foreground >= 0) fg = foreground & 0x0F;
  // Both of these branches clear the blink bit; it survives only when the background is left as it
  // was.
  if (background == -2) bg = (~bg) & 0x07;
  else if (background >= 0) bg = background & 0x07;
  return static_cast<std::uint8_t>((bg << 4) | fg);
}

constexpr std::int64_t kClickTicks = 2;  // about 125 ms for each note of the key click

}  // namespace

// Only a reference is kept, so the terminal must outlive the console.
Console::Console(Terminal& terminal) : term_(terminal) {}

// ---------------------------------------------------------------- text output

void Console::WriteText(int row, int column, const std::string& text, int attr) {
  // Works on copies of the position, so the cursor does not advance. Text running past the right
  // edge continues in column 1 of the next row: three characters from row 1, column 79 land in
  // columns 79 and 80, then in row 2, column 1.
  int r = row, c = column;
  for (unsigned char ch : text) {
    if (c > kColumns) {
      c = 1;
      ++r;
    }
    // Characters off the screen are skipped but still counted, so text starting left of column 1
    // shows its tail in the right place.
    if (OnScreen(r, c)) {
      Cell& cell = At(r, c);
      cell.ch = ch;
      if (attr != NoColor) cell.attr = Byte(attr);
    }
    ++c;
  }
}

void Console::PrintDirect(const std::string& text, int attr) {
  if (text.empty()) return;
  // Hide and show nest through a counter: a pointer the caller already hid at -1 goes to -2 and
  // back to -1, and so stays hidden.
  MouseHide();
  WriteText(cursorRow_, cursorColumn_, text, attr);
  MouseShow();
}

// Writes at the cursor like PrintDirect, but leaves the pointer's visibility counter alone.
void Console::PrintDirectRaw(const std::string& text, int attr) {
  WriteText(cursorRow_, cursorColumn_, text, attr);
}

void Console::PrintAt(const std::string& text, int row, int column, int attr) {
  WriteText(row, column, text, attr);
}

void Console::PrintListRows(const std::vector<std::string>& items, std::size_t first, int rows,
                            int firstChar, int width, int attr) {
  if (width <= 0) return;
  for (int k = 0; k < rows; ++k) {
    std::size_t index = first + static_cast<std::size_t>(k);
    std::string line;
    if (index < items.size()) {
      const std::string& item = items[index];
      // firstChar is 1-based and scrolls the list sideways: with firstChar 3 and width 4,
      // "ABCDEFG" shows "CDEF". The length test below matters because substr throws when it starts
      // past the end.
      std::size_t from = static_cast<std::size_t>(std::max(firstChar, 1) - 1);
      if (from < item.size()) line = item.substr(from, static_cast<std::size_t>(width));
    }
    // Padding to the full width wipes what an earlier, longer row left behind; rows past the end
    // of the list become blank in the same way.
    line.resize(static_cast<std::size_t>(width), ' ');
    WriteText(cursorRow_ + k, cursorColumn_, line, attr);
  }
}

// ---------------------------------------------------------------- regions and boxes

void Console::ClearRegion(int top, int left, int bottom, int right, int attr) {
  // The edges are cut to the screen before At is used, since At does no range check; reversed
  // edges clear nothing.
  for (int r = std::max(top, 1); r <= std::min(bottom, kRows); ++r)
    for (int c = std::max(left, 1); c <= std::min(right, kColumns); ++c) {
      Cell& cell = At(r, c);
      cell.ch = ' ';
      if (attr != NoColor) cell.attr = Byte(attr);
    }
}

// Changes colours under existing characters. Here attr is taken literally, so 255 is painted
// rather than read as NoColor.
void Console::PaintRegion(int top, int left, int bottom, int right, int attr) {
  MouseHide();
  for (int r = std::max(top, 1); r <= std::min(bottom, kRows); ++r)
    for (int c = std::max(left, 1); c <= std::min(right, kColumns); ++c) At(r, c).attr = Byte(attr);
  MouseShow();
}

RegionBuffer Console::SaveRegion(int top, int left, int bottom, int right) {
  RegionBuffer buffer;
  if (bottom < top || right < left) return buffer;
  MouseHide();
  buffer.reserve(static_cast<std::size_t>((bottom - top + 1) * (right - left + 1)));
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      // Cells off the screen are stored as blanks, so the buffer has one word for each cell of the
      // rectangle and RestoreRegion can walk it in step. An 'A' (65) with attribute 7 is stored as
      // 7 * 256 + 65 = 1857.
      Cell cell = OnScreen(r, c) ? At(r, c) : Cell{' ', 0};
      buffer.push_back(static_cast<std::uint16_t>(cell.ch | (cell.attr << 8)));
    }
  MouseShow();
  return buffer;
}

void Console::RestoreRegion(int top, int left, int bottom, int right, const RegionBuffer& buffer) {
  MouseHide();
  // k also advances over cells off the screen, so the rectangle must have the shape used in
  // SaveRegion. A short buffer leaves the remaining cells unchanged, and an empty one changes
  // nothing.
  std::size_t k = 0;
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c, ++k) {
      if (k >= buffer.size()) break;
      if (OnScreen(r, c)) At(r, c) = Cell{Byte(buffer[k]), Byte(buffer[k] >> 8)};
    }
  MouseShow();
}

void Console::ScrollRegionUp(int top, int left, int bottom, int right, int lines) {
  if (lines <= 0) return;
  top = std::max(top, 1);
  bottom = std::min(bottom, kRows);
  left = std::max(left, 1);
  right = std::min(right, kColumns);
  // Scrolling by more than the height counts as the full height, which keeps the blanking loop
  // inside the region.
  lines = std::min(lines, bottom - top + 1);
  // Going from the top down reads each source row before it is overwritten. For rows 5 to 10 and 2
  // lines, rows 5 to 8 take rows 7 to 10, then 9 and 10 are blanked.
  for (int r = top; r + lines <= bottom; ++r)
    for (int c = left; c <= right; ++c) At(r, c) = At(r + lines, c);
  // Only the characters are blanked; the vacated rows keep their attributes.
  for (int r = bottom - lines + 1; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) At(r, c).ch = ' ';
}

void Console::ReadScreenText(int row, int column, std::string& text) const {
  // The length of text on entry sets how many cells are read, with the same wrapping as WriteText;
  // positions off the screen read as spaces.
  int r = row, c = column;
  for (char& ch : text) {
    if (c > kColumns) {
      c = 1;
      ++r;
    }
    ch = OnScreen(r, c) ? static_cast<char>(At(r, c).ch) : ' ';
    ++c;
  }
}

void Console::DrawBox(int top, int left, int bottom, int right, int style, int attr) {
  const FrameChars f = StyleChars(style);
  // Each cell is clipped on its own, so a box partly off the screen still shows its visible part.
  // The interior is not touched.
  auto put = [&](int r, int c, int ch) {
    if (!OnScreen(r, c)) return;
    At(r, c).ch = Byte(ch);
    if (attr != NoColor) At(r, c).attr = Byte(attr);
  };
  put(top, left, f.topLeft);
  for (int c = left + 1; c < right; ++c) put(top, c, f.horizontal);
  put(top, right, f.topRight);
  for (int r = top + 1; r < bottom; ++r) {
    put(r, left, f.vertical);
    put(r, right, f.vertical);
  }
  put(bottom, left, f.bottomLeft);
  for (int c = left + 1; c < right; ++c) put(bottom, c, f.horizontal);
  put(bottom, right, f.bottomRight);
}

void Console::ShowImageCells(std::string_view cellBytes) {
  const std::size_t count = std::min<std::size_t>(cellBytes.size(), 2 * kCells);
  for (std::size_t k = 0; k < count; ++k) {
    // Two bytes share a cell: bytes 6 and 7 are the character and attribute of cell 3.
    Cell& cell = cells_[k / 2];
    auto b = static_cast<std::uint8_t>(cellBytes[k]);
    if (k % 2 == 0) cell.ch = b;
    else cell.attr = b;
  }
}

void Console::DoubleBox(int rows, int width, const ColorScheme& scheme) {
  // A row count of 0 or less closes the box. There is one saved area, so a box has to be closed
  // before the next is opened.
  if (rows <= 0) {
    if (!box_.open) return;
    RestoreRegion(box_.top, 1, box_.bottom + 1, kColumns, box_.saved);
    box_ = Box{};
    return;
  }
  const int top = cursorRow_;
  // The frame ends at row 22 at the latest, leaving room for the shadow row. From cursor row 5
  // with 3 rows, the frame spans rows 5 to 9 and the shadow is on row 10.
  const int bottom = std::min(top + rows + 1, 22);
  // Full-width rows are saved, shadow row included, so closing needs only top and bottom. This
  // must come before any drawing.
  box_.saved = SaveRegion(top, 1, bottom + 1, kColumns);
  // Centres the frame, which is width + 4 columns wide. For width 30 it spans columns 23 to 56,
  // the text has columns 25 to 54, and the side shadow takes 57 and 58.
  const int left = 40 - (width + 4) / 2;
  const int inner = std::max(width + 2, 0);
  const int attr = scheme.FrameAttr;
  auto line = [&](int row, int l, int fill, int r) {
    Locate(row, left);
    PrintDirect(std::string(1, static_cast<char>(l)) +
                    std::string(static_cast<std::size_t>(inner), static_cast<char>(fill)) +
                    std::string(1, static_cast<char>(r)),
                attr);
  };
  line(top, 201, 205, 187);
  for (int r = top + 1; r <= bottom - 1; ++r) line(r, 186, ' ', 186);
  line(bottom, 200, 205, 188);
  // The shadow starts one row down and two columns in, and recolours what is there without erasing
  // characters.
  PaintRegion(top + 1, left + width + 4, bottom, left + width + 5, ShadowAttr);
  PaintRegion(bottom + 1, left + 2, bottom + 1, left + width + 5, ShadowAttr);
  box_.open = true;
  box_.top = top;
  box_.bottom = bottom;
  Locate(top + 1, left + 2);
}

// ---------------------------------------------------------------- cursor and queries

void Console::Locate(std::optional<int> row, std::optional<int> column, std::optional<int> visible,
                     std::optional<int> start, std::optional<int> stop) {
  // An omitted argument leaves its setting alone. Row and column are stored unchecked because the
  // output methods clip; the cursor shape is held to 0 to 7.
  if (row) cursorRow_ = *row;
  if (column) cursorColumn_ = *column;
  if (visible) cursorVisible_ = *visible != 0;
  if (start) cursorStart_ = std::clamp(*start, 0, 7);
  if (stop) cursorStop_ = std::clamp(*stop, 0, 7);
}

int Console::ScreenChar(int row, int column) const {
  return OnScreen(row, column) ? At(row, column).ch : 0;
}

int Console::ScreenAttr(int row, int column) const {
  return OnScreen(row, column) ? At(row, column).attr : 0;
}

void Console::ClearScreen() {
  for (Cell& cell : cells_) cell = Cell{' ', 7};
  Locate(1, 1);
}

int Console::VideoAdapter() {
  // The terminal is asked once and the answer kept, so later calls agree with the first.
  if (!adapter_) adapter_ = term_.HasColors() ? 7 : 1;
  return *adapter_;
}

Console::VideoInfo Console::VideoState() {
  bool colour = VideoAdapter() != 1;
  return {colour ? 3 : 7, 0, 4096, kRows, kColumns};
}

// ---------------------------------------------------------------- keyboard

std::string Console::InKey() {
  if (keys_.empty()) {
    // Handles at most one event. A mouse event or a passed deadline also returns an empty string,
    // so callers must be ready to ask again.
    WaitForEvent(NextDeadline());
    // A key typed with Alt stays queued for the next poll, so that AltKeyDown reports the
    // Alt key as held before the key itself is read.
    if (keys_.empty() || keys_.front().alt) return {};
  }
  std::string key = keys_.front().text;
  keys_.pop_front();
  return key;
}

std::string Console::InKeyNoWait() {
  // The terminal is polled only when no key is queued, and for a single event. Alt keys are
  // returned at once, unlike in InKey.
  if (keys_.empty()) {
    Present();
    if (std::optional<InputEvent> event = term_.PollInput()) Handle(*event);
  }
  if (keys_.empty()) return {};
  std::string key = keys_.front().text;
  keys_.pop_front();
  return key;
}

// Tells whether the next queued key was typed with Alt, not whether Alt is down at this moment.
int Console::AltKeyDown() const { return !keys_.empty() && keys_.front().alt ? -1 : 0; }

void Console::TakeInput() {
  Present();
  while (std::optional<InputEvent> event = term_.PollInput()) Handle(*event);
}

void Console::WaitForEvent(std::optional<std::int64_t> deadline) {
  // The clock is refreshed before Present so that the frame shown during the wait carries the
  // current time.
  RefreshClock();
  Present();
  std::optional<InputEvent> event = term_.WaitInput(deadline);
  if (event) Handle(*event);
  RefreshClock();
}

std::optional<std::int64_t> Console::NextDeadline() {
  std::optional<std::int64_t> deadline;
  auto sooner = [&](std::int64_t t) { deadline = deadline ? std::min(*deadline, t) : t; };
  const std::int64_t now = term_.Ticks();
  if (clock_.on) {
    // The tick at which the time of day shows the next second.
    const std::int64_t second = (now * 10) / 182;
    // Adding 9 rounds the division up to the first tick of the next second. At tick 100 the second
    // is 5, and (6 * 182 + 9) / 10 gives 110; tick 109 would still be in second 5.
    sooner(((second + 1) * 182 + 9) / 10);
  }
  if (mouse_.buttons != 0) sooner(now + 1);  // a held button repeats
  return deadline;
}

void Console::Handle(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::Key:
      // Keys arriving while 64 are waiting are dropped.
      if (keys_.size() < 64) keys_.push_back({event.key, event.alt});
      break;
    case InputEvent::Type::Mouse: {
      if (!mouse_.present) break;
      // Turns 1-based cells into pixels, so column 10 becomes 72, then holds the pointer inside
      // the MouseLimit area.
      int x = std::clamp(8 * (event.column - 1), mouse_.minX, mouse_.maxX);
      int y = std::clamp(8 * (event.row - 1), mouse_.minY, mouse_.maxY);
      mouse_.x = x;
      mouse_.y = y;
      // Keeps only buttons that just went down: with 1 held and 3 reported, the result is 2, so a
      // held button is not counted again.
      int pressed = event.buttons & ~mouse_.buttons;
      for (int b = 0; b < 3; ++b)
        if (pressed & (1 << b)) {
          ++mouse_.presses[static_cast<std::size_t>(b)];
          mouse_.pressX[static_cast<std::size_t>(b)] = x;
          mouse_.pressY[static_cast<std::size_t>(b)] = y;
        }
      mouse_.unseen |= pressed & 7;
      mouse_.buttons = event.buttons & 7;
      break;
    }
    case InputEvent::Type::Resize:
      // Makes the next Present send the screen even if no cell has changed.
      presented_.reset();
      break;
    case InputEvent::Type::Terminate:
      // ExitProgram does not return; the throw below ends the program when no hot keys were set.
      if (hotKeys_) hotKeys_->ExitProgram();
      throw ProgramExit{1};
  }
}

// ---------------------------------------------------------------- mouse

int Console::MouseReset() {
  // Also hides the pointer, restores full-screen limits and clears the press counts, so MouseShow
  // is needed before it appears.
  mouse_ = Mouse{};
  mouse_.present = term_.HasMouse();
  return mouse_.present ? -1 : 0;
}

void Console::MouseShow() {
  // The counter stops at 0, the one value at which the pointer is shown; after two hides, two
  // shows are needed.
  if (mouse_.present && mouse_.visibility < 0) ++mouse_.visibility;
}

void Console::MouseHide() {
  if (mouse_.present) --mouse_.visibility;
}

void Console::MouseState(int& x, int& y, int& buttons) {
  if (!mouse_.present) {
    x = y = buttons = 0;
    return;
  }
  // Loops that wait for a button to be let go sample the state over and over: while a
  // button is held, each sample waits for the next event or tick.
  if (mouse_.buttons != 0) WaitForEvent(NextDeadline());
  x = mouse_.x;
  y = mouse_.y;
  // A press is reported held at least once, even when its release arrived during that
  // wait (a quick click, or press and release delivered together by the terminal).
  buttons = mouse_.buttons | mouse_.unseen;
  // Clearing it here lets a quick click be reported as down once, and as up on the next call.
  mouse_.unseen = 0;
}

void Console::MousePresses(int button, int& buttons, int& count, int& x, int& y) {
  buttons = count = x = y = 0;
  if (!mouse_.present) return;
  buttons = mouse_.buttons;
  if (button < 1 || button > 3) return;
  auto b = static_cast<std::size_t>(button - 1);
  // Reading takes the count and sets it back to zero, while the position of the last press stays
  // available.
  count = mouse_.presses[b];
  x = mouse_.pressX[b];
  y = mouse_.pressY[b];
  mouse_.presses[b] = 0;
  if (count > 0) mouse_.unseen &= ~(1 << (button - 1));  // the caller saw the press
}

void Console::MouseMoveTo(int x, int y) {
  if (!mouse_.present) return;
  mouse_.x = std::clamp(x, mouse_.minX, mouse_.maxX);
  mouse_.y = std::clamp(y, mouse_.minY, mouse_.maxY);
}

void Console::MouseLimit(int top, int left, int bottom, int right) {
  if (!mouse_.present) return;
  // The limits are given in cells and must be in order, because std::clamp needs its lower bound
  // not to exceed the upper.
  mouse_.minX = 8 * (left - 1);
  mouse_.maxX = 8 * (right - 1);
  mouse_.minY = 8 * (top - 1);
  mouse_.maxY = 8 * (bottom - 1);
  // Pulls a pointer that is now outside the limits back in at once.
  MouseMoveTo(mouse_.x, mouse_.y);
}

void Console::MouseTextPointer(int foreground, int background) {
  if (!mouse_.present) return;
  mouse_.pointerForeground = foreground;
  mouse_.pointerBackground = background;
}

int Console::MouseStateSize() const { return mouse_.present ? static_cast<int>(sizeof(Mouse)) : 0; }

int Console::MouseSaveState(std::string& buffer) const {
  if (!mouse_.present || buffer.size() < sizeof(Mouse)) return -1;
  // A raw byte copy works because Mouse holds only plain numbers, flags and arrays of them; a
  // string or other owning member would break it.
  std::memcpy(buffer.data(), &mouse_, sizeof(Mouse));
  return 0;
}

int Console::MouseRestoreState(const std::string& buffer) {
  if (!mouse_.present || buffer.size() < sizeof(Mouse)) return -1;
  std::memcpy(&mouse_, buffer.data(), sizeof(Mouse));
  mouse_.present = true;
  return 0;
}

// ---------------------------------------------------------------- sound and time

void Console::Tone(int frequency, int ticks) {
  // Lower frequencies return without sound or delay; above that, the pitch makes no difference to
  // the bell.
  if (frequency < 37) return;
  term_.Beep();
  DelayTicks(ticks);
}

void Console::SoundEffect(int effect) {
  // Every effect costs one tick, even a silent one; effect 6 takes five in all.
  DelayTicks(1);
  if (effect != 6) return;
  // The error warble: 659, 523, 659 and 523 Hz, one tick each, sounded as one bell.
  term_.Beep();
  DelayTicks(4);
}

void Console::KeyClick() {
  term_.Beep();
  DelayTicks(2 * kClickTicks);
}

void Console::DelayTicks(int ticks) {
  // Zero or less returns without presenting. Input arriving during the sleep is not handled here.
  if (ticks <= 0) return;
  RefreshClock();
  Present();
  term_.SleepUntil(term_.Ticks() + ticks);
}

std::int32_t Console::TickCount() {
  // Starts again from 0 after a day's worth of ticks, so a later reading can be the smaller one.
  return static_cast<std::int32_t>(term_.Ticks() % kTicksPerDay);
}

std::string Console::ClockText(const TimeOfDay& t) {
  // Hour 0 becomes 12 am, 12 stays 12 pm and 13 becomes 01 pm.
  int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour12 % 100, t.minute % 100,
                t.second % 100, t.hour < 12 ? "am" : "pm");
  return text;
}

void Console::ShowClock(int row, int column, int attr, int on) {
  if (on == 0) {
    clock_.on = false;
    return;
  }
  // The empty shown text forces the first RefreshClock to draw.
  clock_ = Clock{true, row, column, attr, {}};
  RefreshClock();
}

void Console::RefreshClock() {
  if (!clock_.on) return;
  std::string text = ClockText(term_.Now());
  // Writes only when the text changes, so a clock overwritten by other output comes back with the
  // next second.
  if (text == clock_.shown) return;
  clock_.shown = text;
  WriteText(clock_.row, clock_.column, text, clock_.attr);
}

// ---------------------------------------------------------------- presenting

ScreenFrame Console::Frame() const {
  ScreenFrame frame;
  frame.cells = cells_;
  frame.cursorRow = cursorRow_;
  frame.cursorColumn = cursorColumn_;
  frame.cursorVisible = cursorVisible_;
  frame.cursorStart = cursorStart_;
  frame.cursorStop = cursorStop_;
  if (MousePointerShown()) {
    const auto [row, column] = MouseCellOf(mouse_.x, mouse_.y);
    if (OnScreen(row, column)) {
      frame.pointerRow = row;
      frame.pointerColumn = column;
      Cell& cell = frame.cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
      cell.attr = PointerAttr(cell.attr, mouse_.pointerForeground, mouse_.pointerBackground);
    }
  }
  return frame;
}

void Console::Present() {
  ScreenFrame frame = Frame();
  // Pointer moves are noticed through the attributes they change in cells; the pointer position
  // itself is not compared.
  if (presented_ && presented_->cells == frame.cells && presented_->cursorRow == frame.cursorRow &&
      presented_->cursorColumn == frame.cursorColumn &&
      presented_->cursorVisible == frame.cursorVisible &&
      presented_->cursorStart == frame.cursorStart && presented_->cursorStop == frame.cursorStop)
    return;
  term_.Present(frame);
  presented_ = frame;
}

}  // namespace gs
