/*
 * Passes text to the console's printer sink and reports the outcome in a status, and keeps the
 * port's time-out count.
 */
#include "console/Printer.h"

#include <algorithm>

#include "console/Console.h"

namespace gs {

int GetPrinterTimeout(const PrinterPort& port) { return port.timeout; }

void SetPrinterTimeout(PrinterPort& port, int count) {
  // The clamp precedes the narrowing cast, which would otherwise wrap: 300 becomes 255, not 44.
  port.timeout = static_cast<std::uint8_t>(std::clamp(count, 0, 255));
}

void PrinterSend(Console& con, int printerNumber, const std::string& text, int& status) {
  if (text.empty()) {
    status = -1;
    return;
  }
  if (printerNumber != 1) {
    status = 0;
    return;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (con.PrinterWrite(text) == PrinterStatus::Ready) {
      status = -1;
      return;
    }
  }
  status = 0;
}

}  // namespace gs
