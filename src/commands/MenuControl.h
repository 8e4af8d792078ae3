// What a command may change of the main menu, which the program that owns the menu
// implements: whether "Missing Data..." can be chosen, and the check marks of "Last Year's
// Stats" and "Delete Import File". The menu's item texts are there to be quoted.
#pragma once

#include "console/MenuTables.h"

namespace gs {

class MenuControl {
 public:
  virtual ~MenuControl() = default;
  virtual void SetMissingDataAvailable(bool available) = 0;
  virtual void SetLastYearStatsMark(bool on) = 0;
  virtual void SetDeleteImportFileMark(bool on) = 0;
  virtual const MenuTextTable& ItemTexts() const = 0;
};

}  // namespace gs
