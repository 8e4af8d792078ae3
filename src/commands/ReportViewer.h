// The scrolling viewer of a weekly report: nine entry rows under the heading, a bar moved
// by the cursor keys, and Enter handed back to the report for the line under the bar.
#pragma once

#include <functional>
#include <iosfwd>

#include "console/ScreenState.h"
#include "reports/WeeklyReport.h"

namespace gs {

// The bar's screen row (15..23, or 14, the heading's underline, when there is no entry)
// and the number of entry lines scrolled off above.
struct ViewerBar {
  int row = 15;
  int offset = 0;

  // The report line under the bar.
  int Line() const { return row + offset - 9; }
  friend bool operator==(const ViewerBar&, const ViewerBar&) = default;
};

std::ostream& operator<<(std::ostream& out, const ViewerBar& bar);

// Where the bar goes for an extended key code (Home, End, PgUp, PgDn, Up, Down) over a
// report of entries lines; other codes leave it.
ViewerBar MoveViewerBar(ViewerBar bar, int code, int entries);

// Shows the report until Esc or the right mouse button. Enter calls onEnter, when given,
// with the report line under the bar; the rows are painted again afterwards.
void ViewReport(ScreenState& screen, WeeklyReportLines& report,
                const std::function<void(int line)>& onEnter);

}  // namespace gs
