/*
 * Checks a folder's data files against their layouts and against each other, and reports what it
 * finds to a Diagnostics. CheckDataFiles first finds the season, because its facts set the record
 * counts and ranges that the other checks use. SeasonChecker then goes through the current and the
 * previous season's file, and separate functions take the schedule's extra records, the teams
 * file, the help files and the opening screen. Where a file's size matters, it is tested before
 * the records are read, so a short file gives one message instead of many. The totals are read
 * last, and only when no error was reported.
 */
#include "datatool/Check.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Cp437.h"
#include "core/HelpTopics.h"
#include "core/RecordFile.h"
#include "core/SeasonFiles.h"
#include "core/SeasonFind.h"
#include "database/Conferences.h"
#include "database/GameDatabase.h"
#include "database/TextRecord.h"
#include "datatool/DataFilesRead.h"
#include "datatool/Fields.h"
#include "datatool/FileIo.h"
#include "datatool/HelpSource.h"
#include "datatool/OpeningSource.h"
#include "datatool/SeasonBuild.h"

namespace gs::datatool {

namespace {

// Completes a message that starts with the file's name.
std::string CannotBeRead(const std::filesystem::path& directory) {
  return "not found or cannot be read in " + directory.string();
}

// The index is named as 2-byte records, where the record number and the TeamIndex number are the
// same.
std::string IndexRecord(int t) {
  return "2-byte record " + std::to_string(t) + " (TeamIndex " + std::to_string(t) + ")";
}

// Gives both counts a maintainer may need: the record number within the file, and the slot with
// the team and its k-th game, counted from 1.
std::string SlotRecord(const SeasonLayout& layout, int slot, int team, int k) {
  return "24-byte record " + std::to_string(layout.SlotRecordNumber(slot)) + " (slot " +
         std::to_string(slot) + ", team " + std::to_string(team) + " game " + std::to_string(k) +
         ")";
}

// Checks one season's file. Run is the only way in and sets the order: size, index, slots, then
// the tests that read games through the index.
class SeasonChecker {
 public:
  SeasonChecker(const std::filesystem::path& directory, const SeasonFacts& facts, Season season,
                Diagnostics& diagnostics)
      : directory_(directory),
        facts_(facts),
        db_(directory, facts),
        season_(season),
        layout_(LayoutOf(facts, season)),
        file_(layout_.fileName),
        d_(diagnostics) {}

  // Each early return stops at damage that would make the later tests report the same thing again
  // for many records.
  void Run() {
    if (!db_.Open(season_)) {
      d_.Error(file_, 0, 0, CannotBeRead(directory_));
      return;
    }
    // A file cut short is reported once, not once for every record it lacks.
    if (!CheckSize(layout_.fixedSize)) return;
    // A season file of its own geometry has the size its layout gives: a longer one was
    // built for another geometry than GSG_SEAS.DAT tells.
    if (facts_.hasFactsFile && season_ == Season::CurrentSeason && !CheckExactSize()) return;
    index_ = db_.ReadTeamIndex(season_);
    CheckIndex();
    // The entry after the last team holds the first slot past that team's games, so one less is
    // the last slot in use: 101 means slot 100.
    const auto closing = static_cast<std::size_t>(facts_.trackedTeams) + 1;
    // CheckIndex only reports a bad index, so the value can still be anything; the clamp keeps the
    // size computed from it within the layout.
    const int lastSlot = std::clamp<int>(index_[closing] - 1, 0, layout_.maxSlots);
    // Record numbers count from 1, so number times length is the byte where the last used slot
    // ends. The file has to reach that far before any game is read.
    if (!CheckSize(layout_.SlotRecordNumber(lastSlot) *
                   static_cast<std::int64_t>(kGameRecordLength)))
      return;
    for (int t = 1; t <= facts_.trackedTeams; ++t) CheckTeam(t);
    // A second pass, so the messages about single records come before those about pairs of copies.
    for (int t = 1; t <= facts_.trackedTeams; ++t) CheckCopies(t);
    CheckWeekDates();
  }

