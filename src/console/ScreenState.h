// The screen's part of the program state, which every command draws with: the console and
// its windows, the colours, the pick list, whether the display shows colours, the help
// topic that F1 shows, where lists were left, and the printer with its page count.
#pragma once

#include "console/ColorScheme.h"
#include "console/Console.h"
#include "console/PickList.h"
#include "console/Printer.h"
#include "console/Windows.h"
#include "core/HelpTopics.h"

namespace gs {

struct ScreenState {
  explicit ScreenState(Console& console) : con(console) {}
  ScreenState(const ScreenState&) = delete;
  ScreenState& operator=(const ScreenState&) = delete;

  Console& con;
  ColorScheme scheme;
  Windows windows{con, scheme};
  PickList pickList{windows};
  int ColorDisplay = -1;
  int HelpTopic = topic::kUsingGridsage;
  int VigorishModeItem = 0;    // where the Vigorish command's mode list was left
  int TurnoverConference = 0;  // the conference the turnover standings showed last
  PrinterPort printer;
  int FormPrintCounter = 0;  // reports printed since the last form feed
};

}  // namespace gs
