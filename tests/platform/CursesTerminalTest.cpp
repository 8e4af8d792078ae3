// The terminal backend on a pseudo-terminal: the test plays the terminal, reads what the
// backend sends and types what a user would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "platform/CursesTerminal.h"

// After the test framework: the terminal library's header defines many short macros.
#include <curses.h>

#include "core/Cp437.h"
#include "support/Screen.h"

namespace gs {
namespace {

// Received() writes this marker behind the backend's output on the same device, so reading up to
// it collects everything sent earlier. It must be a text the backend does not send.
constexpr char kSync[] = "\x1b[0<sync>";
constexpr int kFailSafeMs = 10000;  // only guards against a hang; no result depends on it

// An extended key is a zero byte followed by its code, as in Ext(72) for the up arrow. The zero is
// added as a counted string because a plain literal would end at it.
std::string Ext(int code) { return std::string(1, '\0') + static_cast<char>(code); }

// A pseudo-terminal of 80 x 25 whose far side the test holds.
class Pty {
 public:
  Pty() {
    // O_NOCTTY keeps the pseudo-terminal from becoming the test program's controlling terminal.
    // The far side can be opened only after grantpt and unlockpt. Failures abort because ASSERT
    // macros cannot be used in a constructor.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) std::abort();
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave_ < 0) std::abort();
    Resize(25, 80);
    // Each stream gets a duplicate, since fclose closes the descriptor under it. slave_ itself
    // stays open for polling, for the marker and for reading the terminal settings after the
    // backend has ended.
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
  }
  ~Pty() {
    std::fclose(in_);
    std::fclose(out_);
    close(slave_);
    CloseMaster();
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  std::FILE* in() const { return in_; }
  int slave() const { return slave_; }
  std::FILE* out() const { return out_; }

  void Resize(int rows, int columns) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(columns);
    // The kernel reports a new size to the terminal's foreground process group, to which the test
    // does not belong through this device. The tests therefore raise SIGWINCH themselves after a
    // resize.
    ioctl(master_, TIOCSWINSZ, &ws);
  }

  // Types bytes and waits until the backend's side can read them.
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // Call Type after Open: in the initial line mode, bytes without a line end do not count as
    // readable and this poll would run into its timeout.
    pollfd fd{slave_, POLLIN, 0};
    ASSERT_EQ(poll(&fd, 1, kFailSafeMs), 1);
  }