 private:
  // Reports bad entries without correcting them.
  void CheckIndex() {
    if (index_[1] < 1)
      d_.ErrorAt(file_, IndexRecord(1),
                 "team 1's first slot " + std::to_string(index_[1]) + " is before slot 1");
    for (std::size_t t = 1; t <= static_cast<std::size_t>(facts_.trackedTeams); ++t) {
      // Team t owns the slots from its entry up to the one before the next team's entry: entries
      // 13 and 25 give 12 games.
      const int count = index_[t + 1] - index_[t];
      const int team = static_cast<int>(t);
      if (count < 0) {
        // The difference involves two entries; the later one, which closes the team's list, is the
        // record named.
        d_.ErrorAt(file_, IndexRecord(team + 1),
                   "below TeamIndex " + std::to_string(team) + " (" + std::to_string(index_[t]) +
                       "): team " + std::to_string(team) + " would have " + std::to_string(count) +
                       " games");
      } else if (count > layout_.maxTeamGames) {
        d_.ErrorAt(file_, IndexRecord(team + 1),
                   "team " + std::to_string(team) + " would have " + std::to_string(count) +
                       " games; one a week makes at most " + std::to_string(layout_.maxTeamGames));
      }
    }
    const auto closing = static_cast<std::size_t>(facts_.trackedTeams) + 1;
    // With every slot in use the closing entry is maxSlots + 1, so only a value above that is
    // wrong.
    if (index_[closing] > layout_.maxSlots + 1) {
      d_.ErrorAt(file_, IndexRecord(facts_.trackedTeams + 1),
                 std::to_string(index_[closing]) + " is past the last slot " +
                     std::to_string(layout_.maxSlots) + " + 1");
    }
  }

  // False (and reported) when the file is shorter than `bytes` or than its fixed part.
  bool CheckSize(std::int64_t bytes) {
    RecordFile file;
    file.Open(db_.PathOf(season_), RecordFile::Mode::ReadOnly);
    const std::int64_t size = file.Size();
    // Run calls this twice, with the fixed size and then with the end of the last used slot; the
    // larger of the two requirements counts.
    const std::int64_t needed = std::max<std::int64_t>(layout_.fixedSize, bytes);
    // A longer file passes here; CheckExactSize is the stricter test.
    if (size >= needed) return true;
    d_.ErrorAt(file_, {},
               "is " + std::to_string(size) + " bytes; its layout needs " + std::to_string(needed));
    return false;
  }

  // Run gets here only after CheckSize has passed for the fixed size, so what remains to be found
  // is a file that is too long.
  bool CheckExactSize() {
    RecordFile file;
    file.Open(db_.PathOf(season_), RecordFile::Mode::ReadOnly);
    const std::int64_t size = file.Size();
    if (size == layout_.fixedSize) return true;
    d_.ErrorAt(file_, {},
               "is " + std::to_string(size) + " bytes; the layout of " + kSeasonFactsFileName +
                   " (" + std::to_string(facts_.trackedTeams) + " tracked teams, " +
                   std::to_string(facts_.weeks) + " weeks, " +
                   std::to_string(facts_.postseasonGames) + " postseason games) makes " +
                   std::to_string(layout_.fixedSize));
    return false;
  }

  // Tests each game on its own and the order of weeks in the team's list, which must rise from
  // game to game. A record can get several messages, one from each group of tests.
  void CheckTeam(int t) {
    const SlotRange range = TeamSlots(index_, t, layout_);
    // Weeks start at 1, so with 0 the first game of a list cannot be taken for a repeat.
    int previousWeek = 0;
    for (int k = 1; k <= range.count; ++k) {
      const int slot = range.first + k - 1;
      const GameRecord game = db_.ReadGame(season_, slot);
      const std::string where = SlotRecord(layout_, slot, t, k);
      if (!facts_.IsWeek(game.week)) {
        d_.ErrorAt(
            file_, where,
            "week " + std::to_string(game.week) + " is not 1.." + std::to_string(facts_.weeks));
      } else if (game.week == previousWeek) {
        d_.ErrorAt(file_, where, "a second game in week " + std::to_string(game.week));
      } else if (game.week < previousWeek) {
        d_.ErrorAt(file_, where,
                   "week " + std::to_string(game.week) + " comes after week " +
                       std::to_string(previousWeek));
      }
      // Keeps the highest week seen so far, not the last one. Weeks 1, 5, 3, 4 therefore give a
      // message for both 3 and 4, each as coming after week 5.
      previousWeek = std::max<int>(previousWeek, game.week);
      // An opponent may be an untracked team, so the ids are tested with IsKnown and not with
      // IsTracked.
      for (int id : {game.visitor, game.home}) {
        if (!facts_.IsKnown(id))
          d_.ErrorAt(file_, where,
                     "team id " + std::to_string(id) + " is not 1.." +
                         std::to_string(facts_.LastTeamId()));
      }
      // Only some layouts store sites; without them there is no byte to look at.
      if (layout_.HasSites()) CheckSite(layout_.SiteOffsetOfSlot(slot), where);
      // The two tests are exclusive: a team is said to play itself only if the game belongs in its
      // list at all.
      if (game.visitor != t && game.home != t) {
        d_.ErrorAt(file_, where,
                   "a game of " + std::to_string(game.visitor) + " at " +
                       std::to_string(game.home) + " in team " + std::to_string(t) + "'s list");
      } else if (game.visitor == game.home) {
        d_.ErrorAt(file_, where, "team " + std::to_string(t) + " plays itself");
      }
      // Spreads are in tenths of a point. The value kNoLine passes with either sign, as it marks a
      // game without a line.
      if (game.spread < -kNoLine || game.spread > kNoLine) {
        d_.ErrorAt(file_, where,
                   "spread " + std::to_string(game.spread) + " is beyond 1000 (100 points)");
      }
    }
  }

