// A small file replaced whole or not at all: the new contents go into a file of their own
// beside it, which then takes its name, so that a full disk or a crash part-way leaves the
// old file as it was.
#pragma once

#include <filesystem>
#include <string_view>

namespace gs {

// False, with the old file (if any) untouched and nothing left behind, when the file
// cannot be written: a read-only file, a folder that cannot be written, a write that
// fails.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace gs