  // Everything the backend has sent since the last call.
  std::string Received() {
    // Leaves out the terminating zero, which would otherwise stay behind the marker and turn up in
    // the next call.
    ssize_t n = write(slave_, kSync, sizeof kSync - 1);
    EXPECT_EQ(n, static_cast<ssize_t>(sizeof kSync - 1));
    std::string got;
    // Output can arrive in pieces with the marker split between two reads, so the search covers
    // everything gathered so far.
    while (got.find(kSync) == std::string::npos) {
      pollfd fd{master_, POLLIN, 0};
      if (poll(&fd, 1, kFailSafeMs) != 1) break;
      char buffer[4096];
      n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t at = got.find(kSync);
    EXPECT_NE(at, std::string::npos) << "the terminal output did not arrive";
    // Without the marker, the partial output is returned so that the caller's own messages can
    // still show it.
    return at == std::string::npos ? got : got.substr(0, at);
  }

  // Hangs up the terminal. Setting -1 lets a test call this early and the destructor call it again
  // without closing a reused descriptor.
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

// Defaults for Open; a test names just the fields it changes, as in Open({.locale = "C"}).
struct TermSetup {
  const char* term = "xterm-256color";
  const char* locale = "C.UTF-8";
  std::filesystem::path workDir = ".";
};

class CursesTerminalTest : public ::testing::Test {
 protected:
  // Starts the backend on the pty. To open a second time within a test, call term_.reset() first:
  // make_unique builds the new terminal before the assignment destroys the old one, and both would
  // be using the same pty.
  void Open(TermSetup setup = {}) {
    // The terminal library lets these variables override the real window size, so values from the
    // developer's shell would break the 80 x 25 tests.
    unsetenv("LINES");
    unsetenv("COLUMNS");
    // Set before the terminal is built, because the locale decides between UTF-8 output and line
    // drawing.
    setenv("LC_ALL", setup.locale, 1);
    CursesOptions options = PtyOptions(setup.term);
    options.workDir = setup.workDir;
    options.escDelayMs = 1000;  // Esc and the key after it always arrive together here
    term_ = std::make_unique<CursesTerminal>(options);
    // Discards the start-up sequences, so that a test's first Received() returns what the test
    // itself caused.
    pty_.Received();
  }
  // A terminal of the given type on the test's pty, with no printer command.
  CursesOptions PtyOptions(const char* term) {
    CursesOptions options;
    options.input = pty_.in();
    options.output = pty_.out();
    options.terminalType = term;
    options.printerCommand = "";
    return options;
  }
  void TearDown() override {
    // Ends the backend while its locale setting is still in place.
    term_.reset();
    unsetenv("LC_ALL");
  }

  // A wait that a test expects to end with input; the deadline only prevents a hang.
  std::optional<InputEvent> Wait() { return term_->WaitInput(term_->Ticks() + 18 * 10); }

  static ScreenFrame Frame() { return ScreenFrame{}; }
  // Row and column count from 1: row 2, column 1 is cell 80. Nothing is clipped, so text longer
  // than the row runs on into the next one, and it must not pass the end of the frame.
  static void Put(ScreenFrame& frame, int row, int column, const std::string& cp437, int attr) {
    for (std::size_t i = 0; i < cp437.size(); ++i)
      frame.cells[static_cast<std::size_t>((row - 1) * kColumns + column - 1) + i] =
          Cell{static_cast<std::uint8_t>(cp437[i]), static_cast<std::uint8_t>(attr)};
  }

  // Declared before term_, so it is destroyed after it: the backend still writes to these streams
  // while it shuts down.
  Pty pty_;
  std::unique_ptr<CursesTerminal> term_;
};

TEST_F(CursesTerminalTest, ShowsGlyphsInColourUnderAUtf8Locale) {
  Open();
  EXPECT_TRUE(term_->Utf8());
  EXPECT_TRUE(term_->HasColors());
  ScreenFrame frame = Frame();
  Put(frame, 1, 1, "\xC9\xCD\xBB", 0x1E);  // yellow on blue
  // Codes below 32 are glyphs here, not controls: 0x08 must arrive as a picture character, not as
  // a backspace.
  Put(frame, 2, 1, "\x18\x19\x10\x11\xFB\xEC\x08\x01\xB2", 0x70);
  // Built in pieces, because a single literal would end at the zero byte.
  Put(frame, 3, 1, std::string("a") + '\0' + "b", 7);
  term_->Present(frame);
  const std::string sent = pty_.Received();
  EXPECT_NE(sent.find("╔═╗"), std::string::npos);
  EXPECT_NE(sent.find("↑↓►◄√∞◘☺▓"), std::string::npos);
  EXPECT_NE(sent.find("a b"), std::string::npos);  // code 0 is a blank
  // One sequence for both colours: bright yellow on blue, black on grey.
  EXPECT_NE(sent.find("\x1b[93;44m╔═╗"), std::string::npos) << sent;
  EXPECT_NE(sent.find("\x1b[30;47m↑"), std::string::npos) << sent;
}

TEST_F(CursesTerminalTest, SendsOnlyWhatChanged) {
  Open();
  ScreenFrame frame = Frame();
  Put(frame, 1, 1, std::string(80, '\xB0'), 0x17);
  Put(frame, 25, 1, "Gridsage v4.0" + std::string(67, ' '), 0x30);
  // Writing the last cell can make a terminal wrap and scroll, so this cell is easily lost or
  // spoils the rest.
  Put(frame, 25, 80, "!", 0x30);  // the bottom-right cell too
  term_->Present(frame);
  const std::string full = pty_.Received();
  EXPECT_NE(full.find("Gridsage v4.0"), std::string::npos);
  EXPECT_NE(full.find('!'), std::string::npos);

  term_->Present(frame);
  EXPECT_EQ(pty_.Received(), "");  // the same frame again sends nothing

  Put(frame, 12, 40, "X", 0x17);
  term_->Present(frame);
  const std::string one = pty_.Received();
  EXPECT_NE(one.find('X'), std::string::npos);
  // Room for a cursor move, a colour change and the character; repainting even one row of 80 would
  // exceed it.
  EXPECT_LT(one.size(), 40u) << one;
}

TEST_F(CursesTerminalTest, NumLockSwitchesTheKeypadBetweenDigitsAndCursorKeys) {
  Open();
  term_->SetNumLock(true);
  EXPECT_EQ(pty_.Received(), "\x1b>");  // numeric keypad: the keys send their digits
  term_->SetNumLock(false);
  EXPECT_EQ(pty_.Received(), "\x1b=");  // application keypad again
}

TEST_F(CursesTerminalTest, CursorVisibilityAndShape) {
  Open();
  // tigetstr answers for the terminal type the library has set up, so it is called after Open.
  const std::string civis = tigetstr("civis");
  const std::string cvvis = tigetstr("cvvis");
  ScreenFrame frame = Frame();
  frame.cursorVisible = true;
  frame.cursorStart = 0;
  frame.cursorStop = 7;
  frame.cursorRow = 5;
  frame.cursorColumn = 10;
  term_->Present(frame);
  const std::string block = pty_.Received();
  EXPECT_NE(block.find(cvvis), std::string::npos);
  // The position is sent as row, then column, both counting from 1 as in the frame.
  EXPECT_NE(block.find("\x1b[5;10H"), std::string::npos);

  frame.cursorVisible = false;
  term_->Present(frame);
  EXPECT_NE(pty_.Received().find(civis), std::string::npos);
}

TEST_F(CursesTerminalTest, LineDrawingAndAsciiWithoutAUtf8Locale) {
  Open({.locale = "C"});
  EXPECT_FALSE(term_->Utf8());
  ScreenFrame frame = Frame();
  // A single-line corner, bar and corner, which the line-drawing set draws with the letters l, q
  // and k.
  Put(frame, 1, 1, "\xDA\xC4\xBF", 7);
  Put(frame, 2, 1, "\x82\x18", 7);
  term_->Present(frame);
  const std::string sent = pty_.Received();
  const std::size_t lines = sent.find("lqk");
  EXPECT_NE(lines, std::string::npos) << sent;
  // rfind gives the last switch into the set before the letters. If there is none it returns npos,
  // the largest value, and the comparison fails as it should.
  EXPECT_LT(sent.rfind(tigetstr("smacs"), lines), lines) << sent;  // in the line-drawing set
  EXPECT_NE(sent.find('e'), std::string::npos);
  // The loop variable must be unsigned: as a signed char, a byte from 0x80 up would be negative
  // and pass the check.
  for (unsigned char c : sent) EXPECT_LT(c, 0x80) << "a byte beyond ASCII";
}

TEST_F(CursesTerminalTest, TextAfterLineDrawingLeavesTheLineDrawingSet) {
  // xterm-mono has no sgr and its normal rendition does not leave the line-drawing set:
  // the text after a frame line must leave it of its own, or "0" shows as a block.
  Open({.term = "xterm-mono", .locale = "C"});
  ScreenFrame frame = Frame();
  Put(frame, 1, 1, "\xB3", 0x70);
  Put(frame, 1, 2, "0 G", 0x07);
  Put(frame, 2, 1, "\xB3", 0x07);
  Put(frame, 2, 2, "10", 0x0F);
  term_->Present(frame);
  const std::string sent = pty_.Received();
  const std::string enter = tigetstr("smacs"), leave = tigetstr("rmacs");
  for (const char* text : {"0 G", "10"}) {
    const std::size_t at = sent.find(text);
    ASSERT_NE(at, std::string::npos) << text << " in " << sent;
    // Looks back from the text for the last switch into the set and the last one out of it. The
    // text is plain only if the switch out came later.
    const std::size_t entered = sent.rfind(enter, at);
    ASSERT_NE(entered, std::string::npos) << sent;
    const std::size_t left = sent.rfind(leave, at);
    EXPECT_TRUE(left != std::string::npos && left > entered)
        << text << " is sent in the line-drawing set: " << sent;
  }
}

TEST_F(CursesTerminalTest, MonochromeAndEightColourTerminals) {
  Open({.term = "xterm-mono"});
  EXPECT_FALSE(term_->HasColors());
  ScreenFrame frame = Frame();
  // The letters stand a column apart and have different attributes, so each needs a sequence of
  // its own directly before it.
  Put(frame, 1, 1, "R", 112);
  Put(frame, 1, 3, "B", 15);
  Put(frame, 1, 5, "U", 1);
  term_->Present(frame);
  const std::string mono = pty_.Received();
  EXPECT_NE(mono.find("\x1b[7mR"), std::string::npos) << mono;
  EXPECT_NE(mono.find("\x1b[1mB"), std::string::npos) << mono;
  EXPECT_NE(mono.find("\x1b[4mU"), std::string::npos) << mono;
  // The first backend must be gone before another opens on the same pty.
  term_.reset();

  // Every attribute keeps a look of its own; dim, which the terminal lacks, is underlined.
  Open({.term = "vt100"});
  EXPECT_FALSE(term_->HasColors());
  frame = Frame();
  Put(frame, 1, 1, "R", 0x30);
  Put(frame, 1, 3, "N", 0x37);
  Put(frame, 1, 5, "B", 0x1F);
  // Dark grey on grey is dim and reverse in monochrome; with dim replaced by underline it is sent
  // as 4 and 7.
  Put(frame, 1, 7, "D", 0x78);
  term_->Present(frame);
  const std::string vt100 = pty_.Received();
  // The literal is split before B and D because both are hex digits and would otherwise be read as
  // part of the \x0f escape.
  EXPECT_NE(vt100.find("\x1b[0;7m\x0fR\x1b[m\x0f N \x1b[0;1m\x0f"
                       "B\x1b[m\x0f \x1b[0;4;7m\x0f"
                       "D"),
            std::string::npos)
      << vt100;
  term_.reset();

  Open({.term = "xterm"});
  EXPECT_TRUE(term_->HasColors());
  frame = Frame();
  Put(frame, 1, 1, "Y", 0x1E);
  term_->Present(frame);
  const std::string eight = pty_.Received();
  // Bright as bold, with the colours in the same sequence.
  EXPECT_NE(eight.find("\x1b[1;33;44mY"), std::string::npos) << eight;
}

// NO_COLOR set and not empty gives a colour terminal the monochrome look; empty, it is
// taken as unset.
TEST_F(CursesTerminalTest, NoColorSetGivesTheMonochromeLook) {
  struct Case {
    const char* value;  // nullptr: unset
    bool colours;
  };
  for (const Case c : {Case{nullptr, true}, Case{"", true}, Case{"1", false}, Case{"no", false}}) {
    if (c.value) setenv("NO_COLOR", c.value, 1);
    else unsetenv("NO_COLOR");
    Open();
    unsetenv("NO_COLOR");
    const std::string label = c.value ? std::string("NO_COLOR=") + c.value : "NO_COLOR unset";
    EXPECT_EQ(term_->HasColors(), c.colours) << label;
    ScreenFrame frame = Frame();
    Put(frame, 1, 1, "R", 112);
    term_->Present(frame);
    const std::string sent = pty_.Received();
    // Black on grey: in reverse video without colours, as on a monochrome terminal.
    const bool reverse =
        sent.find("\x1b[7mR") != std::string::npos || sent.find("\x1b[0;7mR") != std::string::npos;
    EXPECT_EQ(reverse, !c.colours) << label << ": " << sent;
    term_.reset();
  }
}

TEST_F(CursesTerminalTest, RefusesATerminalItCannotUseAndSaysWhy) {
  struct Case {
    const char* term;
    const char* variable;  // LINES or COLUMNS set to value, or none
    const char* value;
    const char* message;
    bool inputFromFile = false;  // standard input a file rather than the terminal
  };
  const Case cases[] = {
      {"no-such-terminal", nullptr, nullptr,
       "Gridsage cannot use the terminal type \"no-such-terminal\"."},
      {"dumb", nullptr, nullptr,
       "Gridsage cannot run on the terminal type \"dumb\": it cannot move the cursor."},
      {"xterm-256color", "COLUMNS", "100000",
       "Gridsage cannot use a terminal of 100000 columns (COLUMNS=100000): that size is beyond "
       "what a terminal can have."},
      {"xterm-256color", "LINES", "70000", "a terminal of 70000 lines (LINES=70000)"},
      {"xterm-256color", nullptr, nullptr,
       "Gridsage needs a terminal: its standard input is not one.", true},
  };
  for (const Case& c : cases) {
    unsetenv("LINES");
    unsetenv("COLUMNS");
    if (c.variable) setenv(c.variable, c.value, 1);
    CursesOptions options = PtyOptions(c.term);
    std::FILE* file = c.inputFromFile ? std::tmpfile() : nullptr;
    if (file) options.input = file;
    std::string message;
    try {
      CursesTerminal refused(options);
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    if (file) std::fclose(file);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.term << ": " << message;
    EXPECT_EQ(pty_.Received(), "") << c.term << ": the terminal is left as it was";
  }
  unsetenv("LINES");
  unsetenv("COLUMNS");
}

TEST_F(CursesTerminalTest, KeysAsTheConsoleKnowsThem) {
  Open();
  struct Case {
    std::string typed;
    std::string key;
    bool alt;
  };
  // Special keys are expected as a zero byte and the PC's extended code: Up 72, Home 71, F1 59,
  // F10 68. The Alt literals are split because d and 5 are hex digits and would join the \x1b
  // escape. The accented letter is typed as two UTF-8 bytes and comes back as one code page byte.
  const std::vector<Case> cases = {
      {tigetstr("kcuu1"), Ext(72), false},
      {tigetstr("kcud1"), Ext(80), false},
      {tigetstr("khome"), Ext(71), false},
      {tigetstr("kend"), Ext(79), false},
      {tigetstr("knp"), Ext(81), false},
      {tigetstr("kich1"), Ext(82), false},
      {tigetstr("kdch1"), Ext(83), false},
      {tigetstr("kf1"), Ext(59), false},
      {tigetstr("kf10"), Ext(68), false},
      {"\x1b[1;3A", Ext(152), true},  // Alt+Up, an extended key of this terminal
      {"\x1b"
       "d",
       Ext(32), true},
      {"\x1b"
       "5",
       Ext(124), true},
      {"\r", "\r", false},
      {"\x7f", "\b", false},
      {"\t", "\t", false},
      {"q", "q", false},
      {"é", "\x82", false},
      {"\x03", "\x03", false},  // Ctrl+C is a key, not a signal
  };
  for (const Case& c : cases) {
    pty_.Type(c.typed);
    const std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value()) << Cp437ToUtf8(c.typed);
    EXPECT_EQ(event->type, InputEvent::Type::Key);
    // substr(1) drops the leading escape, so a failure message does not act on the developer's own
    // terminal.
    EXPECT_EQ(event->key, c.key) << "typed " << c.typed.substr(1);
    EXPECT_EQ(event->alt, c.alt) << "typed " << c.typed.substr(1);
  }
}

TEST_F(CursesTerminalTest, KeysTheTerminalDescriptionLacks) {
  // Inside a terminal multiplexer, Home and End come as Esc [ 1 ~ and Esc [ 4 ~ and F5..F10
  // as Esc [ 15 ~ .. Esc [ 21 ~ whatever the type of terminal the program was told.
  struct Case {
    const char* term;
    std::string typed;
    std::string key;
  };
  // The keypad sequences belong to application mode: ESC O x is the keypad's 8 and counts as the
  // up arrow, while plus and slash give their characters.
  const std::vector<Case> cases = {
      {"xterm-256color", "\x1b[1~", Ext(71)}, {"xterm-256color", "\x1b[4~", Ext(79)},
      {"vt100", "\x1b[21~", Ext(68)},         {"vt100", "\x1b[15~", Ext(63)},
      {"vt100", "\x1bOP", Ext(59)},           {"vt100", "\x1b[1~", Ext(71)},
      {"xterm", "\x1b[21~", Ext(68)},         {"xterm", "\x1bOk", "+"},
      {"xterm-256color", "\x1bOx", Ext(72)},  {"xterm-256color", "\x1bOo", "/"},
  };
  for (const Case& c : cases) {
    Open({.term = c.term});
    // The k shows that the sequence was consumed exactly: a byte left over would come out as a key
    // before it, and one taken too many would swallow it.
    pty_.Type(c.typed + "k");
    const std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value()) << c.term << ' ' << c.typed.substr(1);
    EXPECT_EQ(event->key, c.key) << c.term << ' ' << c.typed.substr(1);
    const std::optional<InputEvent> next = Wait();
    ASSERT_TRUE(next.has_value()) << c.term << ' ' << c.typed.substr(1);
    EXPECT_EQ(next->key, "k") << c.term << ' ' << c.typed.substr(1);
    term_.reset();
  }
}

TEST_F(CursesTerminalTest, GarbageInputGivesNoKeysAndNoHang) {
  Open();
  const std::vector<std::string> garbage = {
      "\x1b[200~",              // bracketed paste
      "\x1b[I\x1b[O",           // focus reports
      "\xff\xfe",               // bytes that start no UTF-8 character
      "\xc3\x80\x80",           // a character the code page lacks, then a stray byte
      "\x1b[999;999;999R",      // a long report
      "\x1bOZ",                 // an unknown keypad key
      std::string(40, '\xff'),  // a long run of them
      std::string(1, '\xc3'),   // a character that never ends
  };
  for (const std::string& g : garbage) {
    // Sent in one write with the garbage. The first event must be the k, so the garbage may
    // neither produce a key nor take the k with it, even after the lone \xc3, which announces a
    // second byte that does not follow.
    pty_.Type(g + "k");
    const std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value()) << g.substr(1);
    EXPECT_EQ(event->key, "k") << g.substr(1);
  }
}

