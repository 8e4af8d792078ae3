/*
 * Edits eight words of one game record in place, through a table that ties each screen row to a
 * field. FillRows goes down the rows once; Confirm then asks for approval and calls Correct for
 * one row at a time. Both phases read numbers through TakeValue, so an empty field or Esc keeps
 * the old word, but only FillRows treats Esc as giving up the form.
 */
#include "commands/EntryForm.h"

#include <string>

#include "core/NumberText.h"

namespace gs {

namespace {

struct FormRow {
  const char* label;  // at column 10
  std::int16_t GameRecord::*word;
};

// Own figures sit in the home block positions, the opponent's in the visitor block ones.
constexpr FormRow kFormRows[] = {
    {"Yards Rushing Offense [", &GameRecord::homeRushing},
    {"Yards Passing Offense [", &GameRecord::homePassing},
    {"Yards Rushing Defense [", &GameRecord::visitorRushing},
    {"Yards Passing Defense [", &GameRecord::visitorPassing},
    {"Points Scored For     [", &GameRecord::homePoints},
    {"Points Scored Against [", &GameRecord::visitorPoints},
    {"Turnovers - Giveaways [", &GameRecord::homeTurnovers},
    {"Turnovers - Takeaways [", &GameRecord::visitorTurnovers},
};

constexpr int kLabelColumn = 10, kFieldColumn = 41, kFieldWidth = 3, kFieldEnd = 43;
constexpr int kLeftArrowColumn = 40, kRightArrowColumn = 44;
constexpr int kPromptRow = 18, kPromptColumn = 31;
constexpr char kLeftArrow = 16, kRightArrow = 17;

std::string WithoutLeadingBlank(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

// The length test comes first: it keeps key[0] from being read on an empty key and rejects longer
// key strings.
bool IsAnswer(const std::string& key, char upper) {
  return key.size() == 1 && (key[0] == upper || key[0] == upper - 'A' + 'a');
}

}  // namespace

// The row must be 10 to 17; row 10 is table entry 0. Returning a reference lets TakeValue write
// straight into the game.
std::int16_t& EntryForm::Word(int row) {
  return game_.*kFormRows[static_cast<std::size_t>(row - kFirstFormRow)].word;
}

// Right-aligned to end in column 43: a two-character text starts at 43 + 1 - 2 = 42.
void EntryForm::ShowKeptValue(int row) {
  const std::string text = NumberText(static_cast<float>(Word(row)));
  con().Locate(row, kFieldEnd + 1 - static_cast<int>(text.size()));
  con().PrintDirect(text, scheme().FrameAttr);
}

int EntryForm::TakeValue(int row) {
  float value = 0.0f;
  int status = 0;  // whole numbers, a leading minus allowed
  windows_.NumberField(value, kFieldWidth, status);
  if (status == FieldEmpty || status == FieldCancelled) ShowKeptValue(row);
  else Word(row) = static_cast<std::int16_t>(value);
  return status;
}

// Values typed before Esc are already in the game record, so the caller must not save it after
// false.
bool EntryForm::FillRows() {
  for (int row = kFirstFormRow; row <= kLastFormRow; ++row) {
    con().Locate(row, kLabelColumn);
    // The label fills columns 10 to 32; with a three-character value the text ends in column 39,
    // just before the left arrow's column.
    con().PrintDirect(std::string(kFormRows[row - kFirstFormRow].label) +
                          WithoutLeadingBlank(NumberText(static_cast<float>(Word(row)))) + "] ? ",
                      scheme().TextAttr);
    con().Locate(row, kFieldColumn, 0);
    if (TakeValue(row) == FieldCancelled) return false;
  }
  return true;
}

// For example, text attribute 31 has background 1, so hiding draws with 17, colour 1 on colour 1.
void EntryForm::Arrows(int row, bool shown) {
  // Hidden arrows are drawn again in an attribute whose foreground is its background.
  const int attr = shown ? scheme().TextAttr : (scheme().TextAttr / 16) * 17;
  con().Locate(row, kLeftArrowColumn);
  con().PrintDirect(std::string(1, kLeftArrow), attr);
  con().Locate(row, kRightArrowColumn);
  con().PrintDirect(std::string(1, kRightArrow), attr);
}

void EntryForm::Correct() {
  con().Locate(kPromptRow, kPromptColumn);
  con().PrintDirect("Make Corrections...", scheme().TextAttr);
  int row = kFirstFormRow;
  Arrows(row, true);
  for (;;) {
    const std::string key = windows_.ReadKey();
    const bool up = IsExtended(key, Key::Up), down = IsExtended(key, Key::Down);
    if (up || down) {
      Arrows(row, false);
      const int rows = kLastFormRow - kFirstFormRow + 1;
      // Wraps at both ends: up from row 10 gives (0 + 7) % 8 = 7, which is row 17. Adding 7
      // instead of subtracting 1 keeps the remainder from going negative.
      row = kFirstFormRow + (row - kFirstFormRow + (up ? rows - 1 : 1)) % rows;
      Arrows(row, true);
    } else if (key == kEnterKey) {
      con().Locate(row, kLeftArrowColumn);
      // Five characters over columns 40 to 44: the blanks clear the old number between the arrows.
      con().PrintDirect(std::string(1, kLeftArrow) + "   " + kRightArrow, scheme().TextAttr);
      con().Locate(row, kFieldColumn);
      TakeValue(row);
      Arrows(row, false);
      return;
    } else if (key == kEscKey) {
      Arrows(row, false);
      return;
    }
  }
}

void EntryForm::Confirm() {
  for (;;) {
    con().Locate(kPromptRow, kPromptColumn);
    // This prompt and "Make Corrections..." are both 19 characters long, so each covers the other
    // completely.
    con().PrintDirect("Data Correct? (Y/N)", scheme().TextAttr);
    std::string key;
    do key = windows_.ReadKey();
    while (!IsAnswer(key, 'Y') && !IsAnswer(key, 'N'));
    con().Locate(kPromptRow, kPromptColumn);
    if (IsAnswer(key, 'Y')) return;
    Correct();
    // A key typed straight after a correction confirms the data.
    if (!con().InKeyNoWait().empty()) return;
  }
}

}  // namespace gs
