// A small, well-formed season for the data tool's tests: named teams in the shipped
// conference sizes, week dates on Saturdays, a handful of games of each kind, bowls, one
// help topic and a plain opening screen.
#pragma once

#include <string>

#include "database/Conferences.h"
#include "database/GameFileFixture.h"
#include "imports/SeasonData.h"

namespace gs::datatool::testing {

// Builds a complete season in memory, which tests write out as sources or adapt, as
// ThreeWeekSeason does by replacing its games. Games are given visitor first, both for the teams
// and for the stat blocks, and this helper reorders them for MakeGame, which wants each block
// beside its team. Spreads are in tenths of a point and count against the home team when negative:
// -65 means the home side gives 6.5.
inline GameRecord Played(int week, int visitor, int home, int spread, StatBlock away,
                         StatBlock homeBlock) {
  return test::MakeGame(week, visitor, away, home, homeBlock, spread);
}

// Without a spread the game has no line; an explicit 0, as in the week 15 game below, is a line of
// zero.
inline GameRecord Unplayed(int week, int visitor, int home, int spread = kNoLine) {
  return Played(week, visitor, home, spread, {}, {});
}

// The default facts set the loop limits, so they may ask for at most 15 weeks and 17 bowls, the
// lengths of the literal lists.
inline SeasonData SmallSeason() {
  SeasonData data;
  int t = 1;
  for (int c = 1; c <= data.facts.ConferenceCount(); ++c) {
    // t carries on across conferences, so team numbers run without gaps from 1.
    for (int k = 0; k < FixedConferenceSize(data.facts, c); ++k, ++t) {
      data.teamName[static_cast<std::size_t>(t)] = "Team " + std::to_string(t);
      data.conference[static_cast<std::size_t>(t)] = c;
      // Gives advantages from 0 to 9: team 9 gets 9, team 10 gets 0.
      data.homeAdvantage[static_cast<std::size_t>(t)] = t % 10;
    }
  }
  for (int k = 1; k <= data.facts.otherTeams; ++k)
    data.otherName[static_cast<std::size_t>(k)] = "Other " + std::to_string(k);
  const char* current[] = {"960907", "960914", "960921", "960928", "961005",
                           "961012", "961019", "961026", "961102", "961109",
                           "961116", "961123", "961130", "961207", "961214"};
  const char* previous[] = {"950902", "950909", "950916", "950923", "950930",
                            "951007", "951014", "951021", "951028", "951104",
                            "951111", "951118", "951125", "951202", "951209"};
  for (int w = 1; w <= data.facts.weeks; ++w) {
    // The season's arrays are used from index 1, the literal lists from 0.
    data.current.weekDates[static_cast<std::size_t>(w)] = current[w - 1];
    data.previous.weekDates[static_cast<std::size_t>(w)] = previous[w - 1];
  }
  data.current.games = {
      {Played(1, 2, 1, -65, {10, 120, 180, 2}, {24, 200, 150, 1})},
      {Played(1, 95, 3, kNoLine, {7, 60, 90, 3}, {42, 250, 210, 0})},
      {Played(2, 1, 3, 35, {17, 140, 160, 1}, {20, 130, 220, 2})},
      {Unplayed(3, 80, 1)},
      {Unplayed(3, 2, 140)},
      {Unplayed(15, 3, 2, 0)},
  };
  data.previous.games = {
      {Played(1, 1, 2, 30, {21, 100, 200, 1}, {14, 90, 250, 4})},
      {Played(4, 81, 1, kNoLine, {3, 80, 70, 5}, {56, 300, 250, 0})},
  };
  const char* bowls[] = {"Las Vegas", "Aloha", "Liberty", "Holiday",      "Independence", "Sun",
                         "Copper",    "Peach", "Alamo",   "Hall of Fame", "Gator",        "Citrus",
                         "Cotton",    "Rose",  "Fiesta",  "Sugar",        "Orange"};
  for (int b = 1; b <= data.facts.postseasonGames; ++b) {
    data.bowls[static_cast<std::size_t>(b)].name = bowls[b - 1];
    data.bowls[static_cast<std::size_t>(b)].game.spread = kNoLine;
  }
  // Bowl 14 is the Rose, the only one given teams here.
  data.bowls[14].game = Unplayed(0, 20, 50);
  data.help = {{10, "Using Gridsage", {"Line one", "", "Line three"}, 0}};
  data.opening.characters.fill(' ');
  data.opening.attributes.fill(0x1F);
  data.opening.characters[0] = 'G';
  // The last cell of the 80 by 25 screen, index 1999, so both ends of the screen hold something
  // other than a blank.
  data.opening.characters[80 * 25 - 1] = static_cast<unsigned char>(219);
  data.opening.attributes[5] = 0x4E;
  return data;
}

}  // namespace gs::datatool::testing