TEST_F(CursesTerminalTest, MousePressesMovesAndReleases) {
  Open();
  ASSERT_TRUE(term_->HasMouse());
  struct Case {
    std::string report;  // xterm's extended mouse report: button;column;row
    int row, column, buttons;
  };
  // The order matters, because a report names one button while the event carries the set still
  // held: left 1, right 2, middle 4. After left and right go down the set is 3, and releasing left
  // leaves 2. A final M is a press or move, a final m a release. The column comes before the row
  // in the report and after it in the expected values.
  const std::vector<Case> cases = {
      {"\x1b[<35;10;4M", 4, 10, 0},   // a move with no button
      {"\x1b[<0;5;3M", 3, 5, 1},      // left pressed
      {"\x1b[<2;5;3M", 3, 5, 1 | 2},  // right pressed too
      {"\x1b[<0;5;3m", 3, 5, 2},      // left released
      {"\x1b[<2;6;3m", 3, 6, 0},      // right released
      {"\x1b[<1;80;25M", 25, 80, 4},  // middle, at the last cell
      {"\x1b[<1;80;25m", 25, 80, 0},
  };
  for (const Case& c : cases) {
    pty_.Type(c.report);
    const std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value()) << c.report.substr(1);
    EXPECT_EQ(event->type, InputEvent::Type::Mouse) << c.report.substr(1);
    EXPECT_EQ(event->row, c.row) << c.report.substr(1);
    EXPECT_EQ(event->column, c.column) << c.report.substr(1);
    EXPECT_EQ(event->buttons, c.buttons) << c.report.substr(1);
  }
}

