/*
 * Asks for bets one after another and appends each confirmed one to the bets file. Every round
 * goes through the "Bet?" question, AskChoice, AskAmount and a last confirmation, and Esc in
 * either helper returns to the question. The total and the stored window lines change only after
 * the record is written, so a refused or failed bet can be wiped by printing the old line again.
 */
#include "commands/BetPlacement.h"

#include "commands/KeyPrompt.h"
#include "console/Keys.h"
#include "console/Windows.h"
#include "core/NumberText.h"
#include "core/SeasonFiles.h"

namespace gs {

namespace {

// Only lengthens: a text already wider than width comes back uncut.
std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

struct Choice {
  BetChoice choice;
  std::string description;
};

// The kind of bet and the team; none when Esc went back to the "Bet?" question.
std::optional<Choice> AskChoice(ScreenState& screen, const BetTexts& texts, int betLimit) {
  // These defaults serve a game without a line, where the type question is skipped and just a side
  // bet is possible.
  bool side = true;
  BetChoice total = BetChoice::Under;
  // The higher limit is given only when a line was entered, so it also tells whether under and
  // over can be offered.
  if (betLimit == BetLimit(true)) {
    const std::string key = KeyPrompt(screen, "Enter Bet Type:  1=Team  2=Under  3=Over", " 123");
    if (key == kEscKey) return std::nullopt;
    side = key == "1";
    total = key == "2" ? BetChoice::Under : BetChoice::Over;
  }
  if (!side) return Choice{total, TotalBetDescription(total, texts.lineText)};
  const std::string key = KeyPrompt(
      screen, "Select Your Team:  1=" + texts.homeName + "  2=" + texts.visitorName, " 12");
  if (key == kEscKey) return std::nullopt;
  if (key == "1") return Choice{BetChoice::HomeTeam, texts.homeSpread};
  return Choice{BetChoice::Visitor, texts.visitorSpread};
}

// The amount, asked until it is at most the limit; none for Esc.
std::optional<int> AskAmount(ScreenState& screen, const std::string& description) {
  // The blanks shrink as the description grows, which keeps the prompt 66 cells wide and covers
  // older text. With 10 letters, 32 blanks follow and the field is at column 42.
  const int length = static_cast<int>(description.size());
  for (;;) {
    PrintText(screen, kPromptRow, kPromptColumn,
              "Enter Amount Bet On " + description + ":  $" + Blanks(42 - length));
    screen.con.Locate(kPromptRow, 32 + length);
    float value = 0;
    int status = 1;
    screen.windows.NumberField(value, 5, status);
    if (status == FieldCancelled) return std::nullopt;
    const int amount = status == FieldEmpty ? 0 : static_cast<int>(value);
    if (IsAllowedAmount(amount)) return amount;
  }
}

}  // namespace

void BetPlacement(ScreenState& screen, AnalysisLines& lines, BetsFile& bets, const BetGame& game,
                  const BetTexts& texts, int betLimit, std::int32_t& weekTotal) {
  // Number of the bet being taken. It rises only after a successful write, so a cancelled or
  // failed bet is asked for again under the same number.
  int b = 1;
  while (b < betLimit) {
    const std::string word = b == 1 ? "Place A" : "Another";
    if (KeyPrompt(screen, word + " Bet?  (Y/N)" + Blanks(34), " YN") != "Y") return;
    const std::optional<Choice> choice = AskChoice(screen, texts, betLimit);
    if (!choice) continue;
    const std::optional<int> amount = AskAmount(screen, choice->description);
    if (!amount) continue;

    const std::string betText =
        "$" + NumberText(static_cast<float>(*amount)) + "   " + choice->description;
    const int row = b + 9;
    PrintText(screen, row, 19, PaddedTo(betText, 31));
    const std::size_t line = static_cast<std::size_t>(b + 5);
    const std::string answer = KeyPrompt(screen, "Information Correct?  (Y/N)" + Blanks(26), " YN");
    // Append runs only after Y, and its result 0 means that no record was added.
    const bool placed = answer == "Y" && bets.Append(MakeBet(game, choice->choice, *amount)) != 0;
    if (answer == "Y" && !placed) ReportFailedWrite(screen, bets.FileName(), bets.Replaced());
    if (!placed) {
      PrintText(screen, row, kLinesColumn, lines[line]);  // wipes the bet text
      continue;
    }
    weekTotal += *amount;
    lines[5] = lines[5].substr(0, 49) + NumberText(static_cast<float>(weekTotal));
    PrintText(screen, 9, kLinesColumn, lines[5]);
    // The first 11 characters hold the row's label, or blanks for the second bet. The screen
    // already shows the new text.
    lines[line] = lines[line].substr(0, 11) + betText;
    ++b;
  }
}

}  // namespace gs
