#include "platform/CursesTerminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "core/Cp437.h"
#include "platform/ChildProcess.h"
#include "platform/CursesCodes.h"
#include "platform/CursesNarrow.h"
#include "platform/TerminalCheck.h"

namespace gs {
namespace {

// The pointer follows every move, not only drags (xterm's any-event tracking); the
// terminal library itself only asks for button events.
constexpr char kMotionOn[] = "\x1b[?1003h";
constexpr char kMotionOff[] = "\x1b[?1003l";
constexpr char kXtermMouseOff[] = "\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[?1006l";

// The keys that leave the program from the notice of a terminal too small to use.
const std::string kF10Key("\0\x44", 2);
const std::string kCtrlCKey("\x03");

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

std::int64_t ClockNanos(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * kNanosPerSecond + ts.tv_nsec;
}

std::tm LocalNow(long* nanoseconds = nullptr) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  if (nanoseconds) *nanoseconds = ts.tv_nsec;
  return local;
}

TickClock StartClock() {
  long nanos = 0;
  const std::tm local = LocalNow(&nanos);
  return TickClock(NanosOfDay(local.tm_hour, local.tm_min, local.tm_sec, nanos),
                   ClockNanos(CLOCK_MONOTONIC));
}

std::string PrinterCommandOf(const CursesOptions& options) {
  if (options.printerCommand) return *options.printerCommand;
  const char* command = std::getenv("GRIDSAGE_PRINTER");
  return command ? command : "";
}

bool ColoursWanted(const CursesOptions& options) {
  if (options.colours) return *options.colours;
  const char* noColour = std::getenv("NO_COLOR");
  return noColour == nullptr || *noColour == '\0';
}

CursesOptions OptionsFor(std::filesystem::path workDir) {
  CursesOptions options;
  options.workDir = std::move(workDir);
  return options;
}

bool IsBlank(std::uint8_t ch) { return ch == 0 || ch == ' ' || ch == 255; }

// A blank that looks like the terminal's own empty screen.
bool IsPlainBlank(Cell cell, ColorDepth depth) {
  const TermLook look = LookOf(cell.attr, depth);
  return IsBlank(cell.ch) && look.background <= 0 && !look.reverse && !look.underline;
}

InputEvent EventOf(InputEvent::Type type) {
  InputEvent event;
  event.type = type;
  return event;
}

struct MouseButton {
  mmask_t pressed, released, clicked;
  int bit;
};
constexpr MouseButton kMouseButtons[] = {
    {BUTTON1_PRESSED, BUTTON1_RELEASED,
     BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED, 1},
    {BUTTON3_PRESSED, BUTTON3_RELEASED,
     BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED, 2},
    {BUTTON2_PRESSED, BUTTON2_RELEASED,
     BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED, 4},
};

}  // namespace

CursesTerminal::CursesTerminal(std::filesystem::path workDir)
    : CursesTerminal(OptionsFor(std::move(workDir))) {}

CursesTerminal::CursesTerminal(CursesOptions options)
    : options_(std::move(options)),
      inFd_(fileno(options_.input)),
      outFd_(fileno(options_.output)),
      clock_(StartClock()),
      printer_(options_.workDir, PrinterCommandOf(options_)) {
  StartScreen();
}