TEST_F(CursesTerminalTest, MouseInTheOlderReportFormat) {
  Open({.term = "tmux-256color"});  // its mouse reports: Esc [ M, button, column, row
  ASSERT_TRUE(term_->HasMouse());
  // This format sends every number as one character, 32 higher to stay clear of control codes:
  // column 20 goes out as character 52.
  auto report = [](int button, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(32 + column) +
           static_cast<char>(32 + row);
  };
  struct Case {
    std::string report;
    int row, column, buttons;
  };
  // Button 3 says that a button was released but not which one, so the held set becomes empty. The
  // 32 added to a button marks movement, so 35 is a move without a button and 32 a drag with the
  // left one.
  const std::vector<Case> cases = {
      {report(35, 20, 7), 7, 20, 0},  // a move
      {report(0, 21, 7), 7, 21, 1},   // left pressed
      {report(32, 25, 8), 8, 25, 1},  // dragged
      {report(3, 25, 8), 8, 25, 0},   // released
  };
  for (const Case& c : cases) {
    pty_.Type(c.report);
    const std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->type, InputEvent::Type::Mouse);
    EXPECT_EQ(event->row, c.row);
    EXPECT_EQ(event->column, c.column);
    EXPECT_EQ(event->buttons, c.buttons) << "at " << c.row << ',' << c.column;
  }
}

