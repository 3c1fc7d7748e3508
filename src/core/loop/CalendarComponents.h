#pragma once

#include "core/loop/GameLoop.h"
#include "engine/Event.h"

namespace GameCore {

// Moves the date on; the first component of every day.
class CalendarComponent final : public GameLoop::IComponent {
public:
    void NextDay(Calendar& calendar) override { calendar.NextDay(); }
};

// Tells its listeners that a month or a game year begins.
class CalendarReporter final : public GameLoop::IComponent {
public:
    void NextDay(Calendar& calendar) override;

    // Listeners come and go at any time, even while an event runs.
    engine::Event<> BeginingOfMonthEvent;
    engine::Event<> BeginingOfYearEvent;
};

}  // namespace GameCore
