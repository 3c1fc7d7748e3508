#pragma once

#include <chrono>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"

namespace GameCore {

// The game's dates: the first day of the current life and today in the game.
class Calendar final : public ICurrentDate {
public:
    // The start must not be after the current date.
    void Set(GameDate startDate, GameDate currentDate);

    GameDate GetStartDate() const { return m_StartDate; }
    GameDate GetCurrentDate() const override { return m_CurrentDate; }
    std::chrono::days GetTimeInGame() const;

    void NextDay();

    bool IsBeginningOfMonth() const { return m_CurrentDate.day() == std::chrono::day(1); }
    // The anniversary of the start date: the day of the year with the start date's number. A
    // start on the 366th day of a leap year has its anniversary on 31 December of common years,
    // so the character still ages every year.
    bool IsBeginningOfYear() const;

private:
    GameDate m_StartDate = MinGameDate;
    GameDate m_CurrentDate = MinGameDate;
};

}  // namespace GameCore
