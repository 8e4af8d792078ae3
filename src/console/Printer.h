// Output to the printer, which the program reaches through the console's printer sink,
// and the port's time-out count.
#pragma once

#include <cstdint>
#include <string>

namespace gs {

class Console;

// The state of the first parallel port that the program keeps: its time-out count, how
// long the port waits for a busy printer before it reports a time-out, in the port's own
// units (a byte). The caller owns it for the whole run.
struct PrinterPort {
  std::uint8_t timeout = 20;
};

int GetPrinterTimeout(const PrinterPort& port);
// Counts outside 0..255 are cut to that range.
void SetPrinterTimeout(PrinterPort& port, int count);

// Sends text to printer printerNumber (1 is the first and only port). status becomes -1
// when every character was accepted (also for the empty text), otherwise the number of
// characters accepted before the one that failed. The sink takes a whole write or none of
// it, so the text goes as one write; a refused write is tried once more, and when that
// fails too nothing was accepted and status is 0. A printer number without a port gives 0.
// Nothing is ever shown to the user.
void PrinterSend(Console& con, int printerNumber, const std::string& text, int& status);

}  // namespace gs
