/*
 * Builds the season files in memory as byte strings of fixed layout and writes each one whole.
 * WriteMinimalSeason fills gaps in the options with defaults, then writes schedule, last year's
 * statistics, team names, opening image and help. Offsets are counted from 0, while teams, rows
 * and columns count from 1.
 */
#include "support/SeasonFixture.h"

#include <cstdio>

#include "core/RecordFile.h"
#include "support/Screen.h"

namespace gs::test {

namespace {

void Put16(std::string& bytes, std::size_t at, int v) {
  PutInt16(reinterpret_cast<unsigned char*>(bytes.data() + at), v);
}

// Six digits a date with no separator, so 15 dates fill exactly the 90 bytes replaced in the
// files.
std::string Dates(const std::vector<int>& dates) {
  std::string out;
  for (int d : dates) {
    char text[8];
    std::snprintf(text, sizeof text, "%06d", d % 1000000);
    out += text;
  }
  return out;
}

}  // namespace

std::string FixtureTeamName(int t) {
  std::string name = "Team " + std::string(t < 10 ? "0" : "") + std::to_string(t);
  name.resize(14, ' ');
  return name;
}

void WriteHelpFiles(const std::filesystem::path& dir, const std::vector<HelpTopicSource>& topics) {
  std::string text, index;
  for (const HelpTopicSource& t : topics) {
    unsigned char record[6];
    // The index entry is the topic's starting offset in the text, taken before its lines are
    // added, then its number. The default topic takes 15 + 2 + 16 + 3 = 36 bytes, so a topic after
    // it would start at 36.
    PutInt32(record, static_cast<std::int32_t>(text.size()));
    PutInt16(record + 4, t.topic);
    index.append(reinterpret_cast<const char*>(record), 6);
    for (const std::string& line : t.lines) text += line + "\r\n";
    text += "|\r\n";
  }
  WriteFile(dir / "GSG.TXT", text);
  WriteFile(dir / "GSG.IDX", index);
}

void WriteMinimalSeason(const std::filesystem::path& dir, const SeasonOptions& options) {
  std::vector<int> dates = options.weekDates;
  if (dates.empty())
    dates = {960907, 960914, 960921, 960928, 961005, 961012, 961019, 961026,
             961102, 961109, 961116, 961123, 961130, 961207, 961214};
  // Fewer or more than 15 dates would change the length of the block and shift all that follows
  // it.
  dates.resize(15, 0);

  std::string sched(22560, '\0');
  // Entry 81 marks the end of team 80's games. With every entry at slot 1, each team's range is
  // empty.
  for (int t = 1; t <= 81; ++t) Put16(sched, static_cast<std::size_t>(2 * (t - 1)), 1);
  sched.replace(324, 90, Dates(dates));
  WriteFile(dir / "SCHED96C.DAT", sched);

  std::string stats(264, '\0');
  for (int t = 1; t <= 81; ++t) Put16(stats, static_cast<std::size_t>(2 * (t - 1)), 1);
  std::vector<int> lastYear;
  // Taking 10000 from a YYMMDD date goes back one year: 960907 becomes 950907.
  for (int d : dates) lastYear.push_back(d - 10000);
  stats.replace(162, 90, Dates(lastYear));
  WriteFile(dir / "STATS95C.DAT", stats);

  std::string teams(2128, ' ');
  for (int t = 1; t <= 80; ++t)
    Put16(teams, static_cast<std::size_t>(2 * (t - 1)), (t - 1) / 9 + 1);
  // The 80 names of 14 bytes run from 168 up to 1288, where the 60 other names begin; those end at
  // 2128, the file's size.
  for (int t = 1; t <= 80; ++t)
    teams.replace(static_cast<std::size_t>(168 + 14 * (t - 1)), 14, FixtureTeamName(t));
  for (int k = 1; k <= 60; ++k) {
    std::string name = "Other " + std::to_string(k);
    name.resize(14, ' ');
    teams.replace(static_cast<std::size_t>(1288 + 14 * (k - 1)), 14, name);
  }
  WriteFile(dir / "TEAMS96C.DAT", teams);

  std::string image = "GSGOPN\x1a";
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      // The 13 characters of the title fill the start of row 25; elsewhere odd rows are shaded and
      // even rows blank.
      image += static_cast<char>(r == 25 && c <= 13 ? "Gridsage v4.0"[c - 1] : (r % 2 ? 176 : ' '));
      image += static_cast<char>(0x17);
    }
  WriteFile(dir / "GSG_OPN.DAT", image);

  std::vector<HelpTopicSource> help = options.help;
  if (help.empty()) help = {{10, {"Gridsage help", "", "The main menu."}}};
  WriteHelpFiles(dir, help);
  // Removed only after both help files are written, so the index stays and refers to a text that
  // is absent.
  if (!options.helpText) std::filesystem::remove(dir / "GSG.TXT");
}

}  // namespace gs::test
