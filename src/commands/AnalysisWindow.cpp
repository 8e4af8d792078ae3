/*
 * Takes one game through entry, rating and betting in a window that is opened and closed within a
 * single call. Run drives it: Open draws the frame and reads the week's bet total, Enter and
 * Confirmed repeat until the user answers Y, and Rate then does the analysis and the file writes.
 * No write is made before Rate, so Esc in a number field can simply leave. The steps share lines_,
 * the texts of the window's rows, and the open bets file, both of which Rate hands to
 * BetPlacement.
 */
#include "commands/AnalysisWindow.h"

#include <algorithm>
#include <optional>

#include "analysis/GameAnalysis.h"
#include "analysis/GameTexts.h"
#include "analysis/PickRecording.h"
#include "analysis/Rounding.h"
#include "commands/BetPlacement.h"
#include "commands/KeyPrompt.h"
#include "commands/ReadOnlyNotice.h"
#include "console/Windows.h"
#include "core/DateCodes.h"
#include "core/HelpTopics.h"
#include "core/NumberText.h"
#include "core/SeasonFiles.h"
#include "core/TextPieces.h"
#include "imports/TypedTotal.h"

namespace gs {

namespace {

// Table line k is kept in lines_[9 + k] and printed on row 13 + k, so it follows the same
// index-plus-4 rule as the entry lines.
constexpr int kTableRow = 13, kTableColumn = 11;

// What the user typed for the game.
struct Entries {
  float spread = 0;
  // An empty field also leaves spread at 0, so only this flag tells it from a typed 0.
  bool spreadEmpty = false;
  float line = 0;
  bool lineEmpty = false;
  std::string lineText;
  // One above the number of bets allowed: 3 permits two bets, 2 permits one.
  int betLimit = 3;
  int vig = 0;  // tenths of a percent
};

class AnalysisWindow {
 public:
  AnalysisWindow(PicksSession& s, WeekGame& game)
      : s_(s),
        screen_(s.screen),
        game_(game),
        homeName_(Capitals(TrimmedRight(TeamNameOf(s.season.teams, game.home)))),
        visitorStored_(TeamNameOf(s.season.teams, game.visitor)) {}

  bool Run() {
    Open();
    std::optional<Entries> entries;
    // An answer other than Y starts all the entries over; Esc in a field gives no entries and ends
    // the loop before Confirmed asks anything.
    do entries = Enter();
    while (entries && !Confirmed());
    if (!entries) {
      Close();
      return false;
    }
    Rate(*entries);
    Close();
    // Cutting back to the title first drops the spread text of an earlier analysis, so a second
    // run replaces it instead of adding another.
    game_.text = game_.text.substr(0, kGameTitleLength) + EnteredSpreadListText(entries->spread);
    return true;
  }

 private:
  void Open() {
    screen_.windows.OpenWindow(kAnalysisTop, kAnalysisLeft, kAnalysisBottom, kAnalysisRight);
    PrintText(screen_, 5, 24, game_.text);
    // In code page 437 these are a single horizontal line with joints for a double frame at both
    // ends: 1 + 67 + 1 = 69 cells, drawn over the frame's own sides.
    const std::string divider = std::string(1, static_cast<char>(199)) +
                                std::string(67, static_cast<char>(196)) +
                                std::string(1, static_cast<char>(182));
    for (int row : {6, 22}) {
      screen_.con.Locate(row, kAnalysisLeft);
      screen_.con.PrintDirect(divider, screen_.scheme.FrameAttr);
    }
    const bool bowl = s_.Week() == s_.season.facts.BowlWeek();
    const std::string date = bowl ? BowlDisplayName(s_.db, game_.bowl)
                                  : WeekDateText(s_.season.calendar.WeekDate[s_.Week()]);
    // Makes a bowl's name and the blanks behind it 28 cells together, so "Week #" keeps its
    // column: a 12-letter name gives p = -4 and 16 blanks.
    const int p = bowl ? 8 - static_cast<int>(date.size()) : 0;
    // The bets file stays open until Close, because BetPlacement appends to it at the end of Rate.
    bets_.OpenIn(s_.season.workDir, s_.season.facts);
    weekTotal_ = WeekBetTotal(s_.season.facts, bets_.ReadAll(), s_.Week());
    lines_[3] = " Gm Date:  " + date + Blanks(p + 20) +
                "Week #: " + NumberText(static_cast<float>(s_.season.facts.WeekLabel(s_.Week())));
    lines_[4] = "  Spread:" + Blanks(33) + "Vig:                   ";
    // The amount starts at offset 49 (11 + 31 + 7); BetPlacement cuts the line there to renew the
    // total, so these widths must stay in step.
    lines_[5] = "U/O Line:  " + Blanks(31) + "BTW:  $" + NumberText(static_cast<float>(weekTotal_));
    lines_[6] = "  Bet(s):  " + Blanks(34);
    lines_[7] = Blanks(45);
    for (int k = 3; k <= 6; ++k) PrintText(screen_, k + 4, kLinesColumn, lines_[k]);
  }

