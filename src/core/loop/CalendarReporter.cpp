/*
 * When one day begins both a month and a year, the month's listeners run first.
 */
#include "core/loop/CalendarReporter.h"

namespace GameCore {

void CalendarReporter::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        m_BeginingOfMonth.Invoke();
    }
    if (calendar.IsBeginningOfYear()) {
        m_BeginingOfYear.Invoke();
    }
}

}  // namespace GameCore
