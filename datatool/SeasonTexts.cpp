/*
 * Builds the opening and help texts of a season by replacing the 1996 phrases in the sample's own
 * texts. The opening keeps its layout, because each replacement fills as many cells as what it
 * replaces. A phrase that the sample does not contain is passed over in silence, so the search
 * strings have to match its wording exactly.
 */
#include "datatool/SeasonTexts.h"

#include <utility>
#include <vector>

#include "datatool/SampleTexts.h"

namespace gs::datatool {

namespace {

constexpr std::string_view kSampleNote =
    " Sample season 1996 · results and statistics are simulated";

// Every occurrence of from in text replaced by to.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that itself contains from is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The number of screen cells of a UTF-8 text: bytes that start a character.
std::size_t Cells(std::string_view text) {
  // Continuation bytes have the top bits 10: "·" is the two bytes C2 B7 and counts as one cell.
  std::size_t cells = 0;
  for (const char c : text) cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return cells;
}

}  // namespace

std::string SimulatedSeasonNote(int year) {
  std::string note(kSampleNote);
  ReplaceAll(note, "1996", std::to_string(year));
  return note;
}

std::string OpeningSourceOf(int year, std::string_view note) {
  std::string text(SampleOpeningSource());
  // Cutting byte by byte leaves no half character: dropping a continuation byte does not lower the
  // count, so the loop goes on until the leading byte is gone too.
  std::string own(note);
  while (Cells(own) > Cells(kSampleNote)) own.pop_back();
  own.append(Cells(kSampleNote) - Cells(own), ' ');
  if (const std::size_t at = text.find(kSampleNote); at != std::string::npos)
    text.replace(at, kSampleNote.size(), own);
  // The year down the right side of the field: one digit a row, in rows that end so.
  const std::string digits = std::to_string(year);
  std::size_t at = 0;
  // Each search starts below the row just changed, so the digits go in from top to bottom.
  for (std::size_t k = 0; k < 4 && digits.size() == 4; ++k) {
    const std::string old = std::string("░ ") + "1996"[k] + " ░░║\n";
    at = text.find(old, at);
    if (at == std::string::npos) break;
    text[at + std::string("░ ").size()] = digits[k];
    at += old.size();
  }
  return text;
}

std::string HelpSourceOf(const SeasonFacts& facts) {
  // The season's year comes before the previous one: for 1997, the "1996 Schedules" made by the
  // second pair must not be met by the first.
  const std::vector<std::pair<std::string_view, std::string>> texts = {
      {"\"1996 Schedules\"", "\"" + std::to_string(facts.year) + " Schedules\""},
      {"\"1995 Schedules\"", "\"" + std::to_string(facts.PreviousYear()) + " Schedules\""},
      {"\n80 tracked teams,", "\n" + std::to_string(facts.trackedTeams) + " tracked teams,"},
      {"weeks 1 to 15 ", "weeks " + std::to_string(facts.WeekLabel(1)) + " to " +
                             std::to_string(facts.WeekLabel(facts.weeks)) + " "},
      {"the 17 bowl games", "the " + std::to_string(facts.postseasonGames) + " bowl games"},
  };
  std::string text(SampleHelpSource());
  for (const auto& [from, to] : texts) ReplaceAll(text, from, to);
  return text;
}

}  // namespace gs::datatool