void CursesTerminal::StartScreen() {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  haveOriginalMode_ = tcgetattr(inFd_, &originalMode_) == 0;

  const char* type = options_.terminalType.empty() ? nullptr : options_.terminalType.c_str();
  const TerminalSize size = CheckTerminalUsable(type, outFd_);
  // The keys come from the input: without a terminal there nothing could be typed, and
  // the end of a file or a pipe would pass for a request to leave.
  if (!isatty(inFd_))
    throw std::runtime_error("Gridsage needs a terminal: its standard input is not one.");
  screen_ = newterm(type, options_.output, options_.input);
  if (screen_ == nullptr) {
    throw std::runtime_error("Gridsage cannot set up a screen of " + std::to_string(size.columns) +
                             " x " + std::to_string(size.rows) + " characters on this terminal.");
  }
  set_term(screen_);
  set_escdelay(options_.escDelayMs);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  meta(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  typeahead(-1);  // every Present finishes, even with keys waiting

  if (ColoursWanted(options_) && has_colors() && start_color() == OK && COLORS >= 8) {
    depth_ = COLORS >= 16 ? ColorDepth::Sixteen : ColorDepth::Eight;
    // Every cell has a pair of its own; pair 0 stays the terminal's default colours, so
    // the normal rendition the library returns to after each update costs least.
    use_default_colors();
  }

  MakeWriter();
  UpdateSize();
  EnableMouse();
  Repaint();
  signals_.SetCrashRestore(outFd_, RestoreSequence(), haveOriginalMode_ ? &originalMode_ : nullptr);
}

void CursesTerminal::EnableMouse() {
  mouseinterval(0);  // presses and releases as they happen, no click detection
  const mmask_t got = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
  mouse_ = got != 0 && has_mouse();
  if (!mouse_) return;
  wnoutrefresh(stdscr);
  doupdate();  // sends the library's own mouse request before ours
  mouseMotion_ = Capability("kmous").starts_with("\x1b[");
  if (mouseMotion_) WriteAll(outFd_, kMotionOn);
}

void CursesTerminal::DisableMouseMotion() {
  if (mouseMotion_) WriteAll(outFd_, kMotionOff);
}

std::string CursesTerminal::RestoreSequence() const {
  std::string bytes;
  if (mouseMotion_) bytes += kXtermMouseOff;
  bytes += Capability("sgr0");
  bytes += Capability("cnorm");
  bytes += Capability("rmkx");
  bytes += Capability("rmcup");
  return bytes;
}

CursesTerminal::~CursesTerminal() {
  DisableMouseMotion();
  HandOver();
  endwin();
  if (keepRows_ && haveLatest_) {
    const std::string text =
        RowsAsText(latest_, keepRows_->first, keepRows_->second, isatty(outFd_) == 1);
    std::fflush(options_.output);
    WriteAll(outFd_, text);
  }
  delscreen(screen_);
}

void CursesTerminal::HandOver() {
  // The normal rendition and a visible cursor, at the bottom left where the library
  // leaves it and from where it then goes on: it is told where the cursor is, since it
  // has not followed what was drawn.
  WriteAll(outFd_, writer_->Release(true));
  mvcur(-1, -1, LINES - 1, 0);
  std::fflush(options_.output);
}

void CursesTerminal::UpdateSize() {
  winsize ws{};
  if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS)) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  getmaxyx(stdscr, rows_, columns_);
  tooSmall_ = rows_ < kRows || columns_ < kColumns;
}

void CursesTerminal::Repaint() {
  // The library clears the screen, from the normal rendition.
  WriteAll(outFd_, writer_->Release(false));
  werase(stdscr);
  clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
  writer_->Cleared();
  if (tooSmall_) {
    DrawNotice();
  } else if (haveLatest_) {
    Draw(latest_);
  }
}

void CursesTerminal::DrawNotice() {
  const std::string size = std::to_string(columns_) + " x " + std::to_string(rows_) + ".";
  const std::string needs =
      "Gridsage needs a terminal of at least 80 x 25 characters; this one is " + size;
  const std::string needsShort = "Gridsage needs 80 x 25; this is " + size;
  const std::string leave =
      "Make the terminal larger to go on, or press F10 or Ctrl+C to leave Gridsage.";
  const std::string leaveShort = "F10 or Ctrl+C leaves Gridsage.";
  // The longest notice that fits; the last one is cut to the width if nothing does.
  const std::vector<std::vector<std::string>> notices = {{needs, leave},
                                                         {needsShort, leave},
                                                         {needsShort, leaveShort},
                                                         {"80 x 25 needed; F10 leaves."}};
  const std::vector<std::string>* notice = &notices.back();
  for (const std::vector<std::string>& lines : notices) {
    const bool fits = static_cast<int>(lines.size()) <= rows_ &&
                      std::all_of(lines.begin(), lines.end(), [this](const std::string& line) {
                        return static_cast<int>(line.size()) <= columns_;
                      });
    if (fits) {
      notice = &lines;
      break;
    }
  }
  for (std::size_t line = 0; line < notice->size() && static_cast<int>(line) < rows_; ++line)
    mvwaddnstr(stdscr, static_cast<int>(line), 0, (*notice)[line].c_str(), columns_);
  wmove(stdscr, 0, 0);
  wnoutrefresh(stdscr);
  doupdate();
  // Hidden by its own sequence: the library, which has not followed the cursor the
  // program's screen showed, may take it for hidden already.
  WriteAll(outFd_, Capability("civis"));
}

