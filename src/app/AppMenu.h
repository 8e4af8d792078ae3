// The main menu's two tables, which the main loop draws from and the commands change
// through MenuControl: the item texts with their check marks, and which items cannot be
// chosen.
#pragma once

#include "app/MenuDefinition.h"
#include "commands/MenuControl.h"

namespace gs {

class AppMenu final : public MenuControl {
 public:
  void SetMissingDataAvailable(bool available) override {
    disabled[kMissingDataItem.row][kMissingDataItem.column] = available ? 0 : -1;
  }
  void SetLastYearStatsMark(bool on) override { SetCheckMark(text, kLastYearStatsItem, on); }
  void SetDeleteImportFileMark(bool on) override { SetCheckMark(text, kDeleteImportFileItem, on); }
  const MenuTextTable& ItemTexts() const override { return text; }

  MenuTextTable text{};
  MenuFlagTable disabled{};
};

}  // namespace gs
