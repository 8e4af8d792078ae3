// The texts of the keys that screens compare a key with, as InKey returns them: one
// character, or character 0 and an extended code (see ExtendedKey in console/Console.h).
#pragma once

#include <string>

namespace gs {

inline const std::string kEnterKey = "\r";
inline const std::string kEscKey = "\x1b";

}  // namespace gs
