/*
 * Values a bet's line, or the line of a pick made at the opening, against its game's close, and
 * formats the tallies. LoadSeasonLines fills a SeasonLines map from the season folder or from
 * export files; bets are looked up in it by week, visitor and home, while the pick functions are
 * handed one game's lines directly. Both paths end in SideValue or TotalValue, whose results
 * ValueTally sums and ValueRow prints. Lines stay whole tenths of a point throughout, with stored
 * spreads seen from the home team, so a visitor's line is the negated one.
 */
#include "datatool/ClosingLines.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/SeasonFiles.h"
#include "datatool/ImportSeason.h"
#include "imports/SeasonRead.h"

namespace gs::datatool {

namespace {

// Whole points, while lines are in tenths, so SideValue multiplies by 10. The "across 3/7" heading
// repeats these numbers as text.
constexpr int kKeyMargins[] = {3, 7};

// -1 lost, 0 push, 1 won: a bet whose team's margin plus its line is above 0 wins.
int Outcome(int marginTenths, int lineTenths) {
  // With the team winning by 3 (30), a line of -25 gives 5, won; -30 gives 0, push; -35 gives -5,
  // lost.
  const int sum = marginTenths + lineTenths;
  return sum > 0 ? 1 : sum < 0 ? -1 : 0;
}

// A name that fits several teams counts as unmatched, like one that fits none, so a row is never
// tied to a guessed team.
std::optional<int> UniqueTeam(const TeamMatcher& matcher, const std::string& name) {
  const std::set<int> ids = matcher.Candidates(name);
  if (ids.size() != 1) return std::nullopt;
  return *ids.begin();
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Aligns right; text wider than the column is kept whole and shifts the rest of the row.
std::string Pad(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The week of the current season in which a lines row's visitor plays at its home team,
// found as the season's update finds it: by the two teams, the export's own week number
// deciding only between two such games (its weeks need not be the season's). None for a
// row of another season, of a team not matched, of a game not in the schedule.
std::optional<int> ScheduledWeek(const SeasonData& data, const PublicLine& l,
                                 std::optional<int> home, std::optional<int> visitor) {
  // A row that gives no season is taken as one of the current season.
  if (!home || !visitor || (l.season && *l.season != data.facts.year)) return std::nullopt;
  std::set<int> weeks;
  for (const GameRow& r : data.current.games)
    if (r.game.visitor == *visitor && r.game.home == *home) weeks.insert(r.game.week);
  for (const BowlRow& b : data.bowls)
    if (b.game.visitor == *visitor && b.game.home == *home) weeks.insert(data.facts.BowlWeek());
  // A single meeting is accepted even when the row's own week disagrees with it.
  if (weeks.size() == 1) return *weeks.begin();
  const int stored = l.week ? data.facts.WeekOfLabel(*l.week) : 0;
  if (weeks.count(stored)) return stored;
  return std::nullopt;
}

}  // namespace

SeasonLines StoredLines(const SeasonData& data) {
  SeasonLines lines;
  lines.source = "the spreads stored in " + FileNamesOf(data.facts).schedule + " and " +
                 "the over/under and opening lines of TOTALS.CSV";
  auto keep = [&](int week, const GameRecord& game) {
    if (game.visitor == 0 || game.home == 0 || IsNoLine(game.spread)) return;
    lines.games[{week, game.visitor, game.home}].spreadClose = game.spread;
  };
  for (const GameRow& row : data.current.games) keep(row.game.week, row.game);
  for (std::size_t b = 1; b < data.bowls.size(); ++b)
    keep(data.facts.BowlWeek(), data.bowls[b].game);
  for (const TotalLine& t : data.totals) {
    if (t.year != data.facts.year) continue;
    // Joins the entry made from the spread above, or creates one without a closing spread. Setting
    // the fields singly keeps a spreadClose already there.
    GameLines& game = lines.games[{t.week, t.visitor, t.home}];
    game.totalClose = t.overUnder;
    game.spreadOpen = t.spreadOpen;
    game.totalOpen = t.overUnderOpen;
  }
  return lines;
}

std::optional<SeasonLines> ExportLines(const std::vector<std::filesystem::path>& files,
                                       const ImportSeason& season, const GameIdTable& ids,
                                       const ProviderChoice& choice, Diagnostics& diagnostics) {
  SeasonLines lines;
  // The rows grouped below are pointers into this vector, so every file is read before the first
  // pointer is taken; a later push_back could move the elements and leave them dangling.
  std::vector<PublicLines> exports;
  for (const std::filesystem::path& file : files) {
    std::optional<PublicLines> read = ReadPublicLines(file, diagnostics);
    if (!read) return std::nullopt;
    exports.push_back(std::move(*read));
    lines.source += (lines.source.empty() ? "the lines of " : ", ") + file.string();
  }
  if (diagnostics.HasErrors()) return std::nullopt;
  struct Rows {
    const ExportFile* file = nullptr;
    std::vector<const PublicLine*> rows;
  };
  std::map<GameKey, Rows> games;
  for (const PublicLines& file : exports) {
    for (const PublicLine& l : file.lines) {
      // Rows of providers not wanted are dropped before the matching, so they don't count in
      // leftOut.
      if (!choice.Wanted(l.provider)) continue;
      std::optional<GameKey> key;
      // An id can be in the table without a game; the key then stays empty and the team names are
      // tried.
      if (const auto id = ids.find(l.gameId); !l.gameId.empty() && id != ids.end())
        key = id->second;
      if (!key) {
        const std::optional<int> home = UniqueTeam(season.matcher, l.homeTeam);
        const std::optional<int> visitor = UniqueTeam(season.matcher, l.awayTeam);
        if (const std::optional<int> week = ScheduledWeek(season.data, l, home, visitor))
          key = GameKey{*week, *visitor, *home};
      }
      // The season is checked again because a key found by id has not passed through
      // ScheduledWeek.
      if (!key || (l.season && *l.season != season.data.facts.year)) {
        ++lines.leftOut;
        continue;
      }
      Rows& game = games[*key];
      if (!game.file) game.file = &file;
      game.rows.push_back(&l);
    }
  }
  for (const auto& [key, game] : games) {
    ChosenLine spread, total;
    if (!ChooseLines(game.rows, choice, *game.file, diagnostics, spread, total)) continue;
    // A game whose rows have an opening line but no closing one keeps the opening line
    // (of the first provider that has one): a pick made at it has no close to be valued by.
    // (The rows by a name of their own: a lambda cannot take a structured binding in every
    // compiler the fuzz build uses.)
    const auto& rows = game.rows;
    // When there is a closing line, its own opening is returned even if empty, rather than one
    // borrowed from another provider. Otherwise the lowest Rank wins, and the earlier row on a
    // tie.
    auto opening = [&](const ChosenLine& chosen, std::optional<int> PublicLine::*field) {
      if (chosen.closing) return chosen.opening;
      const PublicLine* best = nullptr;
      for (const PublicLine* l : rows) {
        if ((l->*field) && (!best || choice.Rank(l->provider) < choice.Rank(best->provider)))
          best = l;
      }
      return best ? best->*field : std::nullopt;
    };
    // The values follow the declaration order of GameLines: spread close, spread open, total
    // close, total open.
    lines.games[key] = {spread.closing, opening(spread, &PublicLine::spreadOpen), total.closing,
                        opening(total, &PublicLine::overUnderOpen)};
  }
  if (diagnostics.HasErrors()) return std::nullopt;
  return lines;
}

LineValue SideValue(int taken, int close) {
  LineValue value{taken, close, taken - close, {}};
  for (int key : kKeyMargins) {
    // Both signs are tried, as the team may win or lose by the margin. Taken at -25 with a close
    // of -30, a win by 3 is won against a push, so 3 is listed; a win by 7 wins at both, so 7 is
    // not.
    const bool differs = Outcome(10 * key, taken) != Outcome(10 * key, close) ||
                         Outcome(-10 * key, taken) != Outcome(-10 * key, close);
    if (differs) value.keyNumbers.push_back(key);
  }
  return value;
}

LineValue TotalValue(BetType type, int taken, int close) {
  // An over gains when the total rises: taken at 450 with a close of 475 it is worth 25, an under
  // -25. Key numbers stay empty, so totals never add to crossedKey.
  return {taken, close, type == BetType::Over ? close - taken : taken - close, {}};
}

std::optional<int> ClosingLineOf(const BetRecord& bet, const SeasonLines& lines) {
  const bool home = bet.side != BetSide::Visitor;  // a total bet's team is the home team
  const GameKey key = home ? GameKey{bet.week, bet.otherTeam, bet.team}
                           : GameKey{bet.week, bet.team, bet.otherTeam};
  const auto game = lines.games.find(key);
  if (game == lines.games.end()) return std::nullopt;
  if (bet.type == BetType::Side) {
    if (!game->second.spreadClose) return std::nullopt;
    return home ? *game->second.spreadClose : -*game->second.spreadClose;
  }
  return game->second.totalClose;
}

std::optional<LineValue> ValueOf(const BetRecord& bet, const SeasonLines& lines) {
  // For other bet types the result is the same nullopt as for a missing close, and ValueTally::Add
  // would count both as without a close.
  if (bet.type != BetType::Side && bet.type != BetType::Under && bet.type != BetType::Over)
    return std::nullopt;
  const std::optional<int> close = ClosingLineOf(bet, lines);
  if (!close) return std::nullopt;
  return bet.type == BetType::Side ? SideValue(bet.line, *close)
                                   : TotalValue(bet.type, bet.line, *close);
}

std::optional<PickValue> SidePickValue(const MatchupRating& rating, const GameLines& lines) {
  if (!lines.spreadOpen) return std::nullopt;
  const SidePlay play = SidePick(rating, static_cast<float>(*lines.spreadOpen) / 10.0f);
  if (!play.IsPlay()) return std::nullopt;
  // An engaged result holding an empty value: a pick was made but has no close. Returning nullopt
  // here would say there was no pick.
  if (!lines.spreadClose) return PickValue{};
  // For a visitor pick, a home spread of -30 moving to -40 becomes 30 taken against 40 at the
  // close, a loss of 10.
  const int sign = play.side == PickSide::Home ? 1 : -1;
  return SideValue(sign * *lines.spreadOpen, sign * *lines.spreadClose);
}

std::optional<PickValue> TotalPickValue(const MatchupRating& rating, const GameLines& lines) {
  if (!lines.totalOpen) return std::nullopt;
  const TotalPlay play = TotalPick(rating, static_cast<float>(*lines.totalOpen) / 10.0f);
  if (play == TotalPlay::None) return std::nullopt;
  if (!lines.totalClose) return PickValue{};
  return TotalValue(play == TotalPlay::Over ? BetType::Over : BetType::Under, *lines.totalOpen,
                    *lines.totalClose);
}

std::optional<SeasonLines> LoadSeasonLines(const std::filesystem::path& directory,
                                           const SeasonData& data, const LinesSource& source,
                                           Diagnostics& diagnostics) {
  // With export files the season is read afresh from the directory, and data is not used.
  if (source.files.empty()) return StoredLines(data);
  const std::unique_ptr<ImportSeason> season =
      ReadImportSeason(directory, diagnostics, source.aliases);
  if (!season) return std::nullopt;
  const GameIdTable ids = ReadGameIds(directory, *season, diagnostics);
  if (diagnostics.HasErrors()) return std::nullopt;
  return ExportLines(source.files, *season, ids, source.providers, diagnostics);
}

std::string KeyNumbersText(const std::vector<int>& keys) {
  std::string text;
  for (int key : keys) text += (text.empty() ? "" : " ") + std::to_string(key);
  return text;
}

std::string PointsGainedText(int tenths) { return Fixed(tenths / 10.0, 1); }

void ValueTally::Add(const std::optional<LineValue>& value) {
  if (!value) {
    ++withoutClose;
    return;
  }
  ++withClose;
  pointsTenths += value->points;
  if (value->BeatClose()) ++beat;
  // A bet counts once even if its move crossed both 3 and 7, and whether the move helped or hurt
  // it.
  if (!value->keyNumbers.empty()) ++crossedKey;
}

std::string ValueHeading(const std::string& label) {
  // The column widths must match those in ValueRow.
  return Pad(label, 10) + Pad("with close", 12) + Pad("without", 9) + Pad("mean CLV", 10) +
         Pad("beat close", 12) + Pad("across 3/7", 12) + "\n";
}

std::string ValueRow(const std::string& label, const ValueTally& t) {
  // Without a closing line the mean and share show "-", so they can't be mistaken for a real zero.
  const bool any = t.withClose > 0;
  return Pad(label, 10) + Pad(std::to_string(t.withClose), 12) +
         Pad(std::to_string(t.withoutClose), 9) +
         Pad(any ? (t.MeanPoints() > 0 ? "+" : "") + Fixed(t.MeanPoints(), 2) : "-", 10) +
         Pad(any ? Fixed(t.BeatShare(), 1) + " %" : "-", 12) +
         Pad(std::to_string(t.crossedKey), 12) + "\n";
}

}  // namespace gs::datatool
