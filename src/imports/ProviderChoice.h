// Which provider's line counts when an export holds the lines of several for one game: the
// first of a priority list that has one, the spread and the total each on its own. Without
// a list a game may have the lines of one provider only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Diagnostics.h"
#include "imports/PublicExports.h"

namespace gs {

struct ProviderChoice {
  std::vector<std::string> providers;  // priority order; empty: one provider a game

  // Rows of providers not in a given list are passed over.
  bool Wanted(const std::string& provider) const;
  // The place of a provider in the list (the list's length for any other).
  int Rank(const std::string& provider) const;
};

// A line chosen for a game: the closing figure, the opening one, and whose they are.
struct ChosenLine {
  std::optional<int> closing, opening;  // tenths of a point
  std::string provider;
  int line = 0;  // the row it comes from

  bool operator==(const ChosenLine&) const = default;
};

// The spread and the total of one game from its rows (of wanted providers only). Two
// providers' rows without a priority list, or one provider's twice, are reported on file;
// false then.
bool ChooseLines(const std::vector<const PublicLine*>& rows, const ProviderChoice& choice,
                 const ExportFile& file, Diagnostics& diagnostics, ChosenLine& spread,
                 ChosenLine& total);

}  // namespace gs