  void Close() {
    bets_.Close();
    screen_.windows.CloseWindow(kAnalysisTop, kAnalysisLeft, kAnalysisBottom, kAnalysisRight);
  }

  // A number field at a cell; none for Esc, 0 with empty set for an empty field.
  std::optional<float> Field(int column, int width, int mode, bool& empty) {
    screen_.con.Locate(kPromptRow, column);
    float value = 0;
    // status carries the field's mode in and its outcome back.
    int status = mode;
    screen_.windows.NumberField(value, width, status);
    if (status == FieldCancelled) return std::nullopt;
    empty = status == FieldEmpty;
    return empty ? 0.0f : value;
  }

  // The three entries; none when Esc ends the command.
  std::optional<Entries> Enter() {
    screen_.HelpTopic = topic::kSpreadLineVigorish;
    Entries e;
    // Reprinting both lines wipes what a rejected round of entries left on rows 8 and 9.
    PrintText(screen_, 8, kLinesColumn, lines_[4]);
    PrintText(screen_, 9, kLinesColumn, lines_[5]);

    PrintText(screen_, kPromptRow, kPromptColumn, "Enter The Spread For " + homeName_ + ":  ");
    // The field's column moves with the name in the prompt: 7 letters put it in column 38.
    const std::optional<float> spread =
        Field(31 + static_cast<int>(homeName_.size()), 5, -1, e.spreadEmpty);
    if (!spread) return std::nullopt;
    e.spread = *spread;
    homeSpread_ = HomeSpreadText(homeName_, e.spread, e.spreadEmpty);
    PrintText(screen_, 8, 19, homeSpread_);

    PrintText(screen_, kPromptRow, kPromptColumn, "Enter The Under/Over (Totals) Line:       ");
    const std::optional<float> line = Field(44, 4, -1, e.lineEmpty);
    if (!line) return std::nullopt;
    e.line = *line;
    e.lineText = e.lineEmpty ? " No Line" : NumberText(e.line);
    e.betLimit = BetLimit(!e.lineEmpty);
    PrintText(screen_, 9, 18, e.lineText);

    std::string vigText = "%  (Auto Vig)";
    if (s_.season.settings.AutoVig != 0) {
      e.vig = s_.season.settings.Vigorish;
    } else {
      vigText = "%  (Manual Vig)";
      PrintText(screen_, kPromptRow, kPromptColumn, "Enter Vigorish:" + Blanks(29));
      bool vigEmpty = false;
      const std::optional<float> vig = Field(26, 2, 1, vigEmpty);
      if (!vig) return std::nullopt;
      // A typed vigorish is in whole percent: 5 is kept as 50 and shown as 5 again. An empty field
      // gives 0.
      e.vig = static_cast<int>(*vig) * 10;
    }
    PrintText(screen_, 8, 55, NumberText(static_cast<float>(e.vig / 10)) + vigText);
    return e;
  }

  // N is not the end of the command: whatever is not Y sends Run back to the first entry.
  bool Confirmed() {
    return KeyPrompt(screen_, "Information Correct?  (Y/N)" + Blanks(26), " YN") == "Y";
  }

  // Stores the spread in tenths of a point, 3.5 as 35. Clamping comes before rounding, so a huge
  // entry is already in range when it is turned into a 16-bit word. A failed write is reported and
  // the rating goes on.
  void WriteSpread(float spread) {
    // The field holds at most 100 points either way, which means no line.
    const std::int16_t stored =
        RoundedWord(std::clamp(spread * 10.0, -1.0 * kNoLine, 1.0 * kNoLine));
    bool written = true;
    if (s_.Week() == s_.season.facts.BowlWeek()) {
      GameRecord bowl = s_.db.ReadBowlGame(game_.bowl);
      bowl.spread = stored;
      written = s_.db.WriteBowlGame(game_.bowl, bowl);
    } else {
      // Counts for how many of the two teams the week's game is found, and expects as many writes.
      // With both found, a result of 1 is reported as a failure, since one team's copy would still
      // hold the old spread.
      int copies = 0;
      for (int team : {game_.home, game_.visitor})
        if (s_.db.FindGameOfWeek(Season::CurrentSeason, team, s_.Week())) ++copies;
      written = s_.db.WriteGameSpread(s_.Week(), game_.visitor, game_.home, stored) == copies;
    }
    if (!written)
      ReportFailedWrite(screen_, FileNamesOf(s_.season.facts).schedule,
                        s_.db.Replaced(Season::CurrentSeason));
  }

