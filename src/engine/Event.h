#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

// A list of listeners called in the order they were added. A listener added while the event runs
// is first called by the next Invoke; one removed while it runs is not called any more. A listener
// that throws is logged and the others still run.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        int id = m_NextId++;
        m_Listeners->push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void RemoveListener(int id) {
        auto copy = std::make_shared<std::vector<Entry>>(*m_Listeners);
        std::erase_if(*copy, [id](const Entry& e) { return e.Id == id; });
        m_Listeners = std::move(copy);
    }

    void RemoveAllListeners() { m_Listeners = std::make_shared<std::vector<Entry>>(); }

    int GetListenerCount() const { return static_cast<int>(m_Listeners->size()); }

    void Invoke(Args... args) const {
        // A snapshot: listeners may change the list while it runs.
        std::shared_ptr<const std::vector<Entry>> snapshot = m_Listeners;
        for (const Entry& entry : *snapshot) {
            if (!IsStillListening(entry.Id)) {
                continue;
            }
            try {
                (*entry.Callback)(args...);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
    }

private:
    struct Entry {
        int Id;
        std::shared_ptr<Listener> Callback;
    };

    bool IsStillListening(int id) const {
        return std::any_of(m_Listeners->begin(), m_Listeners->end(),
                           [id](const Entry& e) { return e.Id == id; });
    }

    std::shared_ptr<std::vector<Entry>> m_Listeners = std::make_shared<std::vector<Entry>>();
    int m_NextId = 1;
};

}  // namespace engine
