/*
 * Checks the date it is given and raises the month event before the year event.
 */
#include "core/loop/CalendarComponents.h"

namespace GameCore {

void CalendarReporter::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        BeginingOfMonthEvent.Invoke();
    }
    if (calendar.IsBeginningOfYear()) {
        BeginingOfYearEvent.Invoke();
    }
}

}  // namespace GameCore
