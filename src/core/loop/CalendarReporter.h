#pragma once

#include "core/loop/GameLoop.h"
#include "engine/Event.h"

namespace GameCore {

// Tells its listeners that a month or a game year begins.
class CalendarReporter final : public GameLoop::IComponent {
public:
    void NextDay(Calendar& calendar) override;

    // Listeners come and go at any time, even while an event runs.
    engine::EventListeners<>& BeginingOfMonthEvent() { return m_BeginingOfMonth; }
    engine::EventListeners<>& BeginingOfYearEvent() { return m_BeginingOfYear; }

private:
    engine::Event<> m_BeginingOfMonth;
    engine::Event<> m_BeginingOfYear;
};

}  // namespace GameCore
