// The help viewer: a topic of GSG.TXT shown twelve lines a page in a framed box.
#pragma once

#include <string>
#include <vector>

#include "console/ColorScheme.h"
#include "console/Console.h"
#include "tools/HelpIndex.h"

namespace gs {

// The lines of a topic as the viewer holds them: lines[1..85] (index 0 unused, missing
// lines empty) and m, the number of the "|" line that ends the topic, or 86.
struct HelpTopicText {
  std::vector<std::string> lines = std::vector<std::string>(87);
  int m = 86;
  bool fileMissing = false;
};

HelpTopicText ReadHelpTopic(Files& files, const HelpIndex& index, int topic);

// Shows the topic and returns when the user leaves, with the screen and the cursor as
// they were.
void ShowHelp(Console& con, Files& files, const ColorScheme& scheme, const HelpIndex& index,
              int topic);

}  // namespace gs
