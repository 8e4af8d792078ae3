// The help index as the program loads it at start-up, through the file services; the
// records themselves are read by core/HelpFiles.h.
#pragma once

#include "console/Files.h"
#include "core/HelpFiles.h"

namespace gs {

// Loads GSG.IDX; an unreadable file gives an empty index, and an incomplete last record
// is dropped.
HelpIndex LoadHelpIndex(Files& files);

}  // namespace gs
