// The week's picks of the data tool are the Picks screen's ratings: every game of a week
// analysed in the analysis window, with the stored spread and over/under typed in, shows
// the scores, games, turnovers, picks and home-field advantage of the command's CSV row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <sstream>

#include "commands/Commands.h"
#include "core/Csv.h"
#include "core/NumberText.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "database/SeasonCalendar.h"
#include "datatool/Fields.h"
#include "datatool/ImportFolder.h"
#include "datatool/Sample.h"
#include "datatool/WeekPicks.h"
#include "imports/TotalsFile.h"
#include "platform/HeadlessTerminal.h"
#include "support/ScriptRun.h"

namespace gs::datatool {
namespace {

using testing::CommandRun;
using testing::ImportFolder;
using testing::RunCommand;

// A simulated season in a folder, with its over/under lines and the settings given.
struct SampleFolder {
  SampleFolder(const SampleOptions& options, const Settings& settings,
               const std::optional<SampleSize>& size = std::nullopt)
      : data(GenerateSample(options, size)), folder(data) {
    gs::test::WriteFile(folder / kTotalsFile, TotalsText(data.totals, data));
    EXPECT_TRUE(SaveSettingsFile(folder / kConfigFileName, settings));
  }
  SeasonData data;
  ImportFolder folder;
};

// The CSV's rows as column name to field.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& text) {
  Diagnostics diagnostics;
  const std::optional<CsvTable> table = ParseCsv(text, "picks.csv", diagnostics);
  EXPECT_TRUE(table);
  std::vector<std::map<std::string, std::string>> rows;
  if (!table) return rows;
  for (const CsvRow& row : table->rows) {
    std::map<std::string, std::string> named;
    for (std::size_t k = 0; k < table->header.size() && k < row.fields.size(); ++k)
      named[table->header[k]] = row.fields[k];
    rows.push_back(named);
  }
  return rows;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Lower case without blanks: the window writes a blank between "+" and the points.
std::string Plain(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return Lower(text);
}

// What the analysis window shows of a game once it is rated.
struct WindowRows {
  std::string visitorNumbers, homeNumbers;  // Pts/Yd, Sum/Avg, #GMS, Net TO
  std::string play;                         // "none" or the team's name and spread, Plain
  int predictedTotal = 0;
  std::string totalPlay;  // "over", "under" or ""
  int hfa = 0;
};

// The four numbers of a table row, one blank between them.
std::string Numbers(const std::string& row) {
  std::istringstream in(row);
  std::string text, word;
  while (in >> word) text += (text.empty() ? "" : " ") + word;
  return text;
}

class AnalysisWindowRun {
 public:
  AnalysisWindowRun(const std::filesystem::path& dir, int week, const Settings& settings) {
    con_ = std::make_unique<Console>(term_);
    screen_ = std::make_unique<ScreenState>(*con_);
    // The state as start-up leaves it in the week, with the season's facts.
    season_.workDir = dir;
    season_.facts = FindSeason(dir).facts;
    const SeasonFileNames names = FileNamesOf(season_.facts);
    season_.teams = LoadTeamDirectory(dir / names.teams, season_.facts);
    season_.teamIndex = LoadTeamIndex(dir / names.schedule, season_.facts);
    season_.calendar.WeekDate =
        LoadWeekDates(dir / names.schedule, Season::CurrentSeason, season_.facts);
    season_.calendar.WeekDate[static_cast<std::size_t>(season_.facts.BowlWeek())] = 0;
    season_.calendar.CurrentWeek = week;
    season_.settings = settings;
    season_.UseLastYearStats = LastYearStatsAtStart(season_.facts, week) ? -1 : 0;
  }

  // Chooses the k-th game of the list, types its spread and line, confirms, and reads the
  // window while it asks for a bet.
  WindowRows Rate(int k, const std::string& spread, const std::string& line) {
    for (int i = 0; i < k; ++i) term_.Extended(Key::Down);
    term_.Press("\r").Type(spread).Press("\r").Type(line).Press("\r").Type("y");
    EXPECT_FALSE(gs::test::RunScript([&] { PicksCommand(*screen_, season_); }));
    EXPECT_EQ(gs::test::Row(*con_, 23, 8, 27), "Place A Bet?  (Y/N) ");
    WindowRows rows;
    rows.visitorNumbers = Numbers(gs::test::Row(*con_, 15, 25, 69));
    rows.homeNumbers = Numbers(gs::test::Row(*con_, 16, 25, 69));
    rows.play = Plain(gs::test::Row(*con_, 18, 18, 56));
    std::istringstream total(gs::test::Row(*con_, 20, 11, 69));
    std::string word;
    total >> word >> rows.predictedTotal >> word;
    if (word == "(Play") {
      total >> word;
      rows.totalPlay = Lower(word.substr(0, word.size() - 1));
    } else {
      total >> word;  // "Play)"
    }
    total >> word >> rows.hfa;
    return rows;
  }

