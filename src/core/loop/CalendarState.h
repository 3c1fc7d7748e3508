/*
 * Holds the calendar's start and current dates as plain numbers for the save.
 */
#pragma once

#include "frame/save/SaveRecord.h"

namespace GameCore {

struct CalendarState {
    struct DateEntry {
        // Zero is no valid day, month or year, so GameDates::FromYmd rejects an entry left at its
        // defaults.
        int Day = 0;
        int Month = 0;
        int Year = 0;
    };
    DateEntry StartDate;
    DateEntry CurrentDate;
};

SAVE_RECORD(CalendarState::DateEntry, Day, Month, Year)
SAVE_RECORD(CalendarState, StartDate, CurrentDate)

}  // namespace GameCore