// Reports that come in one read are queued by the library behind a single mouse key, the
// newest first: each must still be seen, in the order the terminal sent them, or a release
// that arrived together with the next press leaves its button held for good.
TEST_F(CursesTerminalTest, MouseReportsReadTogetherAreEachSeenInOrder) {
  for (const char* type : {"tmux-256color", "xterm-256color"}) {
    Open({.term = type});
    const bool older = std::string(type) == "tmux-256color";
    auto report = [older](int button, bool release, int column, int row) {
      if (older)
        return std::string("\x1b[M") + static_cast<char>(32 + (release ? 3 : button)) +
               static_cast<char>(32 + column) + static_cast<char>(32 + row);
      return "\x1b[<" + std::to_string(button) + ';' + std::to_string(column) + ';' +
             std::to_string(row) + (release ? 'm' : 'M');
    };
    pty_.Type(report(2, false, 40, 3));  // right pressed
    std::optional<InputEvent> event = Wait();
    ASSERT_TRUE(event.has_value()) << type;
    EXPECT_EQ(event->buttons, 2) << type;
    // Right released and left pressed elsewhere, then left released, all in one write.
    pty_.Type(report(2, true, 40, 3) + report(0, false, 51, 23) + report(0, true, 52, 23));
    struct Seen {
      int row, column, buttons;
      bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    while ((event = term_->WaitInput(term_->Ticks() + 4)))
      if (event->type == InputEvent::Type::Mouse)
        seen.push_back({event->row, event->column, event->buttons});
    const std::vector<Seen> want = {{3, 40, 0}, {23, 51, 1}, {23, 52, 0}};
    EXPECT_EQ(seen.size(), want.size()) << type;
    for (std::size_t i = 0; i < std::min(seen.size(), want.size()); ++i) {
      EXPECT_EQ(seen[i].row, want[i].row) << type << " event " << i;
      EXPECT_EQ(seen[i].column, want[i].column) << type << " event " << i;
      EXPECT_EQ(seen[i].buttons, want[i].buttons) << type << " event " << i;
    }
    term_.reset();
  }
}

TEST_F(CursesTerminalTest, ADeadlineThatHasPassedReturnsNothing) {
  Open();
  // A deadline in the past turns the wait into a poll: it takes what is there and does not block.
  EXPECT_FALSE(term_->WaitInput(term_->Ticks() - 1).has_value());
  term_->SleepUntil(term_->Ticks() - 1);  // returns at once
  pty_.Type("z");                         // input waiting still comes first
  const std::optional<InputEvent> event = term_->WaitInput(term_->Ticks() - 1);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, "z");
}

