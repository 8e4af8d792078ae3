// The desk utilities of the Misc menu.
#include "app/App.h"
#include "app/Commands.h"

namespace gs {

void CalculatorCommand(App&) {}
void CalendarCommand(App&) {}

}  // namespace gs
