// A small season directory for tests: the five files start-up requires, with week dates
// on the Saturdays from 7 September 1996, 80 named teams without games, an opening image
// and help topics of a few lines each.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gs::test {

struct HelpTopicSource {
  int topic;
  std::vector<std::string> lines;  // every line of the topic, the two hidden ones included
};

struct SeasonOptions {
  std::vector<int> weekDates;         // 15 YYMMDD dates; empty: the Saturdays from 960907
  std::vector<HelpTopicSource> help;  // empty: one short topic for 10
  bool helpText = true;               // write GSG.TXT
};

void WriteMinimalSeason(const std::filesystem::path& dir, const SeasonOptions& options = {});

// GSG.TXT and GSG.IDX from topics: each line ended by CR LF, each topic by a "|" line.
void WriteHelpFiles(const std::filesystem::path& dir, const std::vector<HelpTopicSource>& topics);

// The 14-character name the fixture gives tracked team t: "Team 01" ... padded.
std::string FixtureTeamName(int t);

inline const char* const kRequiredFiles[] = {"SCHED96C.DAT", "STATS95C.DAT", "GSG.IDX",
                                             "GSG_OPN.DAT", "TEAMS96C.DAT"};

}  // namespace gs::test
