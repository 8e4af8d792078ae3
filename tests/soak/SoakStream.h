// A seeded stream of what a user does to the program: keys (every key the program knows,
// F1 with keys for the help viewer, F10 and Ctrl+C with an answer to the exit question,
// Alt with a menu title's letter, letters, digits, Esc, Enter, numbers typed into fields)
// and mouse gestures (clicks, double clicks, drags, presses released somewhere else, the
// right button), with pauses between. The same seed gives the same stream, which drives
// the headless backend and, written as tmux keys, the real program in a terminal.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace gs::soak {

struct SoakEvent {
  enum class Kind { Key, Mouse, Pause };
  Kind kind = Kind::Key;
  std::string key;     // Key: the PC key text
  bool alt = false;    // Key: typed with Alt
  char altLetter = 0;  // Key with Alt: the letter or digit on the keyboard
  std::string tmux;    // Key: the key's name for tmux send-keys
  int row = 1;         // Mouse: the pointer's cell
  int column = 1;
  int buttons = 0;  // Mouse: the buttons held after the event (bit 0 left, bit 1 right)
  int waits = 0;    // Pause: waits that find no input
};

class SoakStream {
 public:
  explicit SoakStream(std::uint32_t seed) : random_(seed) {}
  // The events of the next gesture: a key, a key with its answer, a mouse gesture that
  // ends with every button released, or a pause.
  std::vector<SoakEvent> NextGesture();

 private:
  int Uniform(int low, int high);
  SoakEvent RandomKey();
  SoakEvent Mouse(int row, int column);
  void Click(std::vector<SoakEvent>& out, int button);
  std::pair<int, int> RandomCell();

  std::mt19937 random_;
  int buttons_ = 0;
};

// The event as one line for the end-to-end test: "key NAME" (tmux key name), "mouse HEX"
// (the bytes of an xterm mouse report, in hex, for send-keys -l) or "pause N" (tenths of a
// second). heldButtons carries the buttons held from one event to the next.
std::string TmuxLine(const SoakEvent& event, int& heldButtons);

}  // namespace gs::soak