void CursesTerminal::Present(const ScreenFrame& frame) {
  latest_ = frame;
  haveLatest_ = true;
  if (signals_.TakeResize()) {
    UpdateSize();
    Repaint();
    return;
  }
  if (tooSmall_ || lost_) return;
  Draw(frame);
}

void CursesTerminal::Draw(const ScreenFrame& frame) {
  CursorState cursor;
  cursor.row = std::clamp(frame.cursorRow, 1, kRows) - 1;
  cursor.column = std::clamp(frame.cursorColumn, 1, kColumns) - 1;
  cursor.visibility = CursorVisibility(frame.cursorVisible, frame.cursorStart, frame.cursorStop);
  WriteAll(outFd_, writer_->Update(
                       [this, &frame](std::size_t i) {
                         const Cell cell = frame.cells[i];
                         return ShownCell{sameGlyph_[cell.ch], sameLook_[cell.attr]};
                       },
                       cursor));
}

Glyph CursesTerminal::GlyphOf(std::uint8_t ch) const {
  std::string bytes;
  bool lineDrawing = false;
  if (utf8_) {
    AppendUtf8(bytes, Cp437ToUnicode(ch));
  } else {
    const NarrowGlyph narrow = Cp437ToNarrow(ch);
    bytes = std::string(1, narrow.ascii);
    if (narrow.lineDrawing != 0) {
      const chtype acs = NCURSES_ACS(narrow.lineDrawing);
      if ((acs & A_ALTCHARSET) != 0) {
        bytes = std::string(1, static_cast<char>(acs & A_CHARTEXT));
        lineDrawing = true;
      }
    }
  }
  Glyph glyph;
  glyph.size = static_cast<std::uint8_t>(std::min(bytes.size(), glyph.bytes.size()));
  std::copy_n(bytes.begin(), glyph.size, glyph.bytes.begin());
  glyph.lineDrawing = lineDrawing;
  return glyph;
}

void CursesTerminal::MakeWriter() {
  // Every character and attribute as the terminal shows it; those that look alike are
  // named by the first of them, so that a change between them sends nothing.
  const bool dimShown = (termattrs() & A_DIM) != 0;
  std::array<Glyph, 256> glyphs;
  std::array<TermLook, 256> looks;
  for (int n = 0; n < 256; ++n) {
    const auto code = static_cast<std::size_t>(n);
    glyphs[code] = GlyphOf(static_cast<std::uint8_t>(n));
    looks[code] = LookOf(static_cast<std::uint8_t>(n), depth_);
    if (!dimShown) looks[code] = WithoutDim(looks[code]);
    sameGlyph_[code] = static_cast<std::uint8_t>(
        std::find(glyphs.begin(), glyphs.end(), glyphs[code]) - glyphs.begin());
    sameLook_[code] = static_cast<std::uint8_t>(std::find(looks.begin(), looks.end(), looks[code]) -
                                                looks.begin());
  }
  writer_.emplace(CodesOfCurrentTerminal(depth_ == ColorDepth::Mono ? 0 : COLORS), glyphs, looks);
}

std::optional<InputEvent> CursesTerminal::WaitInput(std::optional<std::int64_t> deadlineTick) {
  bool polled = false;
  for (;;) {
    if (Ending()) return EventOf(InputEvent::Type::Terminate);
    if (signals_.TakeSuspend()) Suspend();
    if (signals_.TakeResize()) {
      UpdateSize();
      Repaint();
      if (!tooSmall_) return EventOf(InputEvent::Type::Resize);
    }
    if (!pending_.empty()) {
      InputEvent event = std::move(pending_.front());
      pending_.pop_front();
      return event;
    }
    int timeout = -1;
    if (deadlineTick) {
      timeout = clock_.MillisecondsUntil(*deadlineTick, SteadyNanos());
      if (timeout == 0 && polled) return std::nullopt;
    }
    pollfd fds[2] = {{inFd_, POLLIN, 0}, {signals_.WakeFd(), POLLIN, 0}};
    const int ready = poll(fds, 2, timeout);
    polled = true;
    if (ready < 0) {
      if (errno != EINTR) lost_ = true;
      continue;
    }
    if (fds[1].revents != 0) signals_.DrainWake();
    if (fds[0].revents != 0) {
      // Readable with nothing queued is the end of the input (a closed terminal).
      int queued = 0;
      const bool hasBytes = ioctl(inFd_, FIONREAD, &queued) == 0 && queued > 0;
      if (!ReadInput() && !hasBytes) lost_ = true;
    }
  }
}

