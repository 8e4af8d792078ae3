/*
 * Translates between a screen's two parallel arrays and the file's alternating bytes; reading
 * takes its bytes through OpeningCellBytes, whose length cap keeps every index inside the arrays.
 */
#include "core/OpeningImage.h"

#include <algorithm>
#include <iterator>

namespace gs {

namespace {

constexpr unsigned char kHeader[kOpeningHeaderLength] = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0xA0, 0x0F};

}  // namespace

std::string_view OpeningCellBytes(std::string_view image) {
  if (image.size() <= kOpeningHeaderLength) return {};
  return image.substr(kOpeningHeaderLength, 2 * kOpeningCells);
}

std::vector<unsigned char> BuildOpeningImage(const OpeningScreen& screen) {
  std::vector<unsigned char> image(std::begin(kHeader), std::end(kHeader));
  for (std::size_t i = 0; i < screen.characters.size(); ++i) {
    image.push_back(screen.characters[i]);
    image.push_back(screen.attributes[i]);
  }
  return image;
}

OpeningScreen ReadOpeningImage(std::string_view image) {
  OpeningScreen screen;
  screen.characters.fill(' ');
  const std::string_view cells = OpeningCellBytes(image);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    // Even bytes are characters, odd ones attributes: byte 5 is the attribute of cell 2. A cell
    // cut off after its character keeps attribute 0.
    auto& slot = k % 2 == 0 ? screen.characters : screen.attributes;
    slot[k / 2] = static_cast<unsigned char>(cells[k]);
  }
  return screen;
}

}  // namespace gs