TEST_F(CursesTerminalTest, TermHangUpAndInterruptSignalsEndThroughTheProgram) {
  // SIGINT comes from outside (the keyboard's Ctrl+C is a key in raw mode); left to the
  // terminal library it would end the program with the settings unsaved and the cursor
  // hidden.
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    Open();
    // raise returns after the handler has run, so the signal is already noted when the wait
    // begins.
    raise(sig);
    // Without a deadline, a lost signal would show as a hang rather than as an empty result.
    const std::optional<InputEvent> event = term_->WaitInput(std::nullopt);
    ASSERT_TRUE(event.has_value()) << sig;
    EXPECT_EQ(event->type, InputEvent::Type::Terminate) << sig;
    term_->SleepUntil(term_->Ticks() + 18 * 60);  // cut short: the program is ending
    term_.reset();
  }
}

TEST_F(CursesTerminalTest, ACrashPutsTheTerminalBackBeforeTheProgramDies) {
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) {
    // Read through the test's own descriptor, so the settings can be compared after the child is
    // dead.
    termios before{};
    ASSERT_EQ(tcgetattr(pty_.slave(), &before), 0);
    // Line mode must be on at the start of each round, which also shows that the previous signal's
    // round put it back.
    ASSERT_TRUE(before.c_lflag & ICANON);
    // The crash happens in a child process, so the test program survives to inspect the terminal.
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};
      // Keeps the deliberate crashes from leaving core files behind.
      setrlimit(RLIMIT_CORE, &noCore);
      setenv("LC_ALL", "C.UTF-8", 1);
      CursesOptions options = PtyOptions("xterm-256color");
      CursesTerminal crashing(options);
      ScreenFrame frame = Frame();
      Put(frame, 1, 1, "about to crash", 0x1F);
      crashing.Present(frame);
      // The signal kills the child before the destructor of crashing can run, so the clean-up seen
      // below has to come from the signal handling.
      raise(sig);
      // If the signal did not kill the child, _exit ends it without running the rest of the tests
      // a second time, and WIFSIGNALED below reports it.
      _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    // Restoring the terminal must not turn the crash into an ordinary exit: the parent process
    // still has to see the original signal.
    EXPECT_EQ(WTERMSIG(status), sig) << "ended by the signal itself";
    // The child's output is still there to read, because the test keeps its own descriptor of the
    // device open.
    const std::string sent = pty_.Received();
    const std::size_t drawn = sent.find("about to crash");
    ASSERT_NE(drawn, std::string::npos) << sig;
    // Searches just the part after the drawn text, so that sequences from start-up cannot satisfy
    // the checks.
    const std::string restore = sent.substr(drawn);
    EXPECT_NE(restore.find("\x1b[?1049l"), std::string::npos) << "left the alternate screen";
    EXPECT_NE(restore.find("\x1b[?25h"), std::string::npos) << "cursor shown";
    EXPECT_NE(restore.find("\x1b[?1000l"), std::string::npos) << "mouse reports off";
    termios after{};
    ASSERT_EQ(tcgetattr(pty_.slave(), &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag) << "echo and line mode back, signal " << sig;
    EXPECT_EQ(after.c_iflag, before.c_iflag) << sig;
  }
}

