// The 80x25 text screen with its cursor, the keyboard queue, the mouse, the speaker and
// the clock, all with 1-based coordinates. Output changes cells only; the screen is
// handed to the terminal when the program is about to wait.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/ColorScheme.h"
#include "console/HotKeys.h"
#include "console/Keys.h"
#include "console/Terminal.h"

namespace gs {

using RegionBuffer = std::vector<std::uint16_t>;  // a cell per word: character low, attribute high

inline constexpr int NoColor = 255;                    // attribute: write characters only
inline constexpr std::int64_t kTicksPerDay = 1572480;  // 18.2 ticks a second

class Console {
 public:
  explicit Console(Terminal& terminal);

  Terminal& terminal() { return term_; }
  void SetHotKeys(HotKeys* hotKeys) { hotKeys_ = hotKeys; }
  HotKeys* hotKeys() const { return hotKeys_; }

  // Text output.
  void PrintDirect(const std::string& text, int attr);
  void PrintDirectRaw(const std::string& text, int attr);
  void PrintAt(const std::string& text, int row, int column, int attr);
  void PrintListRows(const std::vector<std::string>& items, std::size_t first, int rows,
                     int firstChar, int width, int attr);

  // Regions and boxes.
  void ClearRegion(int top, int left, int bottom, int right, int attr);
  void PaintRegion(int top, int left, int bottom, int right, int attr);
  RegionBuffer SaveRegion(int top, int left, int bottom, int right);
  void RestoreRegion(int top, int left, int bottom, int right, const RegionBuffer& buffer);
  void ScrollRegionUp(int top, int left, int bottom, int right, int lines);
  void ReadScreenText(int row, int column, std::string& text) const;
  void DrawBox(int top, int left, int bottom, int right, int style, int attr);
  // Character and attribute bytes in turn, into the cells from the top-left on; an odd
  // last byte sets a character alone, bytes past the last cell are not shown.
  void ShowImageCells(std::string_view cellBytes);
  void DoubleBox(int rows, int width, const ColorScheme& scheme);
  bool BoxOpen() const { return box_.open; }

  // Cursor and screen queries.
  void Locate(std::optional<int> row, std::optional<int> column = {},
              std::optional<int> visible = {}, std::optional<int> start = {},
              std::optional<int> stop = {});
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  bool CursorVisible() const { return cursorVisible_; }
  int CursorStart() const { return cursorStart_; }
  int CursorStop() const { return cursorStop_; }
  int ScreenChar(int row, int column) const;
  int ScreenAttr(int row, int column) const;
  void ClearScreen();
  int VideoAdapter();
  struct VideoInfo {
    int mode, page, pageBytes, rows, columns;
  };
  VideoInfo VideoState();
  int DosVersion() const { return 500; }

  // Keyboard.
  std::string InKey();
  // A key that was already typed, or the empty string; never waits.
  std::string InKeyNoWait();
  int AltKeyDown() const;
  void FlushKeyboard() { keys_.clear(); }
  void NumLockOn() { SetNumLock(true); }
  void NumLockOff() { SetNumLock(false); }
  bool NumLock() const { return numLock_; }

  // Mouse, in virtual pixels of 8 per cell.
  int MouseReset();
  void MouseShow();
  void MouseHide();
  void MouseState(int& x, int& y, int& buttons);
  void MousePresses(int button, int& buttons, int& count, int& x, int& y);
  void MouseMoveTo(int x, int y);
  void MouseLimit(int top, int left, int bottom, int right);
  void MouseTextPointer(int foreground, int background);
  int MouseStateSize() const;
  int MouseSaveState(std::string& buffer) const;
  int MouseRestoreState(const std::string& buffer);
  int MouseVisibility() const { return mouse_.visibility; }
  bool MousePointerShown() const { return mouse_.present && mouse_.visibility == 0; }

  // Sound and time.
  void Tone(int frequency, int ticks);
  void SoundEffect(int effect);
  void KeyClick();
  void DelayTicks(int ticks);
  std::int32_t TickCount();
  void ShowClock(int row, int column, int attr, int on);
  static std::string ClockText(const TimeOfDay& t);

  // Printer sink.
  PrinterStatus PrinterWrite(const std::string& bytes) { return term_.Print(bytes); }
  PrinterStatus PrinterCheck() { return term_.PrinterReady(); }
  void PrinterAbandon() { term_.PrinterAbandon(); }

  // Hands the screen to the terminal now (it happens by itself before every wait).
  void Present();
  // Shows the screen and takes the input that has arrived, without waiting, for work that
  // takes long: keys stay queued, and a request to end the program ends it.
  void TakeInput();
  // The cells as the program wrote them (the mouse pointer not drawn in).
  const std::array<Cell, kCells>& cells() const { return cells_; }

 private:
  void WriteText(int row, int column, const std::string& text, int attr);
  void SetNumLock(bool on) {
    numLock_ = on;
    term_.SetNumLock(on);
  }
  Cell& At(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
  }
  const Cell& At(int row, int column) const {
    return cells_[static_cast<std::size_t>((row - 1) * kColumns + column - 1)];
  }
  static bool OnScreen(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  void WaitForEvent(std::optional<std::int64_t> deadline);
  void Handle(const InputEvent& event);
  std::optional<std::int64_t> NextDeadline();
  void RefreshClock();
  ScreenFrame Frame() const;

  Terminal& term_;
  HotKeys* hotKeys_ = nullptr;
  std::array<Cell, kCells> cells_{};
  int cursorRow_ = 1, cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int cursorStart_ = 6, cursorStop_ = 7;
  std::optional<int> adapter_;

  struct QueuedKey {
    std::string text;
    bool alt = false;
  };
  std::deque<QueuedKey> keys_;
  bool numLock_ = false;

  struct Mouse {
    bool present = false;
    int visibility = -1;
    int x = 0, y = 0, buttons = 0;
    int minX = 0, minY = 0, maxX = 8 * (kColumns - 1), maxY = 8 * (kRows - 1);
    int pointerForeground = -2, pointerBackground = -2;
    std::array<int, 3> presses{};
    std::array<int, 3> pressX{}, pressY{};
    int unseen = 0;  // buttons that went down since the last sample of the state
  } mouse_;

  struct Box {
    bool open = false;
    int top = 0, bottom = 0;
    RegionBuffer saved;
  } box_;

  struct Clock {
    bool on = false;
    int row = 0, column = 0, attr = 0;
    std::string shown;
  } clock_;

  std::optional<ScreenFrame> presented_;
};

}  // namespace gs