  // Each game of t against a tracked team u must have u's copy: u's game of that week with
  // the same week, teams and spread. A missing or different copy is reported from each side
  // that sees it, a different spread once, from the visitor's side.
  void CheckCopies(int t) {
    const SlotRange range = TeamSlots(index_, t, layout_);
    for (int k = 1; k <= range.count; ++k) {
      const int slot = range.first + k - 1;
      const GameRecord game = db_.ReadGame(season_, slot);
      // CheckTeam has already reported such a game, and with t not in it there is no opponent to
      // look up.
      if (game.visitor != t && game.home != t) continue;
      const int u = OpponentOf(game, t);
      // An untracked opponent has no list to hold a copy. A team playing itself or a bad week has
      // been reported by CheckTeam.
      if (!facts_.IsTracked(u) || u == t || !facts_.IsWeek(game.week)) continue;
      const std::string where = SlotRecord(layout_, slot, t, k);
      std::optional<int> other = db_.FindGameOfWeek(season_, u, game.week);
      // The search goes by u's week alone, so finding nothing means u has no game at all that
      // week; a game against somebody else is caught by the next test.
      if (!other) {
        d_.ErrorAt(file_, where,
                   "team " + std::to_string(u) + " has no game in week " +
                       std::to_string(game.week) + ": the game is stored once");
        continue;
      }
      const GameRecord copy = db_.ReadGame(season_, *other);
      // The spreads are compared only when the teams match. For 3 at 7, a wrong pairing is
      // reported from whichever list shows it, but a differing spread only while team 3's list is
      // checked.
      if (copy.visitor != game.visitor || copy.home != game.home) {
        d_.ErrorAt(file_, where,
                   "team " + std::to_string(u) + "'s week " + std::to_string(game.week) +
                       " game (slot " + std::to_string(*other) + ") is " +
                       std::to_string(copy.visitor) + " at " + std::to_string(copy.home) +
                       ", not this game");
      } else if (copy.spread != game.spread && t == game.visitor) {  // the pair is compared once
        d_.ErrorAt(file_, where,
                   "spread " + std::to_string(game.spread) + " but " + std::to_string(copy.spread) +
                       " in team " + std::to_string(u) + "'s copy (slot " + std::to_string(*other) +
                       ")");
      }
    }
  }

  void CheckWeekDates() {
    RecordFile file;
    file.Open(db_.PathOf(season_), RecordFile::Mode::ReadOnly);
    std::string previous;
    for (int w = 1; w <= facts_.weeks; ++w) {
      const int record = w + layout_.weekDateRecordBase;
      const std::string field = ReadTextRecord(file, record, kWeekDateLength);
      const std::string where =
          "6-byte record " + std::to_string(record) + " (week " + std::to_string(w) + " date)";
      // A field that is no date is not kept in previous, so the next good date is compared with
      // the last good one before it.
      if (!IsStoredDate(field)) {
        d_.ErrorAt(file_, where, "\"" + Cp437ToSourceUtf8(field) + "\" is not a date YYMMDD");
        continue;
      }
      // Year, month and day stand in that order with fixed widths, so comparing the texts compares
      // the dates within a century. An equal date counts as an error too.
      if (!previous.empty() && field <= previous)
        d_.ErrorAt(file_, where, "not after the date of the week before");
      previous = field;
    }
  }