 private:
  HeadlessTerminal term_;
  std::unique_ptr<Console> con_;
  std::unique_ptr<ScreenState> screen_;
  SeasonState season_;
};

// The side pick of a CSV row as the window's play line shows it.
std::string PlayOf(const std::map<std::string, std::string>& row) {
  if (row.at("side_pick").empty()) return "none";
  const float line = std::stof(row.at("side_line"));
  return Plain(row.at("side_pick") + (line > 0 ? "+" : "") + NumberText(line));
}

struct WeekCase {
  std::uint64_t seed;
  int weeksPlayed;
  int week;  // as the season numbers it
  int previousGames;
  std::optional<SampleSize> size;  // the 1996 sample when none
};

TEST(WeekPicks, EveryGameOfTheWeekAsTheAnalysisWindowRatesIt) {
  // Last Year's Stats is on in week 5 and off in week 8, by the rule the program starts
  // with; Previous Games Used comes from CONFIG.DAT.
  // A season of 130 teams that starts with a week 0: its week 5 is stored as week 6.
  const WeekCase cases[] = {
      {1996, 5, 5, 11, {}}, {2024, 9, 8, 6, {}}, {11, 7, 5, 8, SampleSize{2021, 130}}};
  for (const WeekCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", week " + std::to_string(c.week));
    Settings settings;
    settings.AutoVig = -1;
    settings.PreviousGamesUsed = c.previousGames;
    SampleFolder sample({c.seed, c.weeksPlayed}, settings, c.size);
    const int stored = FindSeason(sample.folder.path()).facts.WeekOfLabel(c.week);
    gs::test::TempDir out;
    WeekPicksOptions options;
    options.week = c.week;
    options.csv = out / "picks.csv";
    const CommandRun run = RunCommand([&](std::ostream& o, std::ostream& e) {
      return WeekPicksCommand(sample.folder.path(), options, o, e);
    });
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Previous Games Used " + std::to_string(c.previousGames)),
              std::string::npos)
        << run.out;
    const auto rows = CsvRows(gs::test::ReadFile(out / "picks.csv"));
    ASSERT_GT(rows.size(), 20u);
    int plays = 0, totals = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const auto& row = rows[k];
      SCOPED_TRACE(row.at("away_team") + " at " + row.at("home_team"));
      ASSERT_FALSE(row.at("spread").empty());
      AnalysisWindowRun window(sample.folder.path(), stored, settings);
      const WindowRows shown =
          window.Rate(static_cast<int>(k), row.at("spread"), row.at("over_under"));
      EXPECT_EQ(shown.visitorNumbers, row.at("away_pts_yd") + " " + row.at("away_sum_avg") + " " +
                                          row.at("away_games") + " " + row.at("away_net_to"));
      EXPECT_EQ(shown.homeNumbers, row.at("home_pts_yd") + " " + row.at("home_sum_avg") + " " +
                                       row.at("home_games") + " " + row.at("home_net_to"));
      EXPECT_EQ(shown.play, PlayOf(row));
      EXPECT_EQ(std::to_string(shown.predictedTotal), row.at("predicted_total"));
      EXPECT_EQ(shown.totalPlay, row.at("total_pick"));
      EXPECT_EQ(std::to_string(shown.hfa), row.at("hfa"));
      plays += row.at("side_pick").empty() ? 0 : 1;
      totals += row.at("total_pick").empty() ? 0 : 1;
    }
    EXPECT_GT(plays, 0);
    EXPECT_GT(totals, 0);
  }
}

CommandRun Picks(const std::filesystem::path& dir, int week, const std::filesystem::path& csv) {
  WeekPicksOptions options;
  options.week = week;
  options.csv = csv;
  return RunCommand(
      [&](std::ostream& o, std::ostream& e) { return WeekPicksCommand(dir, options, o, e); });
}

TEST(WeekPicks, RefusedInputSaysWhyAndWritesNothing) {
  ImportFolder season;
  gs::test::TempDir empty, out;
  struct Case {
    const char* name;
    std::filesystem::path dir;
    int week;
    const char* message;
  };
  const Case cases[] = {
      {"week 0", season.path(), 0, "week 0 is not a week of the season (1..15, 16 the bowls)"},
      {"week 17", season.path(), 17, "week 17 is not a week of the season"},
      {"no season", empty.path(), 3, "SCHED96C.DAT: not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = Picks(c.dir, c.week, out / "picks.csv");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(out / "picks.csv"));
  }
}

TEST(WeekPicks, SettingsOutOfRangeAreSaidAndTakeTheProgramsDefaults) {
  Settings wild;
  wild.PreviousGamesUsed = 30;
  wild.Vigorish = 5000;
  SampleFolder sample({1996, 5}, wild);
  gs::test::TempDir out;
  const CommandRun run = Picks(sample.folder.path(), 5, out / "wild.csv");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("CONFIG.DAT: warning: Previous Games Used 30 is outside 4..11: the "
                         "program's default 11 is used"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Vigorish (tenths of a percent) 5000 is outside 0..1000"),
            std::string::npos);
  EXPECT_NE(run.out.find("Previous Games Used 11, Last Year's Stats on"), std::string::npos);
  EXPECT_NE(run.out.find("vigorish 10.0 %"), std::string::npos);

  ASSERT_TRUE(SaveSettingsFile(sample.folder / kConfigFileName, Settings{}));
  ASSERT_EQ(Picks(sample.folder.path(), 5, out / "defaults.csv").status, 0);
  EXPECT_EQ(gs::test::ReadFile(out / "wild.csv"), gs::test::ReadFile(out / "defaults.csv"));
}

}  // namespace
}  // namespace gs::datatool
