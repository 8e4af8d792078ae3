// The help topics: the readable source help.txt, and the help text GSG.TXT with its index
// GSG.IDX that the help viewer reads.
//
// help.txt: lines before the first topic are comments. "@topic N title" starts topic N
// (1..32767); the lines after it, up to the next "@topic" line, are the topic's shown
// text, at most 83 lines of at most 69 characters, trailing empty lines dropped. A text
// line that starts with "@" is written with one more "@" in front.
//
// GSG.TXT: each topic is its title line, an empty line (the viewer never shows a topic's
// first two lines), its text lines and a line "|", every line ended by CR LF.
// GSG.IDX: one record per topic, in order, with the byte offset of the title line. Both
// files are read by the codec in core/HelpFiles.h.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Diagnostics.h"
#include "core/HelpFiles.h"
#include "datatool/FileIo.h"
#include "imports/SeasonData.h"

namespace gs::datatool {

inline constexpr std::size_t kHelpLineWidth = 69;
inline constexpr int kHelpShownLines = kHelpLinesRead - 2;  // the first two are never shown

std::optional<std::vector<HelpTopic>> ParseHelpSource(std::string_view text,
                                                      const std::string& fileName,
                                                      Diagnostics& diagnostics);
std::optional<std::vector<HelpTopic>> ReadHelpSource(const std::filesystem::path& path,
                                                     Diagnostics& diagnostics);
std::string HelpSourceText(const std::vector<HelpTopic>& topics);

struct HelpFiles {
  Bytes text;   // GSG.TXT
  Bytes index;  // GSG.IDX
};
HelpFiles BuildHelpFiles(const std::vector<HelpTopic>& topics);

// Whether the help viewer can show a topic of this number: the first record of a number
// from 1 up is the one it shows.
inline bool IsShownHelpTopic(int topic) { return topic >= 1; }

// The topics of a help text and its index, in index order: those the help viewer shows,
// the first record of each topic number from 1 up.
std::vector<HelpTopic> ReadHelpFiles(std::string_view text, std::string_view index);

}  // namespace gs::datatool