  // A site byte is 0 (the home team's field) or 1 (a neutral site).
  void CheckSite(std::int64_t offset, const std::string& where) {
    // The site byte is stored apart from the game record, so it is read straight from the file at
    // its own offset.
    RecordFile file;
    file.Open(db_.PathOf(season_), RecordFile::Mode::ReadOnly);
    unsigned char byte = 0;
    file.ReadAt(offset, &byte, 1);
    if (byte > 1) {
      d_.ErrorAt(file_, where + ", site byte " + std::to_string(offset),
                 std::to_string(byte) + " is neither 0 (home field) nor 1 (neutral site)");
    }
  }

  std::filesystem::path directory_;
  SeasonFacts facts_;
  GameDatabase db_;
  Season season_;
  // Declared before file_, whose initialiser reads the layout's file name; members are initialised
  // in the order they are declared here.
  SeasonLayout layout_;
  std::string file_;
  // Only a reference: the caller's Diagnostics has to outlive the checker.
  Diagnostics& d_;
  // Entry t is team t's first slot, and the entry after the last team closes the list. Run fills
  // it before any test uses it.
  TeamIndex index_{};
};

// Covers what the season check does not read: the home-field advantages and the postseason games,
// both taken from the current season's file.
void CheckScheduleExtras(const std::filesystem::path& directory, const SeasonFacts& facts,
                         Diagnostics& d) {
  GameDatabase db(directory, facts);
  if (!db.Open(Season::CurrentSeason)) return;  // reported by the season check
  const SeasonLayout& layout = db.Layout(Season::CurrentSeason);
  const std::string file = layout.fileName;
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    const int advantage = db.ReadHomeAdvantage(t);
    if (advantage < 0 || advantage > kMaxHomeAdvantage) {
      d.ErrorAt(file,
                "2-byte record " + std::to_string(t + layout.homeAdvantageRecordBase) +
                    " (home-field advantage of team " + std::to_string(t) + ")",
                std::to_string(advantage) + " is not 0..9");
    }
  }
  // For each team the bowls already counted for it, in ascending order because b only rises.
  std::map<int, std::vector<int>> bowlsOf;
  for (int b = 1; b <= facts.postseasonGames; ++b) {
    const GameRecord game = db.ReadBowlGame(b);
    const std::string where = "24-byte record " + std::to_string(b + layout.bowlGameRecordBase) +
                              " (bowl " + std::to_string(b) + ")";
    // Visitor 0 marks a bowl that is not filled in. That is accepted as long as the home team is 0
    // too, and nothing else of the record is looked at.
    if (game.visitor == 0) {
      if (game.home != 0)
        d.ErrorAt(file, where, "a home team " + std::to_string(game.home) + " but no visitor");
      continue;
    }
    if (game.visitor == game.home)
      d.ErrorAt(file, where, "team " + std::to_string(game.home) + " plays itself");
    for (int team : {game.visitor, game.home}) {
      // Stricter than in the regular season: both teams must be tracked, not merely known.
      if (!facts.IsTracked(team)) {
        d.ErrorAt(file, where,
                  "team id " + std::to_string(team) + " is not a tracked team 1.." +
                      std::to_string(facts.trackedTeams));
        continue;
      }
      std::vector<int>& bowls = bowlsOf[team];
      // When a team is entered on both sides, the second pass of this loop finds the bowl just
      // added; without this test it would also be counted as another bowl.
      if (!bowls.empty() && bowls.back() == b) continue;
      // With a limit of 1, a team in bowls 2 and 5 is reported at bowl 5 as also playing in bowl
      // 2. The surplus bowl is not added to the list.
      if (static_cast<int>(bowls.size()) >= facts.MaxBowlsPerTeam()) {
        d.ErrorAt(file, where,
                  "team " + std::to_string(team) + " also plays in bowl " +
                      std::to_string(bowls.front()) +
                      (facts.MaxBowlsPerTeam() > 1 ? " and more, the most a team may play" : ""));
      } else {
        bowls.push_back(b);
      }
    }
    if (game.spread < -kNoLine || game.spread > kNoLine) {
      d.ErrorAt(file, where,
                "spread " + std::to_string(game.spread) + " is beyond 1000 (100 points)");
    }
  }
}

// Checks the size first, then each tracked team's conference code, then the sizes of the
// conferences those codes make.
void CheckTeams(const std::filesystem::path& directory, const SeasonFacts& facts, Diagnostics& d) {
  const std::string name = FileNamesOf(facts).teams;
  const TeamsLayout layout = TeamsLayoutOf(facts);
  RecordFile file;
  if (!file.Open(directory / name, RecordFile::Mode::ReadOnly)) {
    d.Error(name, 0, 0, CannotBeRead(directory));
    return;
  }
  const bool exact = facts.hasFactsFile;
  // With a facts file the team counts are known exactly, so any other size is wrong; without one a
  // longer file is accepted.
  if (file.Size() < layout.size || (exact && file.Size() != layout.size)) {
    d.ErrorAt(name, {},
              "is " + std::to_string(file.Size()) + " bytes; its layout needs " +
                  std::to_string(layout.size) +
                  (exact ? " (" + std::to_string(facts.trackedTeams) + " tracked teams and " +
                               std::to_string(facts.otherTeams) + " further opponents of " +
                               kSeasonFactsFileName + ")"
                         : ""));
    return;
  }
  const ConferenceCodes codes = ReadConferenceCodes(directory / name, facts);
  for (int t = 1; t <= facts.trackedTeams; ++t) {
    // The codes are indexed by team id from 1; entry 0 belongs to no team.
    const int code = codes[static_cast<std::size_t>(t)];
    if (!facts.IsConference(code)) {
      d.ErrorAt(
          name,
          "2-byte record " + std::to_string(t) + " (conference of team " + std::to_string(t) + ")",
          std::to_string(code) + " is not a conference code 1.." +
              std::to_string(facts.ConferenceCount()));
    }
  }
  // Copies entries 0 up to the last tracked team, which keeps the index equal to the team id in
  // the vector passed on.
  std::vector<int> wideCodes(codes.begin(), codes.begin() + facts.trackedTeams + 1);
  WarnConferenceSizes(facts, wideCodes, name, d);
}

// Compares the help index with the text it points into, so nothing beyond the opening messages is
// done unless both files can be read.
void CheckHelp(const std::filesystem::path& directory, Diagnostics& d) {
  // At most kHelpIndexMaxBytes are read, so the length of this string does not tell how long the
  // file is.
  std::optional<std::string> index =
      ReadFileStart(directory / kHelpIndexFileName, kHelpIndexMaxBytes);
  std::optional<std::string> text = ReadWholeFile(directory / kHelpTextFileName);
  if (!index) d.Error(kHelpIndexFileName, 0, 0, CannotBeRead(directory));
  if (!text) d.Error(kHelpTextFileName, 0, 0, CannotBeRead(directory));
  if (!index || !text) return;
  // Opened again to get the file's real size, which the limited read above cannot give.
  RecordFile indexFile;
  indexFile.Open(directory / kHelpIndexFileName, RecordFile::Mode::ReadOnly);
  if (indexFile.Size() > static_cast<std::int64_t>(kHelpIndexMaxBytes)) {
    d.Warning(kHelpIndexFileName, 0, {},
              "is " + std::to_string(indexFile.Size()) + " bytes; only its first " +
                  std::to_string(kHelpIndexMaxRecords) +
                  " records, one for each topic number, are read");
  } else if (index->size() % kHelpIndexRecordBytes != 0) {
    // Reached only when the whole file was read. A file of 20 bytes holds 3 records and 2 bytes
    // over, and is reported.
    d.ErrorAt(kHelpIndexFileName, {},
              "is " + std::to_string(index->size()) + " bytes, not whole 6-byte records");
  }
  // Only the first record of a topic number from 1 up is ever shown; the others are told
  // once a topic number (a file grown with zeros holds thousands of topic 0) and not read.
  std::set<int> topics, repeated;
  std::map<int, std::pair<std::string, int>> neverShown;  // topic -> first record, count
  int r = 0;
  for (const HelpIndexRecord& entry : ReadHelpIndex(*index)) {
    const std::string where =
        "6-byte record " + std::to_string(++r) + " (topic " + std::to_string(entry.topic) + ")";
    if (!IsShownHelpTopic(entry.topic)) {
      // try_emplace leaves an existing entry alone, so the position of the first record is kept.
      // The count starts at 0 because the next line also counts that first record.
      auto [at, first] = neverShown.try_emplace(entry.topic, where, 0);
      ++at->second.second;
      continue;
    }
    // The insert fails when the number was seen before; the second set then limits the warning to
    // one, however often the topic comes back.
    if (!topics.insert(entry.topic).second) {
      if (repeated.insert(entry.topic).second)
        d.Warning(kHelpIndexFileName, 0, where, "repeats a topic; the first one is shown");
      continue;
    }
    // The negative case is tested first because the cast would turn it into a huge number. An
    // offset equal to the text's size is outside as well, as no byte stands there.
    if (entry.offset < 0 || static_cast<std::size_t>(entry.offset) >= text->size()) {
      d.ErrorAt(kHelpIndexFileName, where,
                "offset " + std::to_string(entry.offset) + " is outside GSG.TXT");
      continue;
    }
    StoredTopic topic = ReadStoredTopic(*text, entry.offset);
    if (!topic.ended)
      d.ErrorAt(kHelpTextFileName, where, "no \"|\" line ends the topic within 85 lines");
    // Measuring starts with the topic's third line; the first two are not held to the window's
    // width. The number in the message counts from 1 and includes them.
    for (std::size_t i = 2; i < topic.lines.size(); ++i) {
      if (topic.lines[i].size() > kHelpLineWidth) {
        d.ErrorAt(kHelpTextFileName, where,
                  "line " + std::to_string(i + 1) + " is " + std::to_string(topic.lines[i].size()) +
                      " characters; at most 69 fit the help window");
      }
    }
  }
  // Told after the loop, because only then is the count of each number final.
  for (const auto& [topic, first] : neverShown) {
    d.Warning(kHelpIndexFileName, 0, first.first,
              "topic numbers are 1..32767; the program never shows it (" +
                  std::to_string(first.second) + (first.second == 1 ? " record)" : " records)"));
  }
  // A topic with a bad offset is already in topics, since it was inserted before the offset was
  // tested, so it is not also called missing.
  for (const int number : topic::kShown) {
    if (!topics.count(number))
      d.Warning(kHelpIndexFileName, 0, {}, "no topic " + std::to_string(number));
  }
}

// Only a file shorter than the screen image is wrong; extra bytes at the end are accepted.
void CheckOpening(const std::filesystem::path& directory, Diagnostics& d) {
  RecordFile file;
  if (!file.Open(directory / kOpeningScreenFileName, RecordFile::Mode::ReadOnly)) {
    d.Error(kOpeningScreenFileName, 0, 0, CannotBeRead(directory));
  } else if (file.Size() < static_cast<std::int64_t>(kOpeningImageLength)) {
    d.ErrorAt(kOpeningScreenFileName, {},
              "is " + std::to_string(file.Size()) + " bytes; the screen image needs " +
                  std::to_string(kOpeningImageLength));
  }
}

}  // namespace

