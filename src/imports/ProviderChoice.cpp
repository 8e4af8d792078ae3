/*
 * Picks one spread and one total for a game from the rows of its providers. ChooseLines first
 * refuses repeated providers, and several providers without an order, then selects by rank. The
 * spread and the total can come from different rows.
 */
#include "imports/ProviderChoice.h"

#include <algorithm>

namespace gs {

bool ProviderChoice::Wanted(const std::string& provider) const {
  return providers.empty() ||
         std::find(providers.begin(), providers.end(), provider) != providers.end();
}

int ProviderChoice::Rank(const std::string& provider) const {
  // An unlisted provider ranks after the listed ones; with an empty list every rank is 0.
  return static_cast<int>(std::find(providers.begin(), providers.end(), provider) -
                          providers.begin());
}

bool ChooseLines(const std::vector<const PublicLine*>& rows, const ProviderChoice& choice,
                 const ExportFile& file, Diagnostics& diagnostics, ChosenLine& spread,
                 ChosenLine& total) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Comparing only with earlier rows reports the repeat on the later line and names the first.
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[j]->provider != rows[i]->provider) continue;
      file.Error(diagnostics, rows[i]->line, "provider",
                 "a second line for this game" +
                     (rows[i]->provider.empty() ? std::string() : " from " + rows[i]->provider) +
                     " (the first is on line " + std::to_string(rows[j]->line) + ")");
      return false;
    }
  }
  if (choice.providers.empty() && rows.size() > 1) {
    std::string names;
    for (const PublicLine* l : rows) names += (names.empty() ? "" : ", ") + l->provider;
    file.Error(diagnostics, rows[1]->line, "provider",
               "lines of " + std::to_string(rows.size()) + " providers (" + names +
                   ") for one game: give the order to take them in with --provider");
    return false;
  }
  // With the order A, B, if A has only a total and B has both figures, the spread comes from B and
  // the total from A. The opening figure follows the chosen row, even when it is blank there.
  auto pick = [&](std::optional<int> PublicLine::*closing, std::optional<int> PublicLine::*opening,
                  ChosenLine& out) {
    const PublicLine* best = nullptr;
    for (const PublicLine* l : rows) {
      if (!(l->*closing)) continue;
      if (!best || choice.Rank(l->provider) < choice.Rank(best->provider)) best = l;
    }
    // With no closing figure in any row, out keeps what the caller passed in.
    if (best) out = {best->*closing, best->*opening, best->provider, best->line};
  };
  pick(&PublicLine::spread, &PublicLine::spreadOpen, spread);
  pick(&PublicLine::overUnder, &PublicLine::overUnderOpen, total);
  return true;
}

}  // namespace gs
