// The season's part of the program state, plain data that every command reads and
// changes: the season's facts, the settings, the season calendar, the team directory and
// index, the team last picked, the folder that holds the season's files and whether it is
// open read-only.
#pragma once

#include <filesystem>
#include <string>

#include "database/GameDatabase.h"
#include "database/SeasonCalendar.h"
#include "database/Settings.h"
#include "database/TeamDirectory.h"

namespace gs {

struct SeasonState {
  SeasonFacts facts = Season1996();  // the year and geometry, read when the folder opened
  Settings settings;
  SeasonCalendar calendar;
  int UseLastYearStats = 0;
  // A season of its own facts whose previous season has no games (one made without the
  // year before): Last Year's Stats stays off, and saying so is all its toggle does.
  bool noPreviousSeason = false;
  TeamDirectory teams;
  TeamIndex teamIndex{};
  int SelectedTeam = 0;
  std::filesystem::path workDir = ".";
  // Another writer held the season's lock at start-up and the user chose to read only:
  // nothing is written, and holder names that writer.
  bool readOnly = false;
  std::string holder;
};

}  // namespace gs
