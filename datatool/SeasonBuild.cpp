/*
 * Checks a season for contradictions between its rows and lays it out as byte images with records
 * at fixed places. Validation and layout both start from GameListsOf, so the games counted and
 * paired in the check are the ones written to the slots. The image builders do not repeat these
 * checks: ValidateSeason has to run first, and its caller must look for errors in the diagnostics,
 * since it returns nothing. Record numbers count from 1 and become byte offsets in RecordOffset.
 */
#include "datatool/SeasonBuild.h"

#include <algorithm>
#include <map>

#include "core/Cp437.h"
#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "database/Conferences.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/Sources.h"

namespace gs::datatool {

namespace {

std::string Line(int line) { return "line " + std::to_string(line); }

std::string TeamText(const SeasonData& data, int id) {
  return "\"" + Cp437ToSourceUtf8(data.NameOf(id)) + "\"";
}

// A game between two tracked teams stands in both lists, so it takes two slots and is looked at
// from each side.
void ValidateGames(const SeasonData& data, Season season, Diagnostics& d) {
  const std::string file = GamesSourceOf(season);
  const TeamGameLists lists = GameListsOf(data.games(season));
  int slots = 0;
  for (int t = 1; t <= kTrackedTeams; ++t) {
    const auto& list = lists[static_cast<std::size_t>(t)];
    slots += static_cast<int>(list.size());
    // The lists are in week order, so comparing neighbours is enough to find a team booked twice
    // in a week.
    for (std::size_t k = 1; k < list.size(); ++k) {
      if (list[k]->game.week == list[k - 1]->game.week) {
        d.Error(file, list[k]->line, 0,
                TeamText(data, t) + " already plays in week " + std::to_string(list[k]->game.week) +
                    " (" + Line(list[k - 1]->line) + ")");
      }
    }
    // A row with copyOf 0 is in both lists and finds itself as its own copy. A row with copyOf 3
    // is only in team 3's list, so the opponent needs a second row with the same week, visitor and
    // home; swapped sides do not match.
    for (const GameRow* row : list) {
      const int u = OpponentOf(row->game, t);
      if (!IsTrackedTeam(u)) continue;
      const auto& other = lists[static_cast<std::size_t>(u)];
      auto copy = std::find_if(other.begin(), other.end(), [&](const GameRow* r) {
        return r->game.week == row->game.week && r->game.visitor == row->game.visitor &&
               r->game.home == row->game.home;
      });
      if (copy == other.end()) {
        d.Error(file, row->line, 0,
                TeamText(data, u) + "'s copy of this game is missing: every game between two " +
                    "tracked teams is stored in both lists");
      } else if ((*copy)->game.spread != row->game.spread && t == row->game.visitor) {
        // Both sides see the difference; only the visitor's pass reports it, so it appears once.
        d.Error(file, row->line, 0,
                "the two copies of this game have different spreads (" + Line((*copy)->line) + ")");
      }
    }
  }
  const int maxSlots = LayoutOf(season).maxSlots;
  if (slots > maxSlots) {
    d.Error(file, 0, 0,
            std::to_string(slots) + " stored games do not fit the " + std::to_string(maxSlots) +
                " slots");
  }
  const SeasonGames& games = data.games(season);
  // The dates are compared as stored, so the stored form must sort by date; equal dates are errors
  // too.
  for (int w = 2; w <= kWeeks; ++w) {
    if (games.weekDates[w] <= games.weekDates[w - 1]) {
      d.Error(kWeeksSource, games.weekDateLines[w], 0,
              "the date of week " + std::to_string(w) + " of " +
                  std::to_string(SeasonYear(season)) + " is not after the date of week " +
                  std::to_string(w - 1));
    }
  }
}

void ValidateBowls(const SeasonData& data, Diagnostics& d) {
  std::map<int, int> bowlOf;  // team -> bowl line
  for (int b = 1; b <= kBowls; ++b) {
    const BowlRow& bowl = data.bowls[b];
    const int teams[2] = {bowl.game.visitor, bowl.game.home};
    // True when exactly one side is 0; a bowl with two zeros has no teams and passes.
    if ((teams[0] == 0) != (teams[1] == 0)) {
      d.Error(kBowlsSource, bowl.line, 0, "a bowl has both teams or none");
      continue;
    }
    // The loop below still runs after this error, but the team's second entry finds this bowl's
    // own line and adds no further message.
    if (teams[0] != 0 && teams[0] == teams[1])
      d.Error(kBowlsSource, bowl.line, 0, "a team cannot play itself");
    for (int team : teams) {
      if (team == 0) continue;
      if (!IsTrackedTeam(team)) {
        d.Error(kBowlsSource, bowl.line, 0, "bowl teams are tracked teams (id 1..80)");
      } else if (auto [it, added] = bowlOf.emplace(team, bowl.line);
                 !added && it->second != bowl.line) {
        d.Error(kBowlsSource, bowl.line, 0,
                TeamText(data, team) + " already plays in the bowl on " + Line(it->second));
      }
    }
  }
}

// Fills exactly length bytes: shorter text is padded with blanks, longer text is cut. The range
// must already lie inside bytes.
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

// Record 1 starts at 0 and record 3 of length 8 at 16. The number must be at least 1, because 0
// would wrap to a huge offset.
std::size_t RecordOffset(int record, std::size_t length) {
  return static_cast<std::size_t>(record - 1) * length;
}

// The index, week dates and slots common to both season files; the file is sized to hold
// fixedSize bytes or all the slots, whichever is more.
Bytes SeasonImage(const SeasonData& data, Season season) {
  const SeasonLayout& layout = LayoutOf(season);
  const TeamGameLists lists = GameListsOf(data.games(season));
  std::size_t slots = 0;
  for (const auto& list : lists) slots += list.size();
  const std::size_t slotsEnd =
      RecordOffset(layout.slotRecordBase + 1, kGameRecordLength) + slots * kGameRecordLength;
  Bytes bytes(std::max(static_cast<std::size_t>(layout.fixedSize), slotsEnd), 0);
  // Each index entry holds the number of the team's first slot, and one more entry after the last
  // team closes the table. With 11 games for team 1 and 10 for team 2 the entries begin 1, 12, 22;
  // a team without games has the same entry as the next one.
  int slot = 1;
  for (int t = 1; t <= kTrackedTeams + 1; ++t) {
    PutInt16(&bytes[RecordOffset(t, kIndexLength)], slot);
    if (t > kTrackedTeams) break;
    for (const GameRow* row : lists[static_cast<std::size_t>(t)]) {
      PutGame(bytes, RecordOffset(layout.slotRecordBase + slot++, kGameRecordLength), row->game);
    }
  }
  for (int w = 1; w <= kWeeks; ++w) {
    PutText(bytes, RecordOffset(layout.weekDateRecordBase + w, kWeekDateLength),
            data.games(season).weekDates[w], kWeekDateLength);
  }
  return bytes;
}

Bytes ScheduleImage(const SeasonData& data) {
  // SeasonImage sets the size; the records added below must fall within it, as nothing here makes
  // the image longer.
  Bytes bytes = SeasonImage(data, Season::CurrentSeason);
  for (int t = 1; t <= kTrackedTeams; ++t) {
    PutInt16(
        &bytes[RecordOffset(t + schedule_file::kHomeAdvantageRecordBase, kHomeAdvantageLength)],
        data.homeAdvantage[t]);
  }
  for (int b = 1; b <= kBowls; ++b) {
    PutText(bytes, RecordOffset(b + schedule_file::kBowlNameRecordBase, kBowlNameLength),
            data.bowls[b].name, kBowlNameLength);
    PutGame(bytes, RecordOffset(b + schedule_file::kBowlGameRecordBase, kGameRecordLength),
            data.bowls[b].game);
  }
  return bytes;
}

// Each table counts its records from the start of the file in units of its own record length.
Bytes TeamsImage(const SeasonData& data) {
  Bytes bytes(static_cast<std::size_t>(teams_file::kSize), 0);
  for (int t = 1; t <= kTrackedTeams; ++t) {
    PutInt16(&bytes[RecordOffset(t, teams_file::kCodeLength)], data.conference[t]);
    PutText(bytes, RecordOffset(teams_file::kFirstNameRecord + t - 1, teams_file::kNameLength),
            data.teamName[t], teams_file::kNameLength);
  }
  for (int k = 1; k <= kOtherTeams; ++k) {
    PutText(bytes, RecordOffset(teams_file::kFirstOtherNameRecord + k - 1, teams_file::kNameLength),
            data.otherName[k], teams_file::kNameLength);
  }
  return bytes;
}

}  // namespace

// The lists point into games.games, so they are valid only while that vector is neither changed
// nor destroyed.
TeamGameLists GameListsOf(const SeasonGames& games) {
  TeamGameLists lists;
  for (const GameRow& row : games.games) {
    for (int team : {row.game.visitor, row.game.home}) {
      if (IsTrackedTeam(team) && (row.copyOf == 0 || row.copyOf == team)) {
        lists[static_cast<std::size_t>(team)].push_back(&row);
      }
    }
  }
  for (auto& list : lists) {
    // Stable, so rows of the same week keep their source order and a clash is reported on the
    // later row.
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
  WarnConferenceSizes(data.conference, kTeamsSource, diagnostics);
}

void WarnConferenceSizes(const std::array<int, kTrackedTeams + 1>& codes, const std::string& file,
                         Diagnostics& diagnostics) {
  for (const Conference& c : kConferences) {
    // Entry 0 belongs to no team and is skipped.
    const int members = static_cast<int>(std::count(codes.begin() + 1, codes.end(), c.code));
    if (members != c.teams) {
      diagnostics.Warning(file, 0, {},
                          std::string(c.name) + " has " + std::to_string(members) +
                              " teams; the turnover standings show " + std::to_string(c.teams));
    }
  }
}

DataImages BuildImages(const SeasonData& data) {
  DataImages images;
  images.schedule = ScheduleImage(data);
  images.stats = SeasonImage(data, Season::PreviousSeason);
  images.teams = TeamsImage(data);
  HelpFiles help = BuildHelpFiles(data.help);
  images.helpText = std::move(help.text);
  images.helpIndex = std::move(help.index);
  images.opening = BuildOpeningImage(data.opening);
  return images;
}

// The pairs point into images, which must outlive the returned vector.
std::vector<std::pair<const char*, const Bytes*>> NamedImages(const DataImages& images) {
  return {{kScheduleFileName, &images.schedule},   {kStatsFileName, &images.stats},
          {kTeamsFileName, &images.teams},         {kHelpTextFileName, &images.helpText},
          {kHelpIndexFileName, &images.helpIndex}, {kOpeningScreenFileName, &images.opening}};
}

}  // namespace gs::datatool
