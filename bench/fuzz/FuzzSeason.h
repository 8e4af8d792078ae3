// Shared by the fuzz targets: a well-formed season built from the sample sources once per
// run in a private temporary folder, one of whose files each input replaces in turn, and
// the checks that abort with a message, so that libFuzzer keeps the input as a finding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/SeasonFacts.h"

namespace gs::fuzz {

// The folder of the sample season (built on first use from the sources in data/, or from
// those GS_FUZZ_SOURCES names, such as the simulated 2021 season's), and its facts.
const std::filesystem::path& SeasonFolder();
const SeasonFacts& FuzzFacts();
inline SeasonFileNames FuzzFileNames() { return FileNamesOf(FuzzFacts()); }
// The folder of the sample sources.
std::filesystem::path SourceFolder();

// Puts back whatever the last input replaced, then writes bytes as the season's file name;
// files the last input's run created (CONFIG.DAT, PICKS96C.DAT, BETS96C.DAT) are removed.
void ReplaceSeasonFile(const std::string& name, std::string_view bytes);

// Puts every file of the season back as it was built and removes the others.
void RestoreSeason();

// Aborts with what when condition is false.
void Require(bool condition, const char* what);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// The readers of each of the season's files below the screen, as the program and the data
// tool read them, with what they hand out checked against the layout.
void ReadTeamsFile();  // the team directory and the conference codes
void ReadGameFiles();  // the team index, week dates, games, bowls and home-field advantages
void ReadHelpFiles();  // the help index and every topic it names, as the viewer reads them
void ReadOpeningFile();
// The season found in the folder (GSG_SEAS.DAT as it is read), and when it is found, the
// readers of every file in the layout it gives.
void ReadSeasonFactsFile();
// The data tool's check and dump readers over all six files.
void ReadAsDataTool();

// The program itself on the season: start-up, help on the first topic, the main menu's
// pull-downs walked, and the exit sequence; it must end through the exit sequence.
void RunProgram();

// Sizes of the season's fixed-size files are what they were: no write grew or shrank one.
void RequireSizesKept();

}  // namespace gs::fuzz