bool CursesTerminal::ReadInput() {
  std::vector<KeyUnit> units;
  bool any = false;
  // Bytes, not wide characters: the library's own UTF-8 reading swallows the keys that
  // follow a malformed byte, and can stall on a run of them.
  for (;;) {
    const int value = wgetch(stdscr);
    if (value == ERR) break;
    any = true;
    if (value < KEY_MIN) {
      units.push_back(KeyUnit{false, value & 0xFF, {}});
    } else if (value == KEY_MOUSE) {
      DecodeUnits(units);
      ReadMouse();
    } else if (value == KEY_RESIZE) {
      signals_.RequestResize();
    } else {
      KeyUnit unit{true, value, {}};
      if (value > KEY_MAX) {
        if (const char* name = keyname(value)) unit.name = name;
      }
      units.push_back(std::move(unit));
    }
  }
  DecodeUnits(units);
  return any;
}

void CursesTerminal::DecodeUnits(std::vector<KeyUnit>& units) {
  if (utf8_) units = JoinUtf8(units);
  std::span<const KeyUnit> rest(units);
  while (!rest.empty()) {
    const DecodeStep step = DecodeKey(rest);
    // While the notice shows only the keys that leave count: they end the program
    // through its exit sequence, as SIGTERM does.
    if (step.key && tooSmall_ && !step.key->alt &&
        (step.key->key == kF10Key || step.key->key == kCtrlCKey))
      quitRequested_ = true;
    if (step.key && !tooSmall_) {
      InputEvent event = EventOf(InputEvent::Type::Key);
      event.key = step.key->key;
      event.alt = step.key->alt;
      pending_.push_back(std::move(event));
    }
    rest = rest.subspan(std::clamp<std::size_t>(step.consumed, 1, rest.size()));
  }
  units.clear();
}

void CursesTerminal::ReadMouse() {
  // Reports that came in one read sit in the library's queue behind one mouse key, and
  // each call takes the newest: all are taken, then handled oldest first, so that a
  // release read together with the next press still lets its button go.
  std::vector<MEVENT> queued;
  for (MEVENT event{}; getmouse(&event) == OK; event = MEVENT{}) queued.push_back(event);
  for (auto event = queued.rbegin(); event != queued.rend(); ++event) {
    const int row = std::clamp(event->y + 1, 1, kRows);
    const int column = std::clamp(event->x + 1, 1, kColumns);
    for (const MouseButton& button : kMouseButtons) {
      if ((event->bstate & button.clicked) == 0) continue;
      mouseButtons_ |= button.bit;  // a click is a press and a release
      PushMouse(row, column);
      mouseButtons_ &= ~button.bit;
    }
    for (const MouseButton& button : kMouseButtons) {
      if (event->bstate & button.pressed) mouseButtons_ |= button.bit;
      if (event->bstate & button.released) mouseButtons_ &= ~button.bit;
    }
    PushMouse(row, column);
  }
}

void CursesTerminal::PushMouse(int row, int column) {
  if (tooSmall_) return;
  InputEvent event = EventOf(InputEvent::Type::Mouse);
  event.row = row;
  event.column = column;
  event.buttons = mouseButtons_;
  pending_.push_back(event);
}

void CursesTerminal::SleepUntil(std::int64_t tick) {
  for (;;) {
    if (Ending()) return;
    if (signals_.TakeSuspend()) Suspend();
    const int timeout = clock_.MillisecondsUntil(tick, SteadyNanos());
    if (timeout == 0) return;
    pollfd wake{signals_.WakeFd(), POLLIN, 0};
    if (poll(&wake, 1, timeout) > 0) signals_.DrainWake();
  }
}

std::int64_t CursesTerminal::SteadyNanos() const { return ClockNanos(CLOCK_MONOTONIC); }

std::int64_t CursesTerminal::Ticks() { return clock_.TicksAt(SteadyNanos()); }

