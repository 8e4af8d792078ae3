// The season's year and geometry: read once when a season folder is opened and passed down
// as a value. Every layer asks this value how many teams, weeks and postseason games the
// season has, what its files are called and what its weeks are numbered; no layer keeps a
// count of its own. The 1996 season in its original geometry is one value among others.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gs {

// The largest geometry a season file may describe (and every fixed table is sized for).
inline constexpr int kMaxTrackedTeams = 160;
inline constexpr int kMaxOtherTeams = 480;
inline constexpr int kMaxWeeks = 20;  // regular-season weeks, a week 0 included
inline constexpr int kMaxPostseasonGames = 64;
inline constexpr int kMaxPostseasonPerTeam = 4;
inline constexpr int kMaxConferences = 24;
inline constexpr int kConferenceNameLength = 20;
inline constexpr int kFirstSeasonYear = 1950;
inline constexpr int kLastSeasonYear = 2049;

struct SeasonFacts {
  int year = 1996;
  int trackedTeams = 80;  // ids 1..trackedTeams
  int otherTeams = 60;    // ids trackedTeams + 1 .. trackedTeams + otherTeams
  int weeks = 15;         // stored weeks 1..weeks
  int firstWeek = 1;      // the season's own number of stored week 1 (0: it has a week 0)
  int postseasonGames = 17;
  // Conference c's name at index c - 1, code page 437 without trailing blanks.
  std::vector<std::string> conferences;
  // The folder has GSG_SEAS.DAT: its files have the site bytes of neutral-site games.
  bool hasFactsFile = false;

  int PreviousYear() const { return year - 1; }
  int BowlWeek() const { return weeks + 1; }  // the postseason; it has no date
  int LastTeamId() const { return trackedTeams + otherTeams; }
  int MaxTeamGames() const { return weeks; }  // at most one game a week
  int MaxBowlsPerTeam() const { return hasFactsFile ? kMaxPostseasonPerTeam : 1; }
  int ConferenceCount() const { return static_cast<int>(conferences.size()); }

  bool IsTracked(int id) const { return id >= 1 && id <= trackedTeams; }
  bool IsOther(int id) const { return id > trackedTeams && id <= LastTeamId(); }
  bool IsKnown(int id) const { return id >= 1 && id <= LastTeamId(); }
  bool IsWeek(int w) const { return w >= 1 && w <= weeks; }
  bool IsConference(int code) const { return code >= 1 && code <= ConferenceCount(); }

  // The season's own number of stored week w, and the stored week of the season's number
  // n (0 when the season has no such week).
  int WeekLabel(int w) const { return w - 1 + firstWeek; }
  int WeekOfLabel(int n) const { return IsWeek(n + 1 - firstWeek) ? n + 1 - firstWeek : 0; }

  // The conference's name, or an empty text for a code the season does not have.
  std::string ConferenceName(int code) const;

  friend bool operator==(const SeasonFacts&, const SeasonFacts&) = default;
};

std::ostream& operator<<(std::ostream& out, const SeasonFacts& facts);

// The 1996 season in its original geometry: what a folder without GSG_SEAS.DAT holds.
const SeasonFacts& Season1996();

// Whether the geometry is the original one, whose files have no site bytes.
bool IsOriginalGeometry(const SeasonFacts& facts);

// The names of the season's files in its folder, all derived from its year here.
struct SeasonFileNames {
  std::string teams;     // TEAMSyyC.DAT
  std::string schedule;  // SCHEDyyC.DAT, the current season
  std::string stats;     // STATSppC.DAT, the previous season
  std::string picks;     // PICKSyyC.DAT
  std::string bets;      // BETSyyC.DAT
};

SeasonFileNames FileNamesOf(int year);
inline SeasonFileNames FileNamesOf(const SeasonFacts& facts) { return FileNamesOf(facts.year); }

// The files a built season consists of (the ones the data tool writes and `check` reads):
// the three season files, the help and the opening screen, and GSG_SEAS.DAT when the season
// has one.
std::vector<std::string> BuiltSeasonFiles(const SeasonFacts& facts);

}  // namespace gs
