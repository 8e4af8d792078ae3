// The input of a fuzz target as text, and the entry point of the targets that replace one
// of the season's data files and run every reader of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gs::fuzz {

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Replaces the season's file name by the input, runs the readers of that file, then the
// data tool's readers (on every input, or, as they read all six files and take long, on
// one input in 64 when allInputs is false), runs the program on the season (one input in
// eight: start-up reads the files through the same readers), and checks that no file
// changed its size.
void RunSeasonFileInput(const std::string& name, std::string_view bytes, void (*readers)(),
                        bool allInputs = false);

}  // namespace gs::fuzz