  // The typed over/under goes where the backtest reads the season's totals. A bowl has no
  // row there, and a line no totals file can hold (none, or below 0.1 or above 199.9
  // points) is not kept.
  void StoreTotal(const Entries& e) {
    // The check is made on the tenths, the same value that is stored.
    const int tenths = TenthsWord(e.line);
    if (e.lineEmpty || s_.Week() == s_.season.facts.BowlWeek() || !IsStorableTotal(tenths)) return;
    if (!StoreTypedTotal(s_.season.workDir, s_.season.facts, s_.Week(), game_.visitor, game_.home,
                         tenths))
      ReportFailedWrite(screen_, kTotalsFile);
  }

  void Rate(const Entries& e) {
    screen_.HelpTopic = topic::kAnalysis;
    // Enter printed the line's text but did not put it into lines_[5]. It goes in here, padded to
    // 42 so that the bet total keeps its place: 10 + 8 for " No Line" leaves 24 blanks.
    lines_[5] = lines_[5].substr(0, 10) + e.lineText;
    lines_[5] = lines_[5] + Blanks(42 - static_cast<int>(lines_[5].size())) + "BTW:  $" +
                NumberText(static_cast<float>(weekTotal_));
    PrintText(screen_, 9, kLinesColumn, lines_[5]);
    const std::string visitorSpread = VisitorSpreadText(visitorStored_, e.spread);

    // Read-only, the game is rated all the same; the spread, the total, the pick and bets
    // are not kept.
    const bool writes = !RefusedAsReadOnly(screen_, s_.season);
    if (writes) {
      WriteSpread(e.spread);
      StoreTotal(e);
    }
    TotalsRules rules{s_.Week(), s_.season.settings.PreviousGamesUsed,
                      s_.season.UseLastYearStats != 0};
    rules.postseasonGame = game_.bowl;
    // The entries are passed directly, so the rating does not depend on the spread having been
    // written. An empty line arrives as 0.
    const GameAnalysis a =
        AnalyseGame(s_.db, s_.season.teamIndex, rules, game_.home, game_.visitor, e.spread, e.line);
    if (writes) RecordThePick(a.side, e.spread);

    // With neither side picked the text stays empty.
    const std::string played = a.side.side == PickSide::Home      ? homeSpread_
                               : a.side.side == PickSide::Visitor ? visitorSpread
                                                                  : std::string();
    const AnalysisTable table =
        AnalysisTableRows(a.rating, visitorStored_, TeamNameOf(s_.season.teams, game_.home), played,
                          a.total, a.totals.neutralSite);
    for (std::size_t k = 0; k < table.size(); ++k) {
      lines_[9 + k] = table[k];
      if (!table[k].empty())
        PrintText(screen_, kTableRow + static_cast<int>(k), kTableColumn, table[k]);
    }

    const BetGame betGame{s_.Week(), game_.home, game_.visitor, e.spread, e.line, e.vig};
    const BetTexts texts{homeName_, visitorStored_, homeSpread_, visitorSpread, e.lineText};
    // Comes last, as the dialog needs the final spread texts and lines_. It raises weekTotal_ by
    // reference.
    if (writes) BetPlacement(screen_, lines_, bets_, betGame, texts, e.betLimit, weekTotal_);
  }

  // The stamp files the pick under the week and the two statistics settings the rating was made
  // with. The picks file is open only for this one record, unlike the bets file.
  void RecordThePick(const SidePlay& play, float spread) {
    PicksFile picks;
    picks.OpenIn(s_.season.workDir, s_.season.facts);
    const PickStamp stamp{s_.Week(), s_.season.UseLastYearStats,
                          s_.season.settings.PreviousGamesUsed};
    const PickRecorded result = RecordPick(picks, stamp, play, game_.home, game_.visitor, spread);
    picks.Close();
    if (result == PickRecorded::Failed)
      ReportFailedWrite(screen_, FileNamesOf(s_.season.facts).picks);
  }

  PicksSession& s_;
  ScreenState& screen_;
  WeekGame& game_;
  // Trimmed because it stands inside prompts and its length places the spread field; the visitor's
  // name is kept as stored.
  const std::string homeName_;
  const std::string visitorStored_;
  // Set anew in each round of Enter, so Rate finds the text of the confirmed one.
  std::string homeSpread_;
  // Entry i belongs to screen row i + 4: 3 to 6 are the entry lines, 7 the second bet, 9 onward
  // the table.
  AnalysisLines lines_;
  BetsFile bets_;
  std::int32_t weekTotal_ = 0;
};

}  // namespace

bool AnalyseChosenGame(PicksSession& session, WeekGame& game) {
  return AnalysisWindow(session, game).Run();
}

}  // namespace gs
