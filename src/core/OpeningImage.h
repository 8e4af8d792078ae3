// The opening screen image GSG_OPN.DAT: a 7-byte header (not read by the program)
// followed by the 4000 bytes of the 80 x 25 cells, row after row, each its character and
// then its attribute.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/ScreenSize.h"

namespace gs {

inline constexpr int kOpeningCells = kScreenCells;
inline constexpr std::size_t kOpeningHeaderLength = 7;
inline constexpr std::size_t kOpeningImageLength = kOpeningHeaderLength + 2 * kOpeningCells;

// One character and one attribute per cell, row after row.
struct OpeningScreen {
  std::array<unsigned char, kOpeningCells> characters{};
  std::array<unsigned char, kOpeningCells> attributes{};

  friend bool operator==(const OpeningScreen&, const OpeningScreen&) = default;
};

// The cell bytes of an image, character and attribute in turn: what follows the header,
// at most 4000 bytes. A short image gives fewer, perhaps ending with a character alone.
std::string_view OpeningCellBytes(std::string_view image);

// The image of a screen, with the header the program's own files carry.
std::vector<unsigned char> BuildOpeningImage(const OpeningScreen& screen);
// The cells of an image; cells past the end of a short image are blank on black.
OpeningScreen ReadOpeningImage(std::string_view image);

}  // namespace gs
