/*
 * Shows a report in a window with a fixed heading and nine scrolling entry rows. ViewReport
 * repaints the rows, reads a key and passes extended keys to MoveViewerBar, which computes the
 * next bar position without touching the screen. The bar's row and offset together select the
 * report line, and Enter hands that line to the callback.
 */
#include "commands/ReportViewer.h"

#include <ostream>

#include "console/Keys.h"

namespace gs {
namespace {

constexpr int kTop = 9, kLeft = 3, kBottom = 24, kRight = 77;
constexpr int kFirstRow = 15, kLastRow = 23, kEntryRows = kLastRow - kFirstRow + 1;
constexpr int kTextColumn = 5, kBarLeft = 4, kBarRight = 76;
constexpr std::size_t kSkipped = 5, kShown = 71;  // a line is shown from its 6th character

// The visible part of a line.
std::string ShownPart(const std::string& line) {
  // The length test keeps substr from throwing on a line shorter than the skipped part.
  return line.size() > kSkipped ? line.substr(kSkipped, kShown) : std::string();
}

// The order counts: the text is printed in the frame colour, so the highlight has to be painted
// last.
void PaintRows(ScreenState& screen, const WeeklyReportLines& report, const ViewerBar& bar,
               int previousRow) {
  Console& con = screen.con;
  con.PaintRegion(previousRow, kBarLeft, previousRow, kBarRight, screen.scheme.FrameAttr);
  for (int r = kFirstRow; r <= kLastRow; ++r) {
    con.Locate(r, kTextColumn);
    con.PrintDirect(ShownPart(report.Line(r - 9 + bar.offset)), screen.scheme.FrameAttr);
  }
  con.PaintRegion(bar.row, kBarLeft, bar.row, kBarRight, screen.scheme.HighlightAttr);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ViewerBar& bar) {
  return out << "{row " << bar.row << ", offset " << bar.offset << "}";
}

ViewerBar MoveViewerBar(ViewerBar bar, int code, int entries) {
  const int e = entries;
  // The row of the last entry when every entry fits on the rows.
  const int lastEntryRow = e + kFirstRow - 1;
  switch (code) {
    case Key::Home:
      return {kFirstRow, 0};
    case Key::End:
      return e > kEntryRows ? ViewerBar{kLastRow, e - kEntryRows} : ViewerBar{lastEntryRow, 0};
    case Key::PgUp:
      return bar.offset > kEntryRows - 1 ? ViewerBar{bar.row, bar.offset - kEntryRows}
                                         : ViewerBar{kFirstRow, 0};
    case Key::PgDn:
      // A whole page is scrolled only while it stops short of the last one: with 30 entries offset
      // 11 goes to 20, but 12 goes to the end, offset 21.
      if (bar.offset < e - 2 * kEntryRows) return {bar.row, bar.offset + kEntryRows};
      return e >= kEntryRows ? ViewerBar{kLastRow, e - kEntryRows} : ViewerBar{lastEntryRow, 0};
    case Key::Up:
      // Scrolling is tested before the row changes; in the other order a step from row 16 to 15
      // would also scroll.
      if (bar.row == kFirstRow && bar.offset > 0) --bar.offset;
      if (bar.row > kFirstRow) --bar.row;
      return bar;
    case Key::Down:
      if (bar.row < lastEntryRow) {
        // Tested before the row moves for the same reason: arriving on row 23 must not scroll as
        // well.
        if (bar.row == kLastRow && bar.offset + kEntryRows < e) ++bar.offset;
        if (bar.row < kLastRow) ++bar.row;
      }
      return bar;
    default:
      return bar;
  }
}

void ViewReport(ScreenState& screen, WeeklyReportLines& report,
                const std::function<void(int line)>& onEnter) {
  Console& con = screen.con;
  screen.windows.OpenWindow(kTop, kLeft, kBottom, kRight);
  for (int k = 1; k <= kReportHeadingLines; ++k) {
    con.Locate(k + 9, kTextColumn, 0);
    con.PrintDirect(ShownPart(report.Line(k)), screen.scheme.FrameAttr);
  }
  ViewerBar bar;
  // No bar is painted yet, so the first repaint restores the row just above the entries.
  int previousRow = kFirstRow - 1;
  for (;;) {
    PaintRows(screen, report, bar, previousRow);
    const std::string key = screen.windows.ReadKeyOrRightButton();
    // Kept before the bar moves, so that the next repaint can clear the old highlight.
    previousRow = bar.row;
    if (key.size() == 2 && key[0] == '\0') {
      // Without the cast, codes above 127 could turn negative where char is signed.
      bar = MoveViewerBar(bar, static_cast<unsigned char>(key[1]), report.Entries());
    } else if (key == kEscKey) {
      screen.windows.CloseWindow(kTop, kLeft, kBottom, kRight);
      return;
    } else if (key == kEnterKey && onEnter) {
      onEnter(bar.Line());
    }
  }
}

}  // namespace gs
