#pragma once

#include <functional>
#include <vector>

#include "core/loop/GameLoop.h"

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

    // Listeners come and go at any time, even while the event runs: one added then is first
    // called next time, one removed then is not called any more.
    class Event {
    public:
        int AddListener(std::function<void()> listener);
        void RemoveListener(int id);
        int GetListenerCount() const { return static_cast<int>(m_Listeners.size()); }
        void Invoke();

    private:
        struct Entry {
            int Id;
            std::function<void()> Callback;
        };
        std::vector<Entry> m_Listeners;
        int m_NextId = 1;
    };

    Event BeginingOfMonthEvent;
    Event BeginingOfYearEvent;
};

}  // namespace GameCore