void CheckDataFiles(const std::filesystem::path& directory, Diagnostics& diagnostics) {
  const SeasonFound found = FindSeason(directory);
  // These two outcomes give no single season to check against, so nothing else is tried. After any
  // other outcome the checks go on, and each reports the files it cannot read.
  if (found.outcome == SeasonFound::Outcome::TwoSeasons ||
      found.outcome == SeasonFound::Outcome::BadFacts) {
    // Bad facts are reported against the facts file itself, two seasons against the folder.
    if (found.outcome == SeasonFound::Outcome::BadFacts) {
      diagnostics.ErrorAt(kSeasonFactsFileName, {}, found.problem);
    } else {
      diagnostics.Error(directory.string(), 0, 0, found.message);
    }
    return;
  }
  const SeasonFacts& facts = found.facts;
  // Comes before CheckScheduleExtras, which returns silently when the same file cannot be opened
  // because this call has reported it.
  SeasonChecker(directory, facts, Season::CurrentSeason, diagnostics).Run();
  CheckScheduleExtras(directory, facts, diagnostics);
  SeasonChecker(directory, facts, Season::PreviousSeason, diagnostics).Run();
  CheckTeams(directory, facts, diagnostics);
  CheckHelp(directory, diagnostics);
  CheckOpening(directory, diagnostics);
  // TOTALS.CSV names its games by the teams' names; it is held against a season that is
  // otherwise sound, so that damage elsewhere is not told again once for each of its lines.
  if (!diagnostics.HasErrors()) ReadDataFiles(directory, diagnostics);
}

}  // namespace gs::datatool
