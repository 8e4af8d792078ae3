// A season made from the public exports: which teams are tracked and which are further
// opponents, the weeks (by the games' dates), the postseason, the results that can be
// entered and the lines. The data tool's `season` turns it into a season's sources and
// builds them as `build` does; every fault is reported against the export's file, line and
// column, before anything is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Diagnostics.h"
#include "core/SeasonFacts.h"
#include "database/GameRecord.h"
#include "imports/ProviderChoice.h"
#include "imports/PublicExports.h"

namespace gs {

// The home-field advantage every tracked team of a new season starts with, in points: the
// sample's default.
inline constexpr int kDefaultHomeAdvantage = 3;

// The largest season the data files can hold.
struct SeasonLimits {
  int trackedTeams = kMaxTrackedTeams;
  int otherTeams = kMaxOtherTeams;
  int weeks = kMaxWeeks;
  int postseasonGames = kMaxPostseasonGames;
  int postseasonPerTeam = kMaxPostseasonPerTeam;
  int conferences = kMaxConferences;
  int conferenceNameLength = kConferenceNameLength;
};

struct SeasonTeam {
  std::string name;        // the stored name (UTF-8, at most 14 characters)
  std::string publicName;  // as the exports spell it, which still names the team
  std::string conference;  // tracked teams only
  int line = 0;            // where the games export first names it, and in which column
  std::string column;
};

struct SeasonGame {
  int week = 0;  // stored week 1..W; for a postseason game its number 1..B
  int visitor = 0, home = 0;
  bool neutral = false;
  std::optional<StatBlock> visitorFigures, homeFigures;  // both or neither
  ChosenLine spread, total;                              // the lines chosen, if any
  std::string name;                                      // a postseason game's name
  std::string id;                                        // the export's game id
  int line = 0;                                          // its line in the games export
};

struct SeasonWeeks {
  int firstWeek = 1;       // the season's number of stored week 1 (0: a week 0)
  std::vector<long> days;  // the Saturday of each stored week, as day numbers
};

// What was passed over, for the report.
struct SeasonLeftOut {
  int untracked = 0;          // games of two untracked teams
  int unplayed = 0;           // games without a result yet
  int withoutStatistics = 0;  // played games whose statistics are not (all) there
  int postseason = 0;         // postseason games with an untracked team
};

struct PublicSeasonPart {
  int year = 0;
  SeasonWeeks weeks;
  std::vector<SeasonGame> games;  // in week order
  SeasonLeftOut leftOut;
};

struct PublicSeason {
  std::vector<std::string> conferences;  // in the order the standings list them
  std::vector<SeasonTeam> teams;         // team id - 1: tracked teams first
  int trackedTeams = 0;
  PublicSeasonPart current;
  // In the order they are played, then room for those not yet known (no teams, "Bowl N").
  std::vector<SeasonGame> postseason;
  std::optional<PublicSeasonPart> previous;

  int Year() const { return current.year; }
  int OtherTeams() const { return static_cast<int>(teams.size()) - trackedTeams; }
};

struct PublicSeasonOptions {
  // Conferences, teams and divisions ("fbs") to track; empty: every FBS team.
  std::vector<std::string> track;
  ProviderChoice providers;
  SeasonLimits limits;
};

// The season of a games export with its team statistics and lines (either may be absent).
// nullopt when anything was wrong, every problem reported.
std::optional<PublicSeason> MakePublicSeason(const PublicGames& games, const PublicTeamStats* stats,
                                             const PublicLines* lines,
                                             const PublicSeasonOptions& options,
                                             Diagnostics& diagnostics);

// Adds the season before from its exports: the regular-season games of the tracked teams,
// their opponents added as further opponents where new. false when anything was wrong.
bool AddPreviousSeason(PublicSeason& season, const PublicGames& games, const PublicTeamStats* stats,
                       const PublicSeasonOptions& options, Diagnostics& diagnostics);

// The day (a day number) of the Saturday of the football week a day falls in: Tuesday to
// Friday go to the Saturday after, Sunday and Monday to the one before.
long SaturdayOf(long day);

// The postseason game's name as the bowl list stores it: the notes without the word "Bowl"
// and what follows a sponsor's "presented by", at most 12 characters; "Bowl N" without notes.
std::string PostseasonName(const std::string& notes, int number);

}  // namespace gs