CalendarDate CursesTerminal::Today() {
  const std::tm local = LocalNow();
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay CursesTerminal::Now() {
  const std::tm local = LocalNow();
  return TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)};
}

void CursesTerminal::Beep() { beep(); }

PrinterStatus CursesTerminal::Print(const std::string& bytes) { return printer_.Print(bytes); }

PrinterStatus CursesTerminal::PrinterReady() { return printer_.Ready(); }

bool CursesTerminal::RunShell() {
  const char* shellVariable = std::getenv("SHELL");
  const std::string shell = shellVariable && *shellVariable ? shellVariable : "/bin/sh";

  LeaveScreen();
  // The last screen's text (the program's note to the user) on the shell's screen.
  if (haveLatest_) {
    int first = kRows + 1, last = 0;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (!IsBlank(
                latest_.cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1)].ch)) {
          first = std::min(first, row);
          last = row;
          break;
        }
      }
    }
    if (last > 0) WriteAll(outFd_, RowsAsText(latest_, first, last, isatty(outFd_) == 1));
  }

  const pid_t child = StartChild({shell}, ChildFds{inFd_, outFd_, outFd_});
  if (child >= 0) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction savedInt {
    }, savedQuit{}, savedTtou{};
    sigaction(SIGINT, &ignore, &savedInt);
    sigaction(SIGQUIT, &ignore, &savedQuit);
    WaitChild(child);
    // A shell with job control may leave the terminal to another process group.
    sigaction(SIGTTOU, &ignore, &savedTtou);
    if (isatty(inFd_)) tcsetpgrp(inFd_, getpgrp());
    sigaction(SIGTTOU, &savedTtou, nullptr);
    sigaction(SIGINT, &savedInt, nullptr);
    sigaction(SIGQUIT, &savedQuit, nullptr);
  }

  TakeScreenBack();
  return child >= 0;
}

void CursesTerminal::LeaveScreen() {
  DisableMouseMotion();
  HandOver();
  def_prog_mode();
  endwin();
}

void CursesTerminal::TakeScreenBack() {
  reset_prog_mode();
  UpdateSize();
  Repaint();
  // The library would ask for the keypad's application keys again only when it next
  // reads, after the first key had come in the terminal's other mode.
  WriteAll(outFd_, Capability("smkx"));
  if (numLock_) SetNumLock(true);
  if (mouseMotion_) WriteAll(outFd_, kMotionOn);
}

void CursesTerminal::Suspend() {
  LeaveScreen();
  std::fflush(options_.output);
  signals_.Stop();
  TakeScreenBack();
}

void CursesTerminal::SetNumLock(bool on) {
  // With Num Lock on the keypad types digits: a terminal whose keypad the library put in
  // its application mode goes to the numeric mode, where each key sends what it is
  // labelled with; off, it goes back, so that the keypad moves the cursor again.
  numLock_ = on;
  if (Capability("smkx").find("\x1b=") != std::string::npos)
    WriteAll(outFd_, on ? "\x1b>" : "\x1b=");
}

void CursesTerminal::KeepRowsOnExit(int fromRow, int toRow) {
  fromRow = std::clamp(fromRow, 1, kRows);
  toRow = std::clamp(toRow, 1, kRows);
  if (fromRow <= toRow) keepRows_ = std::pair(fromRow, toRow);
}

std::string CursesTerminal::RowsAsText(const ScreenFrame& frame, int fromRow, int toRow,
                                       bool colors) const {
  std::string text;
  for (int row = fromRow; row <= toRow; ++row) {
    const Cell* line = &frame.cells[static_cast<std::size_t>((row - 1) * kColumns)];
    int end = kColumns;
    while (end > 0 && IsPlainBlank(line[end - 1], depth_)) --end;
    int shownAttr = -1;
    for (int column = 0; column < end; ++column) {
      const Cell cell = line[column];
      if (colors && cell.attr != shownAttr) {
        text += SgrOf(LookOf(cell.attr, depth_));
        shownAttr = cell.attr;
      }
      if (utf8_) {
        AppendUtf8(text, Cp437ToUnicode(cell.ch));
      } else {
        text += Cp437ToNarrow(cell.ch).ascii;
      }
    }
    if (colors && shownAttr >= 0) text += "\x1b[0m";
    text += '\n';
  }
  return text;
}

}  // namespace gs
