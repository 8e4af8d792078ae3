// The keys as the terminal hands them over and the screens compare them: a key text is
// one character, or character 0 followed by an extended code (function and cursor keys).
// Part of the terminal interface, so the backends produce the very texts the screens test.
#pragma once

#include <string>

namespace gs {

inline constexpr char kBackspaceChar = 8;
inline constexpr char kEnterChar = 13;
inline constexpr char kEscChar = 27;

inline const std::string kEnterKey(1, kEnterChar);
inline const std::string kEscKey(1, kEscChar);

// The extended codes of the keys the screens use.
namespace Key {
inline constexpr int F1 = 59, F10 = 68, Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77,
                     End = 79, Down = 80, PgDn = 81, Ins = 82, Del = 83;
}

inline std::string ExtendedKey(int code) { return std::string(1, '\0') + static_cast<char>(code); }
inline bool IsExtended(const std::string& key, int code) {
  return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == code;
}

}  // namespace gs
