/*
 * Checks the season model across its rows and turns it into the byte images of the data files.
 * Both halves start from the same per-team game lists, so the slots counted during validation are
 * the slots written afterwards. Validation only records into the diagnostics and goes on, so one
 * run can report several problems and the caller decides whether to continue. Building the images
 * takes no diagnostics and relies on validated data, with records placed by the offsets of the
 * season's layout. Team, week and bowl numbers start at 1, and index 0 of their tables is passed
 * over.
 */
#include "datatool/SeasonBuild.h"

#include <algorithm>
#include <map>

#include "core/Cp437.h"
#include "core/RecordFile.h"
#include "core/SeasonFactsFile.h"
#include "core/SeasonFiles.h"
#include "database/Conferences.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/Sources.h"

namespace gs::datatool {

namespace {

std::string Line(int line) { return "line " + std::to_string(line); }

// Names are converted from code page 437 to UTF-8 for use in messages.
std::string TeamText(const SeasonData& data, int id) {
  return "\"" + Cp437ToSourceUtf8(data.NameOf(id)) + "\"";
}

// Walks the week-sorted lists, so two games of a team in one week show up as neighbours. A game
// between tracked teams counts once per list: 3 such games and 2 against other opponents take 8
// slots.
void ValidateGames(const SeasonData& data, Season season, Diagnostics& d) {
  const SeasonFacts& facts = data.facts;
  const std::string file = GamesSourceOf(season);
  const TeamGameLists lists = GameListsOf(facts, data.games(season));
  int slots = 0;
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    const auto& list = lists[static_cast<std::size_t>(t)];
    slots += static_cast<int>(list.size());
    for (std::size_t k = 1; k < list.size(); ++k) {
      if (list[k]->game.week == list[k - 1]->game.week) {
        d.Error(file, list[k]->line, 0,
                TeamText(data, t) + " already plays in week " +
                    std::to_string(facts.WeekLabel(list[k]->game.week)) + " (" +
                    Line(list[k - 1]->line) + ")");
      }
    }
    for (const GameRow* row : list) {
      const int u = OpponentOf(row->game, t);
      // An opponent that isn't tracked has no list, hence no second copy to compare.
      if (!facts.IsTracked(u)) continue;
      const auto& other = lists[static_cast<std::size_t>(u)];
      // Week, visitor and home identify the copy. A row with copyOf 0 stands in both lists, so the
      // search can find the very same row.
      auto copy = std::find_if(other.begin(), other.end(), [&](const GameRow* r) {
        return r->game.week == row->game.week && r->game.visitor == row->game.visitor &&
               r->game.home == row->game.home;
      });
      if (copy == other.end()) {
        d.Error(file, row->line, 0,
                TeamText(data, u) + "'s copy of this game is missing: every game between two " +
                    "tracked teams is stored in both lists");
      } else if ((*copy)->game.spread != row->game.spread && t == row->game.visitor) {
        // The difference is seen from both teams' lists; reporting it only from the visitor's
        // gives one error instead of two.
        d.Error(file, row->line, 0,
                "the two copies of this game have different spreads (" + Line((*copy)->line) + ")");
      } else if ((*copy)->neutral != row->neutral && t == row->game.visitor) {
        d.Error(file, row->line, 0,
                "the two copies of this game differ in their neutral site (" + Line((*copy)->line) +
                    ")");
      }
    }
  }
  const int maxSlots = LayoutOf(facts, season).maxSlots;
  if (slots > maxSlots) {
    d.Error(file, 0, 0,
            std::to_string(slots) + " stored games do not fit the " + std::to_string(maxSlots) +
                " slots");
  }
  const SeasonGames& games = data.games(season);
  // Dates are compared as text, which follows the calendar because ISO dates put the year first,
  // then month and day with leading zeros. Equal dates are errors too.
  for (std::size_t w = 2; w <= static_cast<std::size_t>(facts.weeks); ++w) {
    if (games.weekDates[w] <= games.weekDates[w - 1]) {
      const int label = facts.WeekLabel(static_cast<int>(w));
      d.Error(kWeeksSource, games.weekDateLines[w], 0,
              "the date of week " + std::to_string(label) + " of " +
                  std::to_string(SeasonYear(facts, season)) + " is not after the date of week " +
                  std::to_string(label - 1));
    }
  }
}

// A bowl with both teams 0 is accepted as not yet filled. Each tracked team collects the lines of
// its bowls up to the season's limit, and the next bowl beyond that is the error, so the message
// can point back to the earlier ones.
void ValidateBowls(const SeasonData& data, Diagnostics& d) {
  const SeasonFacts& facts = data.facts;
  std::map<int, std::vector<int>> bowlsOf;  // team -> the lines of its postseason games
  for (std::size_t b = 1; b < data.bowls.size(); ++b) {
    const BowlRow& bowl = data.bowls[b];
    const int teams[2] = {bowl.game.visitor, bowl.game.home};
    if ((teams[0] == 0) != (teams[1] == 0)) {
      d.Error(kBowlsSource, bowl.line, 0, "a bowl has both teams or none");
      continue;
    }
    if (teams[0] != 0 && teams[0] == teams[1])
      d.Error(kBowlsSource, bowl.line, 0, "a team cannot play itself");
    for (int team : teams) {
      if (team == 0) continue;
      if (!facts.IsTracked(team)) {
        d.Error(kBowlsSource, bowl.line, 0,
                "bowl teams are tracked teams (id 1.." + std::to_string(facts.trackedTeams) + ")");
        continue;
      }
      std::vector<int>& lines = bowlsOf[team];
      // Without this, a team playing itself would be counted twice for one bowl and could get a
      // second, misleading error.
      if (!lines.empty() && lines.back() == bowl.line) continue;  // a team playing itself
      if (static_cast<int>(lines.size()) < facts.MaxBowlsPerTeam()) {
        lines.push_back(bowl.line);
      } else if (facts.MaxBowlsPerTeam() == 1) {
        d.Error(kBowlsSource, bowl.line, 0,
                TeamText(data, team) + " already plays in the bowl on " + Line(lines.front()));
      } else {
        d.Error(kBowlsSource, bowl.line, 0,
                TeamText(data, team) + " already plays " + std::to_string(lines.size()) +
                    " postseason games, the most a team may play");
      }
    }
  }
}

// Writes exactly length bytes: shorter text is padded with spaces, longer text is cut off. The
// caller must have sized the image to hold offset + length.
void PutText(Bytes& bytes, std::size_t offset, const std::string& text, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    bytes[offset + i] = static_cast<unsigned char>(i < text.size() ? text[i] : ' ');
}

void PutGame(Bytes& bytes, std::size_t offset, const GameRecord& game) {
  unsigned char record[kGameRecordLength];
  EncodeGame(game, record);
  std::copy(std::begin(record), std::end(record),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Records are numbered from 1, so record 3 of length 10 starts at byte 20.
std::size_t RecordOffset(int record, std::size_t length) {
  return static_cast<std::size_t>(record - 1) * length;
}

// The index, week dates and slots common to both season files; the file is sized to hold
// fixedSize bytes or all the slots, whichever is more.
Bytes SeasonImage(const SeasonData& data, Season season) {
  const SeasonFacts& facts = data.facts;
  const SeasonLayout layout = LayoutOf(facts, season);
  const TeamGameLists lists = GameListsOf(facts, data.games(season));
  std::size_t slots = 0;
  for (const auto& list : lists) slots += list.size();
  // The first slot is the record after slotRecordBase; adding the length of the slots gives the
  // end of the last one.
  const std::size_t slotsEnd =
      RecordOffset(layout.slotRecordBase + 1, kGameRecordLength) + slots * kGameRecordLength;
  Bytes bytes(std::max(static_cast<std::size_t>(layout.fixedSize), slotsEnd), 0);
  int slot = 1;
  // Index entry t holds the first slot of team t, and one extra entry after the last team holds
  // the slot past the end, so a team's games run up to the next entry. Three teams with 3, 0 and 2
  // games give 1, 4, 4, 6.
  for (int t = 1; t <= facts.trackedTeams + 1; ++t) {
    PutInt16(&bytes[RecordOffset(t, kIndexLength)], slot);
    if (t > facts.trackedTeams) break;
    for (const GameRow* row : lists[static_cast<std::size_t>(t)]) {
      // The site flag must be set before slot is advanced below, so that flag and game belong to
      // the same slot.
      if (row->neutral && layout.HasSites())
        bytes[static_cast<std::size_t>(layout.SiteOffsetOfSlot(slot))] = 1;
      PutGame(bytes, RecordOffset(layout.slotRecordBase + slot++, kGameRecordLength), row->game);
    }
  }
  for (int w = 1; w <= facts.weeks; ++w) {
    PutText(bytes, RecordOffset(layout.weekDateRecordBase + w, kWeekDateLength),
            data.games(season).weekDates[static_cast<std::size_t>(w)], kWeekDateLength);
  }
  return bytes;
}

// Extends the common image with what only the current season has: home advantages and bowls.
// data.bowls must reach index layout.bowls, and homeAdvantage the last tracked team.
Bytes ScheduleImage(const SeasonData& data) {
  const SeasonLayout layout = LayoutOf(data.facts, Season::CurrentSeason);
  Bytes bytes = SeasonImage(data, Season::CurrentSeason);
  for (int t = 1; t <= data.facts.trackedTeams; ++t) {
    PutInt16(&bytes[RecordOffset(t + layout.homeAdvantageRecordBase, kHomeAdvantageLength)],
             data.homeAdvantage[static_cast<std::size_t>(t)]);
  }
  for (int b = 1; b <= layout.bowls; ++b) {
    const BowlRow& bowl = data.bowls[static_cast<std::size_t>(b)];
    PutText(bytes, RecordOffset(b + layout.bowlNameRecordBase, kBowlNameLength), bowl.name,
            kBowlNameLength);
    PutGame(bytes, RecordOffset(b + layout.bowlGameRecordBase, kGameRecordLength), bowl.game);
    if (bowl.neutral && layout.HasSites())
      bytes[static_cast<std::size_t>(layout.SiteOffsetOfBowl(b))] = 1;
  }
  return bytes;
}

// Tracked teams get a conference code and a name; the further opponents have only a name, in a run
// of records of their own.
Bytes TeamsImage(const SeasonData& data) {
  const TeamsLayout layout = TeamsLayoutOf(data.facts);
  Bytes bytes(static_cast<std::size_t>(layout.size), 0);
  for (int t = 1; t <= data.facts.trackedTeams; ++t) {
    const auto i = static_cast<std::size_t>(t);
    PutInt16(&bytes[RecordOffset(t, teams_file::kCodeLength)], data.conference[i]);
    PutText(bytes, RecordOffset(layout.firstNameRecord + t - 1, teams_file::kNameLength),
            data.teamName[i], teams_file::kNameLength);
  }
  for (int k = 1; k <= data.facts.otherTeams; ++k) {
    PutText(bytes, RecordOffset(layout.firstOtherNameRecord + k - 1, teams_file::kNameLength),
            data.otherName[static_cast<std::size_t>(k)], teams_file::kNameLength);
  }
  return bytes;
}

}  // namespace

// A row with copyOf 0 goes into the lists of both its tracked teams, any other row only into the
// list of the team copyOf names. The lists point into games.games, so they are valid only while
// that vector stays unchanged.
TeamGameLists GameListsOf(const SeasonFacts& facts, const SeasonGames& games) {
  TeamGameLists lists(static_cast<std::size_t>(facts.trackedTeams) + 1);
  for (const GameRow& row : games.games) {
    for (int team : {row.game.visitor, row.game.home}) {
      if (facts.IsTracked(team) && (row.copyOf == 0 || row.copyOf == team)) {
        lists[static_cast<std::size_t>(team)].push_back(&row);
      }
    }
  }
  for (auto& list : lists) {
    // The stable sort keeps rows of the same week in their source order, so a clash is reported at
    // the later row and names the earlier one.
    std::stable_sort(list.begin(), list.end(), [](const GameRow* a, const GameRow* b) {
      return a->game.week < b->game.week;
    });
  }
  return lists;
}

void ValidateSeason(const SeasonData& data, Diagnostics& diagnostics) {
  ValidateGames(data, Season::CurrentSeason, diagnostics);
  ValidateGames(data, Season::PreviousSeason, diagnostics);
  ValidateBowls(data, diagnostics);
  WarnConferenceSizes(data.facts, data.conference, kTeamsSource, diagnostics);
}

void WarnConferenceSizes(const SeasonFacts& facts, const std::vector<int>& codes,
                         const std::string& file, Diagnostics& diagnostics) {
  for (int c = 1; c <= facts.ConferenceCount(); ++c) {
    const int fixed = FixedConferenceSize(facts, c);
    // A size of 0 means the conference has no fixed window to compare with.
    if (fixed == 0) continue;
    // Index 0 belongs to no team and is skipped, so codes must have at least that element.
    const int members = static_cast<int>(std::count(codes.begin() + 1, codes.end(), c));
    if (members != fixed) {
      diagnostics.Warning(file, 0, {},
                          facts.ConferenceName(c) + " has " + std::to_string(members) +
                              " teams; the turnover standings show " + std::to_string(fixed));
    }
  }
}

// Expects data that ValidateSeason found no errors in: nothing here checks slot limits or bowl
// teams again. The previous season's games become the stats image.
DataImages BuildImages(const SeasonData& data) {
  DataImages images;
  images.facts = data.facts;
  if (data.facts.hasFactsFile) {
    const std::string facts = EncodeSeasonFacts(data.facts);
    images.seasonFacts.assign(facts.begin(), facts.end());
  }
  images.schedule = ScheduleImage(data);
  images.stats = SeasonImage(data, Season::PreviousSeason);
  images.teams = TeamsImage(data);
  HelpFiles help = BuildHelpFiles(data.help);
  images.helpText = std::move(help.text);
  images.helpIndex = std::move(help.index);
  images.opening = BuildOpeningImage(data.opening);
  return images;
}

// The pointers refer to members of images, which must therefore outlive the returned list and stay
// where it is.
std::vector<std::pair<std::string, const Bytes*>> NamedImages(const DataImages& images) {
  const SeasonFileNames names = FileNamesOf(images.facts);
  std::vector<std::pair<std::string, const Bytes*>> named = {
      {names.schedule, &images.schedule},
      {names.stats, &images.stats},
      {names.teams, &images.teams},
      {kHelpTextFileName, &images.helpText},
      {kHelpIndexFileName, &images.helpIndex},
      {kOpeningScreenFileName, &images.opening}};
  if (images.facts.hasFactsFile) named.emplace_back(kSeasonFactsFileName, &images.seasonFacts);
  return named;
}

}  // namespace gs::datatool
