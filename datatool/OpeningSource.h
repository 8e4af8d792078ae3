// The opening screen: the readable source opening.txt and the image GSG_OPN.DAT.
//
// opening.txt has three sections, each started by a line holding only its name; lines
// before the first are comments:
//   @screen      25 rows of at most 80 characters (UTF-8, mapped to code page 437); a
//                shorter row is filled with blanks.
//   @attributes  25 rows of one key character per cell; a shorter row repeats its last key
//                up to column 80.
//   @colors      one line per key: the key, blanks, then its attribute, either a number
//                (decimal or 0x hex) or "[blink] <colour> [on <colour>]" with the colour
//                names below (a background is one of the first eight; black when left out).
// GSG_OPN.DAT, its image, is read and written by core/OpeningImage.h.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/Diagnostics.h"
#include "core/OpeningImage.h"
#include "datatool/FileIo.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

inline constexpr std::array<std::string_view, 16> kColorNames = {
    "black",    "blue",         "green",    "cyan",      "red",        "magenta",
    "brown",    "lightgray",    "darkgray", "lightblue", "lightgreen", "lightcyan",
    "lightred", "lightmagenta", "yellow",   "white"};

// "[blink] fg [on bg]" or a number, to an attribute byte.
std::optional<int> ParseAttribute(std::string_view text);
std::string AttributeText(int attribute);

std::optional<OpeningScreen> ParseOpeningSource(std::string_view text, const std::string& fileName,
                                                Diagnostics& diagnostics);
std::optional<OpeningScreen> ReadOpeningSource(const std::filesystem::path& path,
                                               Diagnostics& diagnostics);
std::string OpeningSourceText(const OpeningScreen& screen);

}  // namespace gs::datatool
