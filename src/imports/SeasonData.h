// Everything the data files of a season hold, in one readable model: what the sources are
// read into and written from, what the data files are built from and dumped into.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/OpeningImage.h"
#include "database/GameRecord.h"
#include "database/SeasonLayout.h"
#include "database/TeamDirectory.h"

namespace gs {

// One game of a season's schedule. A game between two tracked teams is stored in both
// teams' lists; copyOf names the one team whose copy this row is when the two copies differ
// (in their results), and is 0 when the row stands for every copy.
struct GameRow {
  GameRecord game;
  int copyOf = 0;
  bool neutral = false;  // played at a neutral site (current season, with GSG_SEAS.DAT)
  int line = 0;          // source line, 0 when not read from a source

  friend bool operator==(const GameRow& a, const GameRow& b) {
    return a.game == b.game && a.copyOf == b.copyOf && a.neutral == b.neutral;
  }
};

struct SeasonGames {
  std::vector<GameRow> games;
  // Week date fields of the stored weeks 1..W exactly as stored: six characters "YYMMDD".
  std::array<std::string, kMaxWeeks + 1> weekDates;
  std::array<int, kMaxWeeks + 1> weekDateLines{};
};

struct BowlRow {
  std::string name;  // code page 437, at most 12 characters, trailing blanks removed
  GameRecord game;
  bool neutral = false;
  int line = 0;
};

struct HelpTopic {
  int number = 0;
  std::string title;               // the topic's first line, never shown
  std::vector<std::string> lines;  // the shown lines, code page 437
  int line = 0;

  friend bool operator==(const HelpTopic& a, const HelpTopic& b) {
    return a.number == b.number && a.title == b.title && a.lines == b.lines;
  }
};

// The over/under line of one game (the game files have no room for it; see TotalsFile.h).
struct TotalLine {
  int year = 0;  // the season's year or the one before
  int week = 0;
  int visitor = 0;
  int home = 0;
  int overUnder = 0;  // tenths of a point
  std::optional<int> spreadOpen;
  std::optional<int> overUnderOpen;
  std::string provider;  // UTF-8, may be empty
  int line = 0;          // source line

  // The game the line belongs to.
  auto Key() const { return std::tuple(year, week, visitor, home); }

  friend bool operator==(const TotalLine& a, const TotalLine& b) {
    return a.Key() == b.Key() && a.overUnder == b.overUnder && a.spreadOpen == b.spreadOpen &&
           a.overUnderOpen == b.overUnderOpen && a.provider == b.provider;
  }
};

struct SeasonData {
  // The season's year and geometry; the tables below are sized from it (SizeTables).
  SeasonFacts facts = Season1996();
  // Tracked teams 1..T and further opponents T + 1 .. T + O (at index id - T); names in code
  // page 437 with trailing blanks removed.
  std::vector<std::string> teamName = std::vector<std::string>(81);
  std::vector<int> conference = std::vector<int>(81);
  std::vector<int> homeAdvantage = std::vector<int>(81);
  std::vector<std::string> otherName = std::vector<std::string>(61);
  std::vector<int> teamLine = std::vector<int>(81);
  std::vector<int> otherLine = std::vector<int>(61);
  std::vector<int> homeAdvantageLine = std::vector<int>(81);
  std::vector<int> conferenceLine;  // source line of conference c at c - 1

  SeasonGames current;
  SeasonGames previous;
  std::vector<BowlRow> bowls = std::vector<BowlRow>(18);  // 1..B
  std::vector<TotalLine> totals;                          // of games of either season
  std::optional<std::string> aliases;  // the alias table's text (TeamMatcher.h), if any

  std::vector<HelpTopic> help;
  OpeningScreen opening;

  SeasonGames& games(Season season) { return season == Season::CurrentSeason ? current : previous; }
  const SeasonGames& games(Season season) const {
    return season == Season::CurrentSeason ? current : previous;
  }
  // The stored name of any team id, trailing blanks removed; empty for ids out of range.
  const std::string& NameOf(int id) const;
  // Sizes the team and postseason tables for facts (kept entries stay).
  void SizeTables(const SeasonFacts& seasonFacts);
};

// The text without its trailing blanks, as the sources hold the blank-padded texts.
std::string TrimBlanks(std::string text);

inline int SeasonYear(const SeasonFacts& facts, Season season) {
  return season == Season::CurrentSeason ? facts.year : facts.PreviousYear();
}

}  // namespace gs
