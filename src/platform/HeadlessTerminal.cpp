/*
 * Builder calls append steps to one queue and return the object so that they chain; WaitInput and
 * PollInput take the steps from its front. A single tick counter, at 18.2 ticks a second, also
 * yields the time of day, so idle waits, SleepUntil and SetTime all move both. Nothing here blocks
 * or reads a real clock.
 */
#include "platform/HeadlessTerminal.h"

#include <cctype>
#include <cstring>

namespace gs {

namespace {
constexpr std::int64_t kNoon = 12LL * 3600 * 182 / 10;
}

int AltCode(char keyOnKeyboard) {
  static const char* const rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  static const int firstCode[] = {16, 30, 44};
  char k = static_cast<char>(std::toupper(static_cast<unsigned char>(keyOnKeyboard)));
  // The test of k is needed because strchr also finds the terminating zero. 'S' is at offset 1 of
  // the second row, so it gives 30 + 1 = 31.
  for (int r = 0; r < 3; ++r)
    if (const char* p = std::strchr(rows[r], k); p && k)
      return firstCode[r] + static_cast<int>(p - rows[r]);
  if (k >= '1' && k <= '9') return 120 + (k - '1');
  if (k == '0') return 129;
  return 0;
}

HeadlessTerminal::HeadlessTerminal() : ticks_(kNoon) {}

HeadlessTerminal& HeadlessTerminal::Press(const std::string& key) {
  InputEvent e;
  e.key = key;
  script_.push_back({e});
  return *this;
}

HeadlessTerminal& HeadlessTerminal::Type(const std::string& keys) {
  for (char c : keys) Press(std::string(1, c));
  return *this;
}

// The zero is built by count because a "\0" literal would convert to an empty string.
HeadlessTerminal& HeadlessTerminal::Extended(int code) {
  return Press(std::string(1, '\0') + static_cast<char>(code));
}

HeadlessTerminal& HeadlessTerminal::Alt(char keyOnKeyboard) {
  InputEvent e;
  e.key = std::string(1, '\0') + static_cast<char>(AltCode(keyOnKeyboard));
  e.alt = true;
  script_.push_back({e});
  return *this;
}

HeadlessTerminal& HeadlessTerminal::MouseMove(int row, int column) {
  InputEvent e;
  e.type = InputEvent::Type::Mouse;
  e.row = row;
  e.column = column;
  e.buttons = heldButtons_;
  script_.push_back({e});
  return *this;
}

HeadlessTerminal& HeadlessTerminal::MouseDown(int row, int column, int button) {
  // Buttons count from 1: button 2 sets bit 1, value 2. The mask changes while the script is
  // built, so each event holds the buttons as of its place in the script.
  heldButtons_ |= 1 << (button - 1);
  return MouseMove(row, column);
}

HeadlessTerminal& HeadlessTerminal::MouseUp(int row, int column, int button) {
  heldButtons_ &= ~(1 << (button - 1));
  return MouseMove(row, column);
}

HeadlessTerminal& HeadlessTerminal::Idle(int waits) {
  for (int k = 0; k < waits; ++k) script_.push_back({std::nullopt});
  return *this;
}

HeadlessTerminal& HeadlessTerminal::Terminate() {
  InputEvent e;
  e.type = InputEvent::Type::Terminate;
  script_.push_back({e});
  return *this;
}

// Adding 9 rounds up: second 1 becomes tick 19, which Now reads as 1, while tick 18 would still
// read as 0.
void HeadlessTerminal::SetTime(TimeOfDay time) {
  // The first tick of that second.
  ticks_ =
      ((static_cast<std::int64_t>(time.hour) * 3600 + time.minute * 60 + time.second) * 182 + 9) /
      10;
}

TimeOfDay HeadlessTerminal::Now() {
  std::int64_t seconds = (ticks_ * 10 / 182) % 86400;
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

void HeadlessTerminal::Present(const ScreenFrame& frame) {
  last_ = frame;
  ++presents_;
}

std::optional<InputEvent> HeadlessTerminal::WaitInput(std::optional<std::int64_t>) {
  if (script_.empty()) throw ScriptEnded{};
  Step step = script_.front();
  script_.pop_front();
  // The deadline is ignored; an idle step passes one tick whatever it is.
  if (!step.event) ++ticks_;
  return step.event;
}

std::optional<InputEvent> HeadlessTerminal::PollInput() {
  // An idle step stays queued for WaitInput, so polling never moves the clock.
  if (script_.empty() || !script_.front().event) return std::nullopt;
  InputEvent event = *script_.front().event;
  script_.pop_front();
  return event;
}

void HeadlessTerminal::SleepUntil(std::int64_t tick) {
  // A tick already past leaves the clock alone.
  if (tick > ticks_) ticks_ = tick;
}

PrinterStatus HeadlessTerminal::Print(const std::string& bytes) {
  if (!printerReady_) return PrinterStatus::NotReady;
  printed_ += bytes;
  return PrinterStatus::Ready;
}

bool HeadlessTerminal::RunShell() {
  ++shellRuns_;
  return shellWorks_;
}

}  // namespace gs
