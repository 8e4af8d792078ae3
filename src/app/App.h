// The running program: the shared state, the help index, CONFIG.DAT held open for the
// whole run, and the hot keys that lead to help and to the exit sequence.
#pragma once

#include <array>
#include <string>

#include "console/MenuTables.h"
#include "core/RecordFile.h"
#include "database/Session.h"
#include "tools/HelpIndex.h"

namespace gs {

class App : public HotKeys {
 public:
  explicit App(Console& con);
  ~App() override;

  Session& session() { return s_; }
  Console& con() { return s_.con; }
  const HelpIndex& helpIndex() const { return helpIndex_; }
  // The main menu's tables, built when the main loop starts; commands that change an
  // item's check mark or availability change them here.
  MenuTextTable& menuText() { return menuText_; }
  MenuFlagTable& menuDisabled() { return menuDisabled_; }

  // Start-up, then the main loop; returns the program's exit status.
  int Run(const std::string& commandLine);

  // Start-up alone: false when the error box was shown and the program must end.
  bool Startup(const std::string& commandLine);

  void ShowHelp() override;
  [[noreturn]] void ExitProgram() override;

 private:
  void LoadSharedTables();
  void ApplySettingsFile();
  void PaintOpeningScreen();

  Session s_;
  HelpIndex helpIndex_;
  RecordFile config_;
  MenuTextTable menuText_{};
  MenuFlagTable menuDisabled_{};
};

// Sets the seven attribute slots, in the order bar, frame, text, disabled, highlight,
// alert, desktop.
void FillColorSlots(ColorScheme& scheme, const std::array<int, 7>& slots);
// Copies the row of the named scheme that SchemeNumber selects into the slots; a number
// outside 1..7 leaves them alone.
void SetColorScheme(ColorScheme& scheme, int schemeNumber);
// The name of a colour scheme, as the Screen Colors list shows it.
const char* ColorSchemeName(int schemeNumber);

}  // namespace gs
