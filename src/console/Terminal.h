// The one interface through which the program reaches a device: the screen, the keyboard
// and mouse, the clock, the speaker, the printer and the user's shell. The terminal
// backend implements it over ncursesw, the headless backend for tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ScreenSize.h"

namespace gs {

inline constexpr int kRows = kScreenRows;
inline constexpr int kColumns = kScreenColumns;
inline constexpr int kCells = kScreenCells;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

// What the terminal is asked to show: the cells, the cursor, and where the mouse pointer
// is drawn (row 0 when it is not shown).
struct ScreenFrame {
  std::array<Cell, kCells> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  int cursorStart = 6;  // scan lines 0 (top) to 7 (bottom)
  int cursorStop = 7;
  int pointerRow = 0;
  int pointerColumn = 0;
};

struct InputEvent {
  enum class Type { Key, Mouse, Resize, Terminate };
  Type type = Type::Key;
  std::string key;   // Key: a PC key text (one character, or character 0 and a code)
  bool alt = false;  // Key: typed with Alt held
  int row = 0;       // Mouse: pointer cell, 1-based
  int column = 0;
  int buttons = 0;  // Mouse: buttons held after this event (bit 0 left, 1 right, 2 middle)
};

struct CalendarDate {
  int year = 1996;  // four digits
  int month = 1;
  int day = 1;
};

struct TimeOfDay {
  int hour = 0;  // 0..23
  int minute = 0;
  int second = 0;
};

// Result of handing a report to the printer sink.
enum class PrinterStatus { Ready, NotReady };

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Show the frame. Only what differs from the frame shown before is sent.
  virtual void Present(const ScreenFrame& frame) = 0;

  // Block until one input event arrives or the tick count reaches deadlineTick (when
  // given). Returns nothing when the deadline passed first.
  virtual std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadlineTick) = 0;

  // The next input event if one has already arrived, without waiting.
  virtual std::optional<InputEvent> PollInput() { return WaitInput(Ticks()); }

  // Sleep until the tick count reaches the tick; input stays queued meanwhile.
  virtual void SleepUntil(std::int64_t tick) = 0;

  // Ticks of 1/18.2 second since midnight.
  virtual std::int64_t Ticks() = 0;
  virtual CalendarDate Today() = 0;
  virtual TimeOfDay Now() = 0;

  // True when the terminal shows colours; false for a monochrome terminal.
  virtual bool HasColors() = 0;
  virtual bool HasMouse() = 0;

  // One sound of the speaker; the caller waits for its duration.
  virtual void Beep() = 0;

  // Append bytes to the printer sink; NotReady when it cannot be written.
  virtual PrinterStatus Print(const std::string& bytes) = 0;
  virtual PrinterStatus PrinterReady() = 0;
  // The user gave up a printout that the printer refused: what it was sent of the job so
  // far is dropped, not sent again with the next one.
  virtual void PrinterAbandon() {}

  // Hand the terminal to the user's interactive shell and take it back. False when the
  // shell could not be started.
  virtual bool RunShell() = 0;

  // Num Lock on: the numeric keypad types digits; off: it moves the cursor.
  virtual void SetNumLock(bool /*on*/) {}

  // The program ends leaving the last frame's rows from..to readable on the terminal
  // (used by the start-up error box).
  virtual void KeepRowsOnExit(int fromRow, int toRow) = 0;
};

}  // namespace gs
