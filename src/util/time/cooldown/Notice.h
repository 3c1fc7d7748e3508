#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ServerCooldown {

// A list of handlers called in the order they were added. Handlers may be added and removed at
// any time, also from inside a handler: one removed during a notice is not called any more, one
// added during a notice is first called by the next.
template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    HandlerId Add(Handler handler) {
        const HandlerId id = m_NextId++;
        m_Entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Remove(HandlerId id) {
        m_Entries.erase(
            std::remove_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.Id == id; }),
            m_Entries.end());
    }

    void Clear() { m_Entries.clear(); }
    bool IsEmpty() const { return m_Entries.empty(); }

    // Most notices of a day have nobody listening: that costs only the look.
    void Raise(const Args&... args) const {
        if (!m_Entries.empty()) {
            Tell(args...);
        }
    }

private:
    void Tell(const Args&... args) const {
        // Copies, as a handler may come or go while told; a lone handler (a business's daily
        // notice) is copied without a list.
        if (m_Entries.size() == 1) {
            const Entry entry = m_Entries.front();
            if (Contains(entry.Id)) {
                (*entry.Callback)(args...);
            }
            return;
        }
        const std::vector<Entry> entries = m_Entries;
        for (const Entry& entry : entries) {
            if (Contains(entry.Id)) {
                (*entry.Callback)(args...);
            }
        }
    }

    struct Entry {
        HandlerId Id;
        std::shared_ptr<Handler> Callback;
    };

    bool Contains(HandlerId id) const {
        return std::any_of(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.Id == id; });
    }

    std::vector<Entry> m_Entries;
    HandlerId m_NextId = 1;
};

}  // namespace ServerCooldown
