/*
 * Checks what a send to the printer reports through its status argument and how many writes it
 * makes on the way. The fixture puts a console over a counting terminal, so a test can set the
 * status against the text that was printed and the writes that were tried. The timeout test needs
 * neither and works on a bare port.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/Printer.h"
#include "platform/HeadlessTerminal.h"

namespace gs {
namespace {

// A headless terminal whose printer refuses a given number of writes before it takes
// them, and which counts every write handed to it.
class CountingPrinterTerminal : public HeadlessTerminal {
 public:
  // A refused write is counted too, but it does not reach the base class and so leaves nothing in
  // Printed().
  PrinterStatus Print(const std::string& bytes) override {
    ++writes;
    if (refusals > 0) {
      --refusals;
      return PrinterStatus::NotReady;
    }
    return HeadlessTerminal::Print(bytes);
  }
  int refusals = 0;
  int writes = 0;
};

class PrinterSendTest : public ::testing::Test {
 protected:
  CountingPrinterTerminal term;
  Console con{term};
  // Starts at neither -1 nor 0, so a send that left it alone would fail the check.
  int status = 12345;
};

TEST_F(PrinterSendTest, AcceptedTextGivesMinusOne) {
  PrinterSend(con, 1, "Week 3\r\n", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(term.Printed(), "Week 3\r\n");
  EXPECT_EQ(term.writes, 1);
}

TEST_F(PrinterSendTest, EmptyTextGivesMinusOneEvenWithThePrinterOff) {
  term.SetPrinterReady(false);
  PrinterSend(con, 1, "", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(term.writes, 0);
}

TEST_F(PrinterSendTest, PrinterOffGivesZeroAfterTwoTries) {
  term.SetPrinterReady(false);
  PrinterSend(con, 1, "Line\r\n", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(term.writes, 2);
  EXPECT_EQ(term.Printed(), "");

  // Once it is switched on the same text goes through.
  term.SetPrinterReady(true);
  PrinterSend(con, 1, "Line\r\n", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(term.Printed(), "Line\r\n");
}

TEST_F(PrinterSendTest, OneRefusalIsRetried) {
  term.refusals = 1;
  PrinterSend(con, 1, "ABC", status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(term.writes, 2);
  EXPECT_EQ(term.Printed(), "ABC");
}

TEST_F(PrinterSendTest, TwoRefusalsStopWithNothingAccepted) {
  term.refusals = 2;
  PrinterSend(con, 1, "ABC", status);
  EXPECT_EQ(status, 0);
  // Both refusals are used up by now, so a third try would have printed the text; the count shows
  // there was none.
  EXPECT_EQ(term.writes, 2);
  EXPECT_EQ(term.Printed(), "");
}

TEST_F(PrinterSendTest, OnlyTheFirstPortHasAPrinter) {
  PrinterSend(con, 2, "ABC", status);
  EXPECT_EQ(status, 0);
  PrinterSend(con, 0, "ABC", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(term.writes, 0);
  EXPECT_EQ(term.Printed(), "");
}

TEST(PrinterTimeout, KeepsTheCountAsAByte) {
  PrinterPort port;
  EXPECT_EQ(GetPrinterTimeout(port), 20);
  const int saved = GetPrinterTimeout(port);
  SetPrinterTimeout(port, 1);
  EXPECT_EQ(GetPrinterTimeout(port), 1);
  SetPrinterTimeout(port, saved);
  EXPECT_EQ(GetPrinterTimeout(port), 20);
  // Out of range counts stop at the ends of a byte: 300 gives 255, not the 44 that wrapping would
  // give, and -5 gives 0.
  SetPrinterTimeout(port, 300);
  EXPECT_EQ(GetPrinterTimeout(port), 255);
  SetPrinterTimeout(port, -5);
  EXPECT_EQ(GetPrinterTimeout(port), 0);
}

}  // namespace
}  // namespace gs
