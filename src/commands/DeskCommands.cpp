// The desk utilities of the Misc menu.
#include "commands/Commands.h"
#include "tools/Calculator.h"
#include "tools/Calendar.h"

namespace gs {

void CalculatorCommand(ScreenState& screen, SeasonState&) { Calculator(screen.windows); }

void CalendarCommand(ScreenState& screen, SeasonState& season) {
  const CalendarDate today =
      CalendarToday(season.calendar.WeekDate[0], screen.con.terminal().Today());
  ShowCalendar(screen.windows, today);
}

}  // namespace gs
