// A terminal without a device, for tests: input comes from a script, the clock is virtual
// and advances one tick on every wait that finds no input, the date is fixed, and what
// would be shown, rung or printed is kept for inspection. When the script runs dry the
// next wait throws ScriptEnded, so that no test can hang.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "console/Terminal.h"

namespace gs {

struct ScriptEnded {};

class HeadlessTerminal : public Terminal {
 public:
  HeadlessTerminal();

  // Script building; each call appends to the input script.
  HeadlessTerminal& Type(const std::string& keys);   // one key per character
  HeadlessTerminal& Press(const std::string& key);   // one key text as InKey gives it
  HeadlessTerminal& Extended(int code);              // character 0 and the code
  HeadlessTerminal& Alt(char keyOnKeyboard);         // Alt with a letter or digit
  HeadlessTerminal& MouseMove(int row, int column);  // buttons stay as they are
  HeadlessTerminal& MouseDown(int row, int column, int button = 1);
  HeadlessTerminal& MouseUp(int row, int column, int button = 1);
  HeadlessTerminal& Idle(int waits);  // waits that find no input
  HeadlessTerminal& Terminate();      // as on SIGTERM
  bool ScriptEmpty() const { return script_.empty(); }

  // Environment.
  void SetDate(CalendarDate date) { date_ = date; }
  void SetTime(TimeOfDay time);
  void SetColors(bool colors) { colors_ = colors; }
  void SetMouse(bool mouse) { mouse_ = mouse; }
  void SetPrinterReady(bool ready) { printerReady_ = ready; }
  void SetShellWorks(bool works) { shellWorks_ = works; }

  // What happened.
  const ScreenFrame& LastFrame() const { return last_; }
  int PresentCount() const { return presents_; }
  int BeepCount() const { return beeps_; }
  int ShellRuns() const { return shellRuns_; }
  const std::string& Printed() const { return printed_; }
  std::pair<int, int> KeptRows() const { return kept_; }
  std::int64_t CurrentTick() const { return ticks_; }

  // Terminal.
  void Present(const ScreenFrame& frame) override;
  std::optional<InputEvent> WaitInput(std::optional<std::int64_t> deadlineTick) override;
  // The next scripted event unless the script is empty or an idle wait comes first: a key
  // scripted straight after the last one counts as typed ahead.
  std::optional<InputEvent> PollInput() override;
  void SleepUntil(std::int64_t tick) override;
  std::int64_t Ticks() override { return ticks_; }
  CalendarDate Today() override { return date_; }
  TimeOfDay Now() override;
  bool HasColors() override { return colors_; }
  bool HasMouse() override { return mouse_; }
  void Beep() override { ++beeps_; }
  PrinterStatus Print(const std::string& bytes) override;
  PrinterStatus PrinterReady() override {
    return printerReady_ ? PrinterStatus::Ready : PrinterStatus::NotReady;
  }
  bool RunShell() override;
  void KeepRowsOnExit(int fromRow, int toRow) override { kept_ = {fromRow, toRow}; }

 private:
  struct Step {
    std::optional<InputEvent> event;  // none: an idle wait
  };
  std::deque<Step> script_;
  int heldButtons_ = 0;
  std::int64_t ticks_;
  CalendarDate date_{1996, 9, 6};
  bool colors_ = true, mouse_ = true, printerReady_ = true, shellWorks_ = true;
  ScreenFrame last_{};
  int presents_ = 0, beeps_ = 0, shellRuns_ = 0;
  std::string printed_;
  std::pair<int, int> kept_{0, 0};
};

// The PC extended code of Alt with a key of the keyboard (letters and digits); 0 if none.
int AltCode(char keyOnKeyboard);

}  // namespace gs
