// The help topics and the opening screen that ship with the sample season (data/help.txt
// and data/opening.txt, built into the tool), for `sample` to write beside its tables.
#pragma once

#include <string_view>

namespace gs::datatool {

std::string_view SampleHelpSource();
std::string_view SampleOpeningSource();

}  // namespace gs::datatool
