/*
 * Runs PrintLines against a printer that can refuse writes, and checks what reached it, what the
 * message line shows and what state is left behind. The printer's counters and the scripted keys
 * are set before Print, which places the cursor and runs the printout on them. Printed text builds
 * up over the runs of one test, so later expectations include the earlier output.
 */
#include "commands/ReportPrinting.h"
#include "commands/ReportScreenFixture.h"
#include "console/Printer.h"

namespace gs {
namespace {

using test::Row;

constexpr int kText = 48;

struct Printing : test::ReportFixture {
  const std::vector<std::string> lines = {"unused", "title", "subtitle", "", "table", "end"};
  // Element 0 of lines is skipped, so count is also the index of the last line sent: 5 ends at
  // "end", 1 sends the title alone.
  bool Print(int count = 5) {
    con.Locate(14, 18);
    return Run([&] { printed = PrintLines(screen, lines, count, 1); });
  }
  // Assigned only when PrintLines returns; Print's own result tells whether the script lasted that
  // long.
  bool printed = false;
};

TEST_F(Printing, LinesWithABlankBeforeTheThirdAndAFormFeed) {
  SetPrinterTimeout(screen.printer, 20);
  term.Type("x");
  ASSERT_TRUE(Print());
  EXPECT_TRUE(printed);
  EXPECT_EQ(term.Printed(), "title\r\nsubtitle\r\n\r\n\r\ntable\r\nend\r\n\f");
  EXPECT_EQ(Row(con, 14, 18, 62), "Report Printed ...  Press Any Key To Continue");
  EXPECT_EQ(test::Attrs(con, 14, 18, 18), std::vector<int>{kText});
  EXPECT_EQ(screen.FormPrintCounter, 0);
  EXPECT_EQ(GetPrinterTimeout(screen.printer), 20);
  EXPECT_EQ(term.BeepCount(), 0);
}

TEST_F(Printing, APrinterThatRefusesThenAccepts) {
  term.refusals = 2;  // the first line and its second try
  ASSERT_FALSE(Print());
  EXPECT_EQ(Row(con, 14, 18, 48), "Printer Is Not Ready...        ");
  // Adding 128 sets bit 7 of the attribute, the blink bit of text mode.
  EXPECT_EQ(test::Attrs(con, 14, 18, 18), std::vector<int>{kText + 128});
  EXPECT_EQ(screen.HelpTopic, 210);
  EXPECT_EQ(term.BeepCount(), 2);
  EXPECT_EQ(term.Printed(), "");

  // A key sends the line again; the printer now takes everything.
  term.Type(" ").Type("x");
  ASSERT_TRUE(Print());
  EXPECT_EQ(term.Printed(), "title\r\nsubtitle\r\n\r\n\r\ntable\r\nend\r\n\f");
  EXPECT_EQ(Row(con, 14, 18, 62), "Report Printed ...  Press Any Key To Continue");
}

TEST_F(Printing, ARefusedLineInTheMiddleIsSentOnceWhenRetried) {
  term.refusals = 0;
  term.Type("x");
  ASSERT_TRUE(Print());
  const std::string once = term.Printed();
  // The printer takes two lines, then refuses the third twice.
  term.acceptFirst = 2;
  // Two refusals use up one key only, the "r": a refused write is tried a second time before the
  // program waits.
  term.refusals = 2;
  term.Type("r").Type("x");
  ASSERT_TRUE(Print());
  EXPECT_EQ(term.Printed(), once + once);
  EXPECT_EQ(term.BeepCount(), 2);
}

TEST_F(Printing, EscAbandonsThePrintout) {
  term.refusals = 100;
  SetPrinterTimeout(screen.printer, 33);
  term.Type("\x1b");
  ASSERT_TRUE(Print());
  EXPECT_FALSE(printed);
  EXPECT_EQ(term.Printed(), "");
  EXPECT_EQ(screen.FormPrintCounter, 0);
  EXPECT_EQ(GetPrinterTimeout(screen.printer), 33);
  EXPECT_EQ(Row(con, 14, 18, 48), "Printer Is Not Ready...        ");
  // The next report still ends its page.
  term.refusals = 0;
  term.Type("x");
  ASSERT_TRUE(Print());
  EXPECT_EQ(term.Printed().back(), '\f');
}

TEST_F(Printing, TheRightButtonAbandonsTheLastLineAndTheNextReportStillEndsItsPage) {
  term.Type("x");
  ASSERT_TRUE(Print(1));  // one line, with its form feed
  EXPECT_EQ(term.Printed(), "title\r\n\f");
  term.refusals = 2;
  term.MouseDown(10, 10, 2).Idle(1);
  ASSERT_TRUE(Print(1));
  // The first run left this true, so false comes from the abandoned one.
  EXPECT_FALSE(printed);
  EXPECT_EQ(screen.FormPrintCounter, 0);
  term.MouseUp(10, 10, 2);
  term.Type("x");
  ASSERT_TRUE(Print(1));
  EXPECT_EQ(term.Printed(), "title\r\n\ftitle\r\n\f");
}

}  // namespace
}  // namespace gs
