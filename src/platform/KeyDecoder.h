// Turns what the terminal library reads from the keyboard into the PC key texts of the
// console: one character, or character 0 and an extended key code. Alt arrives from a
// terminal as Esc followed by the key: Esc and a letter or digit read right after it
// decode together as the Alt key. Pure functions: no terminal, no state.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace gs {

// One unit as the terminal library delivers it: a character (a Unicode code point) or a
// key code of the library; for key codes beyond the library's fixed set (the terminal's
// extended keys, such as Alt+Up), the library's name of the key ("kUP3").
struct KeyUnit {
  bool isKeyCode = false;
  int value = 0;
  std::string name;
};

struct DecodedKey {
  std::string key;   // a PC key text
  bool alt = false;  // typed with Alt held
  bool operator==(const DecodedKey&) const = default;
};
std::ostream& operator<<(std::ostream& os, const DecodedKey& key);

struct DecodeStep {
  std::size_t consumed = 1;       // units used, at least 1 when any were given
  std::optional<DecodedKey> key;  // nothing for a unit or sequence with no PC key
};

// Joins the bytes of UTF-8 characters among units (characters 0..255 as read) into one
// character unit each; a byte that starts no complete character is dropped. Key codes and
// ASCII pass unchanged. Without a UTF-8 locale the bytes are left alone: each then stands
// for the Latin-1 character of its value.
std::vector<KeyUnit> JoinUtf8(std::span<const KeyUnit> units);

// Decodes the first keystroke of units, which hold everything read so far without
// waiting (so a lone Esc at the end is the Esc key). Unknown escape sequences are
// consumed whole and give no key.
DecodeStep DecodeKey(std::span<const KeyUnit> units);

}  // namespace gs
