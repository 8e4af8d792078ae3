// The desk utilities of the Misc menu.
#include "app/App.h"
#include "app/Commands.h"
#include "tools/Calculator.h"
#include "tools/Calendar.h"

namespace gs {

namespace {

// Today for the calendar: the year and month of today's YYMMDD date, and the day of the
// system date. The two-digit year is taken in the century of the system date, as the
// latest such year that is not after it, so that a run that started on the last day of a
// century still shows the right year.
CalendarDate CalendarToday(App& app) {
  const CalendarDate system = app.con().terminal().Today();
  const std::int32_t yymmdd = app.session().calendar.WeekDate[0];
  const int yy = static_cast<int>(yymmdd / 10000);
  const int year = system.year - (((system.year - yy) % 100) + 100) % 100;
  return {year, static_cast<int>((yymmdd / 100) % 100), system.day};
}

}  // namespace

void CalculatorCommand(App& app) { Calculator(app.session().windows); }

void CalendarCommand(App& app) { ShowCalendar(app.session().windows, CalendarToday(app)); }

}  // namespace gs
