// The form of data entry: eight rows, each bound to one word of the game held in the
// team's own view (the home block positions hold the team's own figures, the visitor block
// positions its opponent's), filled row by row, then confirmed or corrected.
#pragma once

#include <cstdint>

#include "console/Console.h"
#include "console/Windows.h"
#include "database/GameRecord.h"

namespace gs {

inline constexpr int kFirstFormRow = 10, kLastFormRow = 17;

class EntryForm {
 public:
  // game: the edited game in the team's own view; its words change as the user types.
  EntryForm(Windows& windows, GameRecord& game) : windows_(windows), game_(game) {}

  // The first pass: each row's label and value, then a number field. false when Esc
  // abandoned the form.
  bool FillRows();
  // "Data Correct? (Y/N)" and the corrections, until the data is confirmed.
  void Confirm();

 private:
  std::int16_t& Word(int row);
  void ShowKeptValue(int row);
  // Reads a number at the cursor into the row's word; left empty or with Esc the word keeps
  // its value, shown again. The field's status.
  int TakeValue(int row);
  void Arrows(int row, bool shown);
  // One round of corrections, left by an edit, Enter or Esc.
  void Correct();
  Console& con() { return windows_.con(); }
  const ColorScheme& scheme() { return windows_.scheme(); }

  Windows& windows_;
  GameRecord& game_;
};

}  // namespace gs