TEST_F(CursesTerminalTest, AWriteBeyondTheFileSizeLimitFailsWithoutEndingTheProgram) {
  test::TempDir dir;
  // A child again, because the lowered limit would stay with the process, and the signal for
  // exceeding it ends a program by default.
  const pid_t child = fork();
  if (child == 0) {
    setenv("LC_ALL", "C.UTF-8", 1);
    CursesOptions options = PtyOptions("xterm-256color");
    CursesTerminal terminal(options);
    // A limit of 16 bytes cuts the first 64-byte write short at 16; the second starts at the limit
    // and cannot write anything. It is set after the terminal has started, as it is the terminal
    // that must have dealt with the signal.
    const rlimit small{16, 16};
    setrlimit(RLIMIT_FSIZE, &small);
    const int fd = open((dir / "big").c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string bytes(64, 'x');
    const ssize_t first = write(fd, bytes.data(), bytes.size());   // as far as the limit
    const ssize_t second = write(fd, bytes.data(), bytes.size());  // beyond it
    // errno is examined before close, which could change it.
    const bool failed = first == 16 && second < 0 && errno == EFBIG;
    close(fd);
    // Passes the result to the parent: 0 for the expected failure, 3 for anything else. Checks
    // made in the child would not reach the parent's report.
    _exit(failed ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write beyond the limit must fail with EFBIG";
  pty_.Received();
}

TEST_F(CursesTerminalTest, AClosedTerminalEndsTheProgram) {
  Open();
  // Acts like closing the terminal window. Input now ends for good, and a wait without a deadline
  // must report that instead of blocking or spinning.
  pty_.CloseMaster();
  const std::optional<InputEvent> event = term_->WaitInput(std::nullopt);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->type, InputEvent::Type::Terminate);
}

TEST_F(CursesTerminalTest, ASmallTerminalShowsANoticeUntilItGrows) {
  Open();
  ScreenFrame frame = Frame();
  Put(frame, 10, 10, "Desktop", 0x27);
  term_->Present(frame);
  pty_.Received();

  pty_.Resize(20, 100);
  raise(SIGWINCH);
  // The frame is handed over as usual; on a terminal of 20 rows the notice is drawn in its place.
  term_->Present(frame);
  const std::string notice = pty_.Received();
  // The notice gives columns first, while Resize takes rows first: Resize(20, 100) reads "100 x
  // 20".
  EXPECT_NE(notice.find("Gridsage needs a terminal of at least 80 x 25 characters; this one is "
                        "100 x 20."),
            std::string::npos)
      << notice;
  EXPECT_NE(
      notice.find("Make the terminal larger to go on, or press F10 or Ctrl+C to leave Gridsage."),
      std::string::npos)
      << notice;
  EXPECT_EQ(notice.find("Desktop"), std::string::npos);

  pty_.Resize(25, 60);  // too narrow for the whole notice
  raise(SIGWINCH);
  // The wait takes in the new size and redraws the notice, yet returns no event, as the screen
  // still cannot be shown.
  EXPECT_FALSE(term_->WaitInput(term_->Ticks() - 1).has_value());
  const std::string narrow = pty_.Received();
  EXPECT_NE(narrow.find("Gridsage needs 80 x 25; this is 60 x 25."), std::string::npos) << narrow;
  EXPECT_NE(narrow.find("F10 or Ctrl+C leaves Gridsage."), std::string::npos) << narrow;

  // Ignored while the screen cannot be shown: letters, Enter, Esc, other function keys.
  pty_.Type("a\r\x1b\x1b[20~\x1b[A");
  // The keys must not be returned now, nor come ahead of the Resize event expected below.
  EXPECT_FALSE(term_->WaitInput(term_->Ticks() - 1).has_value());

  pty_.Resize(30, 100);
  raise(SIGWINCH);
  const std::optional<InputEvent> event = term_->WaitInput(std::nullopt);
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->type, InputEvent::Type::Resize);
  // Nothing was presented since the terminal grew, so the backend has to repaint from the frame it
  // was last given.
  EXPECT_NE(pty_.Received().find("Desktop"), std::string::npos);  // repainted whole

  pty_.Resize(10, 40);  // while the notice shows, SIGTERM still ends the program
  raise(SIGWINCH);
  term_->Present(frame);
  raise(SIGTERM);
  const std::optional<InputEvent> end = term_->WaitInput(std::nullopt);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->type, InputEvent::Type::Terminate);
}

TEST_F(CursesTerminalTest, TheNoticeHidesTheCursorEachTimeItShows) {
  Open();
  const std::string civis = tigetstr("civis");
  ScreenFrame frame = Frame();
  frame.cursorVisible = true;
  frame.cursorRow = 5;
  frame.cursorColumn = 10;
  term_->Present(frame);
  pty_.Received();
  // The second round catches a backend that remembers the cursor as hidden from the first notice
  // and does not send the sequence again.
  for (int time = 1; time <= 2; ++time) {
    pty_.Resize(20, 60);
    raise(SIGWINCH);
    term_->Present(frame);
    const std::string notice = pty_.Received();
    ASSERT_NE(notice.find("F10 or Ctrl+C leaves Gridsage."), std::string::npos) << notice;
    EXPECT_NE(notice.find(civis), std::string::npos) << "time " << time << ": " << notice;
    pty_.Resize(25, 80);
    raise(SIGWINCH);
    term_->Present(frame);
    // The frame itself has not changed, but its visible cursor has to be switched on again once
    // the notice is gone.
    EXPECT_NE(pty_.Received().find(tigetstr("cnorm")), std::string::npos) << "time " << time;
  }
}

