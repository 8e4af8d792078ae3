// The desk utilities of the Misc menu.
#include "app/App.h"
#include "app/Commands.h"
#include "tools/Calculator.h"
#include "tools/Calendar.h"

namespace gs {

void CalculatorCommand(App& app) { Calculator(app.session().windows); }

void CalendarCommand(App& app) {
  const CalendarDate today =
      CalendarToday(app.session().calendar.WeekDate[0], app.con().terminal().Today());
  ShowCalendar(app.session().windows, today);
}

}  // namespace gs
