#include "commands/ReportPrinting.h"

#include "console/Keys.h"
#include "console/Printer.h"
#include "core/HelpTopics.h"

namespace gs {
namespace {

constexpr int kReportPrinter = 1;
constexpr int kBlink = 128;
const std::string kLineEnd = "\r\n";
const std::string kFormFeed = "\f";

// Sends one line's text until the printer takes it. false when the user gave up.
bool SendUntilAccepted(ScreenState& screen, const std::string& text) {
  Console& con = screen.con;
  for (;;) {
    int status = 0;
    PrinterSend(con, kReportPrinter, text, status);
    if (status == -1) return true;
    con.Tone(750, 2);
    con.Tone(480, 2);
    con.PrintDirect("Printer Is Not Ready...        ", screen.scheme.TextAttr + kBlink);
    screen.HelpTopic = topic::kPrinterNotReady;
    if (screen.windows.ReadKeyOrRightButton() == kEscKey) {
      con.PrinterAbandon();
      return false;
    }
  }
}

}  // namespace

bool PrintLines(ScreenState& screen, const std::vector<std::string>& lines, int count,
                int reportsPerPage) {
  const int savedTimeout = GetPrinterTimeout(screen.printer);
  // A printer that is off or out of paper is reported at once.
  SetPrinterTimeout(screen.printer, 1);
  for (int m = 1; m <= count; ++m) {
    std::string text = m < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(m)] : "";
    text += kLineEnd;
    if (m == 3) text = kLineEnd + text;
    const bool endsPage = m == count && screen.FormPrintCounter + 1 == reportsPerPage;
    if (endsPage) text += kFormFeed;
    if (!SendUntilAccepted(screen, text)) {
      SetPrinterTimeout(screen.printer, savedTimeout);
      return false;
    }
    // The page count restarts only once its form feed has gone out.
    if (endsPage) screen.FormPrintCounter = -1;
  }
  SetPrinterTimeout(screen.printer, savedTimeout);
  ++screen.FormPrintCounter;
  screen.con.PrintDirect("Report Printed ...  Press Any Key To Continue", screen.scheme.TextAttr);
  screen.windows.WaitKey();
  return true;
}

}  // namespace gs
