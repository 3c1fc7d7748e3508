/*
 * Moves and measures the two dates of a life, leaving the day arithmetic to GameDates.
 */
#include "core/loop/Calendar.h"

#include <algorithm>

#include "core/loop/GameDates.h"
#include "values/Assert.h"

namespace GameCore {

void Calendar::Set(GameDate startDate, GameDate currentDate) {
    DebugUtils::Assert::IsTrue(startDate <= currentDate);
    m_StartDate = startDate;
    m_CurrentDate = currentDate;
}

std::chrono::days Calendar::GetTimeInGame() const {
    return GameDates::DaysBetween(m_StartDate, m_CurrentDate);
}

void Calendar::NextDay() {
    m_CurrentDate = GameDates::AddDays(m_CurrentDate, 1);
}

bool Calendar::IsBeginningOfYear() const {
    // Day numbers are compared, not month and day: a start on 1 March 2023, day 60, comes round on
    // 29 February 2024.
    const int yearly =
        std::min(GameDates::DayOfYear(m_StartDate), GameDates::DaysInYear(GameDates::Year(m_CurrentDate)));
    return GameDates::DayOfYear(m_CurrentDate) == yearly;
}

}  // namespace GameCore
