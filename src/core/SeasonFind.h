// Finding the season in a folder: its facts (GSG_SEAS.DAT, or the 1996 season without it),
// or a plain message that names what was looked for. Files of two seasons in one folder,
// a damaged GSG_SEAS.DAT and a folder without the season's files are each told.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/SeasonFacts.h"

namespace gs {

struct SeasonFound {
  enum class Outcome { Found, NoSeason, TwoSeasons, BadFacts };
  Outcome outcome = Outcome::NoSeason;
  SeasonFacts facts;    // when Found; else the season that was looked for
  std::string message;  // one line, empty when Found
  std::string problem;  // BadFacts: the message without the file name in front
  // The files looked for: the season's teams, schedule and previous season files.
  std::vector<std::string> lookedFor;
  // Files of two seasons: a file of the season looked for and one of another season.
  std::string ownFile;
  std::string otherFile;

  bool Found() const { return outcome == Outcome::Found; }
};

// The years that the season-file names of a folder's entries name (TEAMSyyC.DAT, SCHEDyyC.DAT,
// STATSyyC.DAT, PICKSyyC.DAT, BETSyyC.DAT), with the name that names each, for the message
// on files of two seasons. The previous season's file counts for the year after its own.
struct SeasonFileYear {
  std::string name;
  int twoDigitYear = 0;  // of the season the file belongs to
};
std::vector<SeasonFileYear> SeasonFileYears(const std::filesystem::path& directory);

SeasonFound FindSeason(const std::filesystem::path& directory);

}  // namespace gs
