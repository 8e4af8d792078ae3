#include "soak/SoakStream.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "console/Console.h"
#include "platform/HeadlessTerminal.h"

namespace gs::soak {

namespace {

struct KeyKind {
  const char* pc;  // the PC key text; nullptr: an extended key given by code
  int code;        // extended code
  const char* tmux;
  int weight;
};

// Every key the screens compare with, and a few that nothing uses, with how often each
// comes. Characters that tmux would take for a key name are sent as they are.
constexpr KeyKind kKeys[] = {
    {"\r", 0, "Enter", 60},
    {"\x1b", 0, "Escape", 40},
    {nullptr, Key::Up, "Up", 24},
    {nullptr, Key::Down, "Down", 30},
    {nullptr, Key::Left, "Left", 16},
    {nullptr, Key::Right, "Right", 16},
    {nullptr, Key::Home, "Home", 8},
    {nullptr, Key::End, "End", 8},
    {nullptr, Key::PgUp, "PPage", 8},
    {nullptr, Key::PgDn, "NPage", 8},
    {nullptr, Key::Ins, "IC", 3},
    {nullptr, Key::Del, "DC", 3},
    {nullptr, 60, "F2", 2},
    {nullptr, 61, "F3", 2},
    {nullptr, 62, "F4", 2},
    {nullptr, 63, "F5", 2},
    {nullptr, 64, "F6", 2},
    {nullptr, 65, "F7", 2},
    {nullptr, 66, "F8", 2},
    {nullptr, 67, "F9", 2},
    {nullptr, 133, "F11", 1},
    {nullptr, 134, "F12", 1},
    {"\b", 0, "BSpace", 6},
    {"\t", 0, "Tab", 3},
    {" ", 0, "Space", 4},
    {".", 0, ".", 4},
    {"-", 0, "-", 4},
    {"+", 0, "+", 2},
    {"*", 0, "*", 2},
    {"/", 0, "/", 2},
    {"=", 0, "=", 2},
    {"%", 0, "%", 1},
};

constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kTitleLetters[] = "DARSMFdarsm";  // the menu titles' first letters, and others

SoakEvent KeyEvent(const std::string& pc, const std::string& tmux, bool alt = false) {
  SoakEvent e;
  e.kind = SoakEvent::Kind::Key;
  e.key = pc;
  e.tmux = tmux;
  e.alt = alt;
  return e;
}

SoakEvent Extended(int code, const std::string& tmux) { return KeyEvent(ExtendedKey(code), tmux); }

SoakEvent Character(char c) { return KeyEvent(std::string(1, c), std::string(1, c)); }

SoakEvent Pause(int waits) {
  SoakEvent e;
  e.kind = SoakEvent::Kind::Pause;
  e.waits = waits;
  return e;
}

}  // namespace

int SoakStream::Uniform(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

SoakEvent SoakStream::RandomKey() {
  const int pick = Uniform(0, 99);
  if (pick < 12) return Character(kLetters[Uniform(0, sizeof kLetters - 2)]);
  if (pick < 16) return Character("yYnN"[Uniform(0, 3)]);  // the answers the screens ask for
  if (pick < 28) return Character(static_cast<char>('0' + Uniform(0, 9)));
  int total = 0;
  for (const KeyKind& k : kKeys) total += k.weight;
  int at = Uniform(0, total - 1);
  for (const KeyKind& k : kKeys) {
    if (at < k.weight) return k.pc ? KeyEvent(k.pc, k.tmux) : Extended(k.code, k.tmux);
    at -= k.weight;
  }
  return KeyEvent("\r", "Enter");
}

SoakEvent SoakStream::Mouse(int row, int column) {
  SoakEvent e;
  e.kind = SoakEvent::Kind::Mouse;
  e.row = row;
  e.column = column;
  e.buttons = buttons_;
  return e;
}

// Cells where the program has something to press more often than the rest: the bar's
// titles, the pull-downs below them, the middle of the screen where windows open.
std::pair<int, int> SoakStream::RandomCell() {
  switch (Uniform(0, 3)) {
    case 0:
      return {1, Uniform(1, 80)};
    case 1:
      return {Uniform(2, 11), Uniform(1, 60)};
    case 2:
      return {Uniform(5, 22), Uniform(10, 70)};
    default:
      return {Uniform(1, 25), Uniform(1, 80)};
  }
}

void SoakStream::Click(std::vector<SoakEvent>& out, int button) {
  const auto [row, column] = RandomCell();
  const int bit = 1 << (button - 1);
  buttons_ |= bit;
  out.push_back(Mouse(row, column));
  buttons_ &= ~bit;
  out.push_back(Mouse(row, column));
}

std::vector<SoakEvent> SoakStream::NextGesture() {
  std::vector<SoakEvent> out;
  const int pick = Uniform(0, 999);
  if (pick < 600) {
    out.push_back(RandomKey());
  } else if (pick < 640) {  // F1, a few keys of the help viewer, Esc
    out.push_back(Extended(Key::F1, "F1"));
    for (int k = Uniform(0, 3); k > 0; --k) out.push_back(RandomKey());
    out.push_back(KeyEvent("\x1b", "Escape"));
  } else if (pick < 660) {  // the exit question and an answer, mostly no
    out.push_back(Uniform(0, 3) == 0 ? KeyEvent("\x03", "C-c") : Extended(Key::F10, "F10"));
    const int answer = Uniform(0, 99);
    out.push_back(answer < 78   ? Character(answer % 2 ? 'n' : 'N')
                  : answer < 86 ? Character(answer % 2 ? 'y' : 'Y')
                                : RandomKey());
  } else if (pick < 710) {  // Alt with a title's letter
    const char c = kTitleLetters[Uniform(0, sizeof kTitleLetters - 2)];
    SoakEvent alt = KeyEvent(ExtendedKey(AltCode(c)), std::string("M-") + c, true);
    alt.altLetter = c;
    out.push_back(alt);
  } else if (pick < 760) {  // a number typed into a field and entered
    for (int k = Uniform(1, 4); k > 0; --k)
      out.push_back(Character(static_cast<char>('0' + Uniform(0, 9))));
    if (Uniform(0, 3) == 0) out.push_back(Character('.'));
    out.push_back(KeyEvent("\r", "Enter"));
  } else if (pick < 840) {  // a click
    Click(out, 1);
  } else if (pick < 870) {  // a double click
    const auto [row, column] = RandomCell();
    for (int k = 0; k < 2; ++k) {
      buttons_ |= 1;
      out.push_back(Mouse(row, column));
      buttons_ &= ~1;
      out.push_back(Mouse(row, column));
    }
  } else if (pick < 920) {  // a drag, let go where it ends
    auto [row, column] = RandomCell();
    buttons_ |= 1;
    out.push_back(Mouse(row, column));
    for (int k = Uniform(1, 8); k > 0; --k) {
      row = std::clamp(row + Uniform(-2, 3), 1, 25);
      column = std::clamp(column + Uniform(-4, 4), 1, 80);
      out.push_back(Mouse(row, column));
      if (Uniform(0, 3) == 0) out.push_back(Pause(Uniform(1, 4)));  // a held button repeats
    }
    buttons_ &= ~1;
    out.push_back(Mouse(row, column));
  } else if (pick < 950) {  // pressed on one thing, released far from it
    const auto [row, column] = RandomCell();
    buttons_ |= 1;
    out.push_back(Mouse(row, column));
    buttons_ &= ~1;
    out.push_back(Mouse(row < 13 ? Uniform(20, 25) : Uniform(1, 4), column < 40 ? 80 : 1));
  } else if (pick < 970) {  // the right button
    Click(out, 2);
  } else {
    out.push_back(Pause(Uniform(1, 20)));
  }
  return out;
}

std::string TmuxLine(const SoakEvent& event, int& heldButtons) {
  switch (event.kind) {
    case SoakEvent::Kind::Key:
      return "key " + event.tmux;
    case SoakEvent::Kind::Pause:
      return "pause " + std::to_string(std::min(event.waits, 5));
    case SoakEvent::Kind::Mouse:
      break;
  }
  // xterm's report: button code 0 left and 2 right pressed, 3 released, 32 plus the held
  // button's code (3 for none) for a move; then the column and the row, each plus 32.
  const int pressed = event.buttons & ~heldButtons, released = heldButtons & ~event.buttons;
  auto buttonCode = [](int bits) { return bits & 1 ? 0 : bits & 2 ? 2 : 3; };
  const int code = pressed ? buttonCode(pressed) : released ? 3 : 32 + buttonCode(event.buttons);
  heldButtons = event.buttons;
  char hex[32];
  std::snprintf(hex, sizeof hex, "1b5b4d%02x%02x%02x", 32 + code, 32 + event.column,
                32 + event.row);
  return std::string("mouse ") + hex;
}

}  // namespace gs::soak
