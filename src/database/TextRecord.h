// Blank-padded text fields of the fixed-record data files.
#pragma once

#include <cstdint>
#include <string>

#include "core/RecordFile.h"

namespace gs {

// Record r of the given length as text; the part past the end of a short file (or all of
// it when the file is not open) reads as blanks rather than zero bytes.
std::string ReadTextRecord(const RecordFile& file, std::int64_t record, std::size_t length);

}  // namespace gs
