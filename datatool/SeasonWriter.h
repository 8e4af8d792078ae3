// The season lock of a data tool command that writes into a season folder: taken before it
// reads what it will change, held until it returns. A folder held by another writer (the
// program, or another command) stops the command with one line that names the holder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/Diagnostics.h"
#include "core/SeasonLock.h"

namespace gs::datatool {

// Takes the lock of folder for "gridsage-data <command>"; none, with the refusal an error in
// diagnostics, when it cannot be had. A folder that does not exist has no lock to take: the
// command then says in its own words that it finds no season there.
std::optional<SeasonLock> LockSeasonFolder(const std::filesystem::path& folder,
                                           std::string_view command, Diagnostics& diagnostics);

}  // namespace gs::datatool
