// The terminal backend: the console's screen, keyboard, mouse, clock, bell, printer and
// shell on a real terminal through ncursesw.
//
// The screen is drawn in the terminal's alternate screen from its top-left corner; a
// terminal smaller than 80 x 25 shows a notice until it is made big enough, and there F10
// or Ctrl+C make WaitInput report Terminate (all other input is ignored).
// Characters are shown as their Unicode glyphs under a UTF-8 locale (taken from the
// environment), else with the terminal's line-drawing set and ASCII stand-ins. The
// terminal is put back as it was when the object is destroyed, on a crash signal, and on
// SIGTERM, SIGHUP or SIGINT (which also make WaitInput report Terminate, so that the program
// ends through its exit sequence). Only one CursesTerminal may exist at a time.
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/Terminal.h"
#include "platform/CursesSignals.h"
#include "platform/CursesStyle.h"
#include "platform/KeyDecoder.h"
#include "platform/PrinterSink.h"
#include "platform/ScreenWriter.h"
#include "platform/WallClock.h"

struct screen;  // the terminal library's SCREEN

namespace gs {

struct CursesOptions {
  // Where PRINTER.TXT is appended to.
  std::filesystem::path workDir = ".";
  // The printer command; when not given, the environment variable GRIDSAGE_PRINTER
  // (unset or empty: the file).
  std::optional<std::string> printerCommand;
  // The terminal: its input and output streams and its type (empty: $TERM).
  std::FILE* input = stdin;
  std::FILE* output = stdout;
  std::string terminalType;
  // How long an Esc waits for the rest of a key's escape sequence, in milliseconds.
  int escDelayMs = 25;
  // Whether a terminal that has colours shows them; when not given, not if the environment
  // variable NO_COLOR is set and not empty (the common convention for turning colour off).
  std::optional<bool> colours;
};

class CursesTerminal final : public Terminal {
 public:
  // The terminal on standard input and output, of type $TERM; printed reports go to
  // PRINTER.TXT in workDir or to $GRIDSAGE_PRINTER. Throws std::runtime_error when the
  // terminal cannot be used (an unknown type, an input that is not a terminal).
  explicit CursesTerminal(std::filesystem::path workDir);
  explicit CursesTerminal(CursesOptions options = {});
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void Present(const ScreenFrame& frame) override;
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadlineTick) override;
  void SleepUntil(std::int64_t tick) override;
  std::int64_t Ticks() override;
  CalendarDate Today() override;
  TimeOfDay Now() override;
  bool HasColors() override { return depth_ != ColorDepth::Mono; }
  bool HasMouse() override { return mouse_; }
  void Beep() override;
  PrinterStatus Print(const std::string& bytes) override;
  PrinterStatus PrinterReady() override;
  void PrinterAbandon() override { printer_.Abandon(); }
  bool RunShell() override;
  void KeepRowsOnExit(int fromRow, int toRow) override;
  void SetNumLock(bool on) override;

  bool Utf8() const { return utf8_; }

 private:
  void StartScreen();
  void EnableMouse();
  void DisableMouseMotion();
  std::string RestoreSequence() const;
  void HandOver();        // before the library writes to the terminal again
  void LeaveScreen();     // the terminal as it was, for another program or a stop
  void TakeScreenBack();  // and the program's screen again afterwards
  void Suspend();
  void UpdateSize();
  void Repaint();
  void Draw(const ScreenFrame& frame);
  Glyph GlyphOf(std::uint8_t ch) const;
  void MakeWriter();
  void DrawNotice();
  bool ReadInput();  // false when the terminal is gone
  void DecodeUnits(std::vector<KeyUnit>& units);
  void ReadMouse();
  void PushMouse(int row, int column);
  std::string RowsAsText(const ScreenFrame& frame, int fromRow, int toRow, bool colors) const;
  std::int64_t SteadyNanos() const;
  bool Ending() const { return signals_.TerminateRequested() || lost_ || quitRequested_; }

  CursesOptions options_;
  int inFd_;
  int outFd_;
  termios originalMode_{};
  bool haveOriginalMode_ = false;
  TerminalSignals signals_;
  screen* screen_ = nullptr;
  bool utf8_ = false;
  ColorDepth depth_ = ColorDepth::Mono;
  bool mouse_ = false;
  bool mouseMotion_ = false;
  bool numLock_ = false;
  int rows_ = kRows;
  int columns_ = kColumns;
  bool tooSmall_ = false;
  bool lost_ = false;
  bool quitRequested_ = false;  // F10 or Ctrl+C on the notice of a too small terminal
  int emptyReads_ = 0;

  ScreenFrame latest_{};  // the last frame the program presented
  bool haveLatest_ = false;
  std::optional<ScreenWriter> writer_;  // all output but the library's clearing
  // By character and by attribute: the first one that looks the same.
  std::array<std::uint8_t, 256> sameGlyph_{};
  std::array<std::uint8_t, 256> sameLook_{};

  std::deque<InputEvent> pending_;
  int mouseButtons_ = 0;
  std::optional<std::pair<int, int>> keepRows_;

  TickClock clock_;
  PrinterSink printer_;
};

}  // namespace gs
