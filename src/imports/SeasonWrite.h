// Changing a season folder's files all or nothing: each file to be changed is copied into
// a staging directory the first time it is touched, changed there through the same
// database code the program uses, and the whole set is then put in place at once
// (StagedFiles). Until Commit the folder is unchanged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "core/StagedFiles.h"
#include "database/SeasonLayout.h"

namespace gs {

class SeasonFileSet {
 public:
  SeasonFileSet(std::filesystem::path directory, const SeasonFacts& facts,
                StagingInterrupts& interrupts = NoStagingInterrupts());

  // The staging directory with a copy of the named file in it, made on first use (a file
  // missing from the folder starts empty there). Empty when the copy cannot be made.
  std::filesystem::path Working(const std::string& name);
  // Copies of several files, all in the same staging directory; empty on failure.
  std::filesystem::path Working(std::initializer_list<std::string> names);

  // Stores a spread into both copies of a game of either season, as the program stores
  // one (the previous season's file, which the program only reads, through the same
  // record layout). false unless every copy of the game took it.
  bool WriteSpread(Season season, int week, int visitor, int home, std::int16_t spread);

  // Replaces a whole file with new contents.
  bool Stage(const std::string& name, std::string_view contents);

  bool Commit() { return staged_.Commit(); }

  const SeasonFacts& Facts() const { return facts_; }

 private:
  std::filesystem::path directory_;
  SeasonFacts facts_;
  StagedFiles staged_;
  std::set<std::string> copied_;
};

}  // namespace gs
