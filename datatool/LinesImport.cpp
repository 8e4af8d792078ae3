/*
 * Takes the betting lines of a CSV file into a season folder: spreads into the game files,
 * over/unders into TOTALS.CSV. Rows are first gathered per game and provider, with spreads turned
 * to the stored sign; then a winner for each kind of line is picked per game and compared with
 * what is stored, and the differences are listed. Writing starts only after that, through one
 * staged file set committed at the end. Errors in the rows are collected and stop the run before
 * the comparison, and a dry run stops after the listing.
 */
#include "datatool/LinesImport.h"

#include <algorithm>
#include <map>
#include <ostream>

#include "database/GameDatabase.h"
#include "datatool/Fields.h"
#include "datatool/FileIo.h"
#include "datatool/ImportSeason.h"
#include "datatool/SeasonWriter.h"
#include "imports/ProviderChoice.h"
#include "imports/SeasonRead.h"
#include "imports/SeasonWrite.h"
#include "imports/TotalsFile.h"

namespace gs::datatool {

const char* const kLinesColumnsHelp =
    "Columns (a header row; snake_case or camelCase, other columns are passed over): "
    "season, week, home_team, away_team, provider (optional), spread (the home team's "
    "handicap: -7 = home gives 7) or spread_line (home-positive: 7 = home gives 7), "
    "over_under, and optionally spread_open, over_under_open.";

namespace {

using GameKey = std::tuple<int, int, int, int>;  // year, week, visitor, home

// One provider's lines for one game, in tenths; the spread as the game files store it.
struct ProviderLine {
  std::string provider;
  std::optional<int> spread, overUnder, spreadOpen, overUnderOpen;
  int line = 0;
};

struct GameLines {
  ScheduledGame game;
  std::vector<ProviderLine> lines;  // in file order
};

struct SpreadColumn {
  std::string_view name;
  SpreadSign sign;
};

constexpr SpreadColumn kSpreadColumns[] = {{"spread", SpreadSign::HomeNegative},
                                           {"spread_line", SpreadSign::HomePositive}};

const char* SignName(SpreadSign sign) {
  return sign == SpreadSign::HomeNegative ? "home-negative" : "home-positive";
}

// The column the spreads are read from, and their sign: what the header says, checked
// against the option.
std::optional<SpreadColumn> ChooseSpreadColumn(const CsvSource& csv,
                                               const std::optional<SpreadSign>& sign,
                                               Diagnostics& diagnostics) {
  std::vector<SpreadColumn> present;
  for (const SpreadColumn& c : kSpreadColumns) {
    if (csv.Has(c.name)) present.push_back(c);
  }
  if (present.empty()) {
    diagnostics.Error(csv.file(), 1, 0, "no spread or spread_line column");
    return std::nullopt;
  }
  // A given sign settles the choice even when both columns are present. The two columns differ in
  // sign, so when none matches, present holds just one and the message can name its front.
  if (sign) {
    for (const SpreadColumn& c : present) {
      if (c.sign == *sign) return c;
    }
    diagnostics.Error(csv.file(), 1, 0,
                      "--sign " + std::string(SignName(*sign)) + " was given, but the " +
                          std::string(present.front().name) + " column holds " +
                          SignName(present.front().sign) + " spreads");
    return std::nullopt;
  }
  if (present.size() > 1) {
    diagnostics.Error(csv.file(), 1, 0,
                      "both a spread and a spread_line column: say with --sign which is meant");
    return std::nullopt;
  }
  return present.front();
}

// The winning line of one kind: the first provider of the list that has it; without a
// list the one provider the game has.
const ProviderLine* Winner(const GameLines& game, std::optional<int> ProviderLine::*kind,
                           const LinesImportOptions& options) {
  // A provider without this kind of line is passed over, so spread and over/under can come from
  // different ones: with the list A, B, where A has only a spread, the spread is A's and the
  // over/under B's. The strict comparison keeps the earlier line of the file on equal rank.
  const ProviderLine* best = nullptr;
  for (const ProviderLine& line : game.lines) {
    if (!(line.*kind)) continue;
    if (!best || ProviderChoice{options.providers}.Rank(line.provider) <
                     ProviderChoice{options.providers}.Rank(best->provider))
      best = &line;
  }
  return best;
}

struct Change {
  ScheduledGame game;
  std::optional<int> spread;  // a new stored spread
  std::optional<TotalLine> total;
};

}  // namespace

int ImportLinesCommand(const std::filesystem::path& file, const std::filesystem::path& directory,
                       const LinesImportOptions& options, std::ostream& out, std::ostream& err) {
  CommandReport report(err);
  Diagnostics& diagnostics = report.diagnostics;
  // The lock is taken before the first read and kept to the end of the function, so that the
  // comparison and the commit work on the same state of the folder. A dry run returns before
  // staging and goes without it.
  std::optional<SeasonLock> lock;
  if (!options.dryRun && !(lock = LockSeasonFolder(directory, "import lines", diagnostics)))
    return report.Finish(1);
  std::unique_ptr<ImportSeason> season = ReadImportSeason(directory, diagnostics, options.aliases);
  if (!season) return report.Finish(1);
  // The lines import rewrites TOTALS.CSV, so it starts from the file as it is, and only
  // from a sound one.
  std::optional<std::vector<TotalLine>> stored =
      ReadTotals(directory / kTotalsFile, season->data, diagnostics);
  if (!stored) return report.Finish(1);
  season->data.totals = std::move(*stored);
  std::optional<CsvSource> csv = CsvSource::Load(file,
                                                 {{"season"},
                                                  {"week"},
                                                  {"home_team"},
                                                  {"away_team"},
                                                  {"provider", false},
                                                  {"spread", false},
                                                  {"spread_line", false},
                                                  {"over_under", false},
                                                  {"spread_open", false},
                                                  {"over_under_open", false}},
                                                 diagnostics, kImportHeaderRule);
  if (!csv) return report.Finish(1);
  // The loader treats both spread columns as optional, because either will do; that at least one
  // is there is enforced here.
  std::optional<SpreadColumn> spreadColumn = ChooseSpreadColumn(*csv, options.sign, diagnostics);
  if (!spreadColumn) return report.Finish(1);
  // The game files hold the home team's handicap, so a spread_line of 7, read as 70 tenths, is
  // stored as -70.
  const int flip = spreadColumn->sign == SpreadSign::HomePositive ? -1 : 1;
  const bool hasProvider = csv->Has("provider");

  std::map<GameKey, GameLines> games;
  for (const CsvRow& row : csv->rows()) {
    const std::string provider(csv->Text(row, "provider"));
    // Rows of providers that are not wanted are dropped before their fields are parsed, so a bad
    // value in them stops nothing.
    if (!ProviderChoice{options.providers}.Wanted(provider)) continue;
    std::optional<ScheduledGame> game = RowGame(*season, *csv, row, true);
    bool ok = true;
    ProviderLine line{provider, {}, {}, {}, {}, row.line};
    // The four fields are all read before ok is tested, so one bad field does not keep the next
    // from being read. The spread limits, 999 tenths either way, stay clear of kNoLine (1000) and
    // are symmetric, so the flip below cannot leave them.
    line.spread = PointsField(*csv, row, spreadColumn->name, -(kNoLine - 1), kNoLine - 1, true, ok);
    line.overUnder = PointsField(*csv, row, "over_under", 1, kMaxTotal, true, ok);
    line.spreadOpen = PointsField(*csv, row, "spread_open", -(kNoLine - 1), kNoLine - 1, true, ok);
    line.overUnderOpen = PointsField(*csv, row, "over_under_open", 1, kMaxTotal, true, ok);
    if (!game || !ok) continue;
    if (line.spread) *line.spread *= flip;
    if (line.spreadOpen) *line.spreadOpen *= flip;
    GameLines& entry = games[{game->year, game->week, game->visitor, game->home}];
    entry.game = *game;
    auto same = std::find_if(entry.lines.begin(), entry.lines.end(),
                             [&](const ProviderLine& l) { return l.provider == provider; });
    // A provider's first line stands, and a repeat is an error even when its numbers agree.
    // Without a provider column the message points at home_team, a column the loader requires.
    if (same != entry.lines.end()) {
      csv->Error(row, hasProvider ? "provider" : "home_team",
                 "a second line for this game" +
                     (hasProvider ? " from " + provider : std::string()) +
                     " (the first is on line " + std::to_string(same->line) + ")");
      continue;
    }
    entry.lines.push_back(line);
  }
  // Without a list there is no order among providers, so a game with two or more is refused even
  // if they agree; the message is placed at the second one's row.
  if (options.providers.empty()) {
    for (const auto& [key, game] : games) {
      if (game.lines.size() < 2) continue;
      std::string names;
      for (const ProviderLine& l : game.lines) names += (names.empty() ? "" : ", ") + l.provider;
      diagnostics.Error(csv->file(), game.lines[1].line, 0,
                        "lines of " + std::to_string(game.lines.size()) + " providers (" + names +
                            ") for one game: give the order to take them in with --provider");
    }
  }
  if (diagnostics.HasErrors()) return report.Finish(1);

  // What changes: stored spreads that differ, totals that are new or differ.
  std::map<GameKey, TotalLine> totals;
  // The map starts with the stored totals and takes the changed ones later, so games the CSV does
  // not mention keep theirs when the file is written anew.
  for (const TotalLine& t : season->data.totals) totals[t.Key()] = t;
  std::vector<Change> changes;
  int unchanged = 0, noLine = 0;
  for (const auto& [key, game] : games) {
    Change change{game.game, {}, {}};
    const ProviderLine* spread = Winner(game, &ProviderLine::spread, options);
    const ProviderLine* total = Winner(game, &ProviderLine::overUnder, options);
    // Opening figures alone do not count as a line: a game with only a spread_open adds to noLine.
    if (!spread && !total) ++noLine;
    // A stored kNoLine differs from any spread a row can hold, so a first spread counts as a
    // change; a blank one leaves the stored spread alone.
    if (spread && *spread->spread != game.game.row->game.spread) change.spread = *spread->spread;
    if (total) {
      // The opening figures and the provider name come from the winner of the over/under, even
      // where another provider won the spread.
      TotalLine t{game.game.year,    game.game.week,    game.game.visitor,    game.game.home,
                  *total->overUnder, total->spreadOpen, total->overUnderOpen, total->provider};
      auto old = totals.find(key);
      if (old == totals.end() || !(old->second == t)) change.total = t;
    }
    if (change.spread || change.total) {
      changes.push_back(change);
    } else if (spread || total) {
      ++unchanged;
    }
  }

  for (const Change& c : changes) {
    out << (options.dryRun ? "would set " : "set ") << c.game.year << " week " << c.game.week << " "
        << season->matcher.NameOf(c.game.visitor) << " at " << season->matcher.NameOf(c.game.home)
        << ":";
    if (c.spread)
      out << " spread " << SpreadText(c.game.row->game.spread) << " -> " << SpreadText(*c.spread);
    if (c.total) out << " over/under " << PointsText(c.total->overUnder);
    out << "\n";
  }
  out << changes.size() << " games " << (options.dryRun ? "would change" : "changed") << ", "
      << unchanged << " unchanged, " << noLine << " without a line\n";
  if (options.dryRun || changes.empty()) return report.Finish(0);

  // Every changed file is written complete into the staging directory first.
  SeasonFileSet files(directory, season->data.facts, ToolInterrupts());
  for (const Change& c : changes) {
    // The cast loses nothing, as the spread lies within -999..999. A failure returns before
    // Commit, so the spreads staged so far are not put in place.
    if (c.spread && !files.WriteSpread(c.game.season, c.game.week, c.game.visitor, c.game.home,
                                       static_cast<std::int16_t>(*c.spread))) {
      diagnostics.Error(LayoutOf(season->data.facts, c.game.season).fileName, 0, 0,
                        "cannot be written");
      return report.Finish(1);
    }
    if (c.total) totals[c.total->Key()] = *c.total;
  }
  std::vector<TotalLine> allTotals;
  for (const auto& [key, t] : totals) allTotals.push_back(t);
  // TOTALS.CSV is staged even when only spreads changed, and Commit runs only if that staging
  // succeeded.
  if (!files.Stage(kTotalsFile, TotalsText(allTotals, season->data)) || !files.Commit()) {
    diagnostics.Error(directory.string(), 0, 0, "the new files cannot be put in place");
    return report.Finish(1);
  }
  return report.Finish(0);
}

}  // namespace gs::datatool
