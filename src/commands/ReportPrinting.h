// Printing a report's lines, with the "Printer Is Not Ready..." message and its retry.
#pragma once

#include <string>
#include <vector>

#include "console/ScreenState.h"

namespace gs {

// Prints lines 1 to count of lines (element m is line m; element 0 is not printed), each
// ended by CR LF, with one blank line before line 3. When the report completes a page of
// reportsPerPage reports (every caller passes 1), a form feed follows the last line. A
// printer that refuses a line gets the blinking message at the cursor; a key sends the
// line again, Esc or the right mouse button abandons the printout. A finished printout
// says "Report Printed ...  Press Any Key To Continue" at the cursor and waits for a key.
// The caller has placed the cursor. true when every line went out.
bool PrintLines(ScreenState& screen, const std::vector<std::string>& lines, int count,
                int reportsPerPage);

}  // namespace gs