TEST_F(CursesTerminalTest, F10OrCtrlCOnTheSmallTerminalsNoticeEndsTheProgram) {
  for (const char* key : {"\x1b[21~", "\x03"}) {
    Open();
    pty_.Resize(20, 60);
    raise(SIGWINCH);
    // Lets the backend take in the small size before the key arrives; otherwise the key could
    // count as ordinary input.
    EXPECT_FALSE(term_->WaitInput(term_->Ticks() - 1).has_value());
    pty_.Type(key);
    const std::optional<InputEvent> event = term_->WaitInput(std::nullopt);
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->type, InputEvent::Type::Terminate) << "ends through the exit sequence";
    term_.reset();
    // Back to full size, so that the next Open does not start on the notice.
    pty_.Resize(25, 80);
  }
  // On a screen big enough both are keys for the program.
  Open();
  // Typed together, they must still come out as two separate events in this order.
  pty_.Type("\x03\x1b[21~");
  std::optional<InputEvent> event = Wait();
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, "\x03");
  event = Wait();
  ASSERT_TRUE(event.has_value());
  EXPECT_EQ(event->key, Ext(68));
}

TEST_F(CursesTerminalTest, KeptRowsStayOnTheTerminalAfterTheEnd) {
  Open();
  ScreenFrame frame = Frame();
  Put(frame, 16, 12, "\xC9\xCD\xCD\xBB", 112);
  Put(frame, 17, 12, "\xBA ERROR:  File < GSG.IDX > Is Not Found On Disk! \xBA", 112);
  Put(frame, 20, 1, "not kept", 7);
  term_->Present(frame);
  // Rows count from 1 and both ends are included, so the box in rows 16 and 17 is kept and the
  // text in row 20 is not.
  term_->KeepRowsOnExit(16, 18);
  // The rows are printed as the backend shuts down; pty_ outlives it, so the output can still be
  // read.
  term_.reset();
  const std::string after = pty_.Received();
  const std::size_t leftScreen = after.find("\x1b[?1049l");
  ASSERT_NE(leftScreen, std::string::npos) << after;
  // Whatever was drawn before this point disappears with the alternate screen, so just the text
  // sent afterwards counts.
  const std::string printed = after.substr(leftScreen);
  EXPECT_NE(printed.find("╔══╗"), std::string::npos) << printed;
  EXPECT_NE(printed.find("║ ERROR:  File < GSG.IDX > Is Not Found On Disk! ║"), std::string::npos);
  EXPECT_NE(printed.find("\x1b[0;30;47m"), std::string::npos);  // black on grey
  EXPECT_EQ(printed.find("not kept"), std::string::npos);
}

TEST_F(CursesTerminalTest, RunsTheShellAndRepaintsAfterwards) {
  test::TempDir dir;
  const std::filesystem::path shell = dir / "shell";
  // The script records its own path, which proves that the program named by SHELL was run and not
  // some default shell.
  test::WriteFile(shell, "#!/bin/sh\necho \"$0\" > '" + (dir / "ran").string() + "'\n");
  chmod(shell.c_str(), 0755);
  const char* savedShell = std::getenv("SHELL");
  // Copied because changing the variable can invalidate the pointer from getenv; afterwards
  // savedShell serves just to tell whether SHELL was set.
  const std::string restoreShell = savedShell ? savedShell : "";

  Open();
  ScreenFrame frame = Frame();
  Put(frame, 25, 1, "Type EXIT to return to Gridsage...", 2);
  term_->Present(frame);
  pty_.Received();

  setenv("SHELL", shell.c_str(), 1);
  EXPECT_TRUE(term_->RunShell());
  // The file can be read at once, which requires RunShell to wait until the shell has ended.
  EXPECT_EQ(test::ReadFile(dir / "ran"), shell.string() + "\n");
  const std::string around = pty_.Received();
  // The note is printed for the shell, and the whole screen comes back after it.
  const std::size_t note = around.find("Type EXIT to return to Gridsage...");
  ASSERT_NE(note, std::string::npos);
  // Searching on from note + 1 finds the second appearance, the repaint. The checks below start
  // there, so start-up sequences do not count.
  const std::size_t back = around.find("Type EXIT to return to Gridsage...", note + 1);
  ASSERT_NE(back, std::string::npos);
  // Keys and the mouse are as before the shell: the keypad's application mode right away.
  EXPECT_NE(around.find(tigetstr("smkx"), back), std::string::npos);
  EXPECT_NE(around.find("\x1b[?1003h", back), std::string::npos);
  // An arrow key typed in application mode confirms that input works again after the shell.
  pty_.Type(tigetstr("kcuu1"));
  const std::optional<InputEvent> up = Wait();
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->key, Ext(72));

  setenv("SHELL", (dir / "missing").c_str(), 1);
  // A shell that cannot be started has to be reported as a failure.
  EXPECT_FALSE(term_->RunShell());
  if (savedShell) {
    setenv("SHELL", restoreShell.c_str(), 1);
  } else {
    // Removes the variable if it was not set before, since an empty SHELL is not the same as none.
    unsetenv("SHELL");
  }
}

TEST_F(CursesTerminalTest, PrintsIntoTheWorkingDirectory) {
  test::TempDir dir;
  // A temporary directory keeps PRINTER.TXT out of the directory the tests run in.
  Open({.workDir = dir.path()});
  EXPECT_EQ(term_->PrinterReady(), PrinterStatus::Ready);
  EXPECT_EQ(term_->Print("line\r\n\f"), PrinterStatus::Ready);
  // Line ends and the form feed arrive unchanged. The backend is still open here, so the text must
  // be in the file as soon as Print returns.
  EXPECT_EQ(test::ReadFile(dir / "PRINTER.TXT"), "line\r\n\f");
}

}  // namespace
}  // namespace gs
