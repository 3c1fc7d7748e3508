#include "core/loop/CalendarComponents.h"

#include <algorithm>

#include "engine/Log.h"

namespace GameCore {

int CalendarReporter::Event::AddListener(std::function<void()> listener) {
    const int id = m_NextId++;
    m_Listeners.push_back({id, std::move(listener)});
    return id;
}

void CalendarReporter::Event::RemoveListener(int id) {
    std::erase_if(m_Listeners, [id](const Entry& entry) { return entry.Id == id; });
}

void CalendarReporter::Event::Invoke() {
    const auto snapshot = m_Listeners;
    for (const Entry& entry : snapshot) {
        const bool listening = std::any_of(m_Listeners.begin(), m_Listeners.end(),
                                           [&](const Entry& e) { return e.Id == entry.Id; });
        if (!listening || !entry.Callback) {
            continue;
        }
        try {
            entry.Callback();
        } catch (...) {
            engine::Log::Exception(std::current_exception());
        }
    }
}

void CalendarReporter::NextDay(Calendar& calendar) {
    if (calendar.IsBeginningOfMonth()) {
        BeginingOfMonthEvent.Invoke();
    }
    if (calendar.IsBeginningOfYear()) {
        BeginingOfYearEvent.Invoke();
    }
}

}  // namespace GameCore
