#pragma once

#include <algorithm>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace engine {

template <class... Args>
class EventListeners;

// Removes its listener when destroyed; outliving the event is harmless. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : m_Remove(std::exchange(other.m_Remove, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Remove = std::exchange(other.m_Remove, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the listener now.
    void Reset() {
        if (auto remove = std::exchange(m_Remove, nullptr)) {
            remove();
        }
    }
    bool IsActive() const { return static_cast<bool>(m_Remove); }

private:
    template <class... Args>
    friend class EventListeners;

    explicit Subscription(std::function<void()> remove) : m_Remove(std::move(remove)) {}

    std::function<void()> m_Remove;
};

// The listening side of an event: what its owner hands out. Listeners are called in the order
// they were added. A listener added while the event runs is first called by the next Invoke; one
// removed while it runs is not called any more. A listener that throws is logged and the others
// still run.
template <class... Args>
class EventListeners {
public:
    using Listener = std::function<void(Args...)>;

    EventListeners() = default;
    // A copy is the same event: it shares the listeners, as values that carry an event expect.
    EventListeners(const EventListeners&) = default;
    EventListeners& operator=(const EventListeners&) = default;
    EventListeners(EventListeners&& other) noexcept
        : m_State(std::exchange(other.m_State, std::make_shared<State>())) {}
    EventListeners& operator=(EventListeners&& other) noexcept {
        if (this != &other) {
            m_State = std::exchange(other.m_State, std::make_shared<State>());
        }
        return *this;
    }

    int AddListener(Listener listener) { return Add(std::move(listener), {}, false); }

    // A listener that lives only as long as `lifetime`: once that has expired it is never called
    // again, so a listener capturing an object's `this` may be tied to the object's lifetime token.
    int AddListener(std::weak_ptr<const void> lifetime, Listener listener) {
        return Add(std::move(listener), std::move(lifetime), true);
    }

    // A listener removed when the returned subscription is destroyed.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const int id = AddListener(std::move(listener));
        return Subscription([state = std::weak_ptr<State>(m_State), id] {
            if (auto alive = state.lock()) {
                alive->Remove(id);
            }
        });
    }

    void RemoveListener(int id) { m_State->Remove(id); }

    void RemoveAllListeners() {
        for (Entry& entry : m_State->Entries) {
            entry.Removed = true;
        }
        m_State->Compact();
    }

    int GetListenerCount() const {
        return static_cast<int>(std::count_if(m_State->Entries.begin(), m_State->Entries.end(),
                                              [](const Entry& e) { return !e.Removed && !e.Expired(); }));
    }

protected:
    ~EventListeners() = default;

    struct Entry {
        int Id;
        Listener Callback;
        std::weak_ptr<const void> Lifetime;
        bool Tied = false;
        bool Removed = false;

        bool Expired() const { return Tied && Lifetime.expired(); }
    };

    // Shared with the running invokes and the subscriptions, so that neither outlives it.
    struct State {
        // A deque keeps a running listener in place while others are added.
        std::deque<Entry> Entries;
        int NextId = 1;
        int Running = 0;

        void Remove(int id) {
            for (Entry& entry : Entries) {
                if (entry.Id == id) {
                    entry.Removed = true;
                    break;
                }
            }
            Compact();
        }
        void Compact() {
            if (Running == 0) {
                std::erase_if(Entries, [](const Entry& e) { return e.Removed || e.Expired(); });
            }
        }
    };

    void Run(Args... args) const {
        std::shared_ptr<State> state = m_State;
        ++state->Running;
        const std::size_t count = state->Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = state->Entries[i];
            if (entry.Removed) {
                continue;
            }
            if (entry.Expired()) {
                entry.Removed = true;
                continue;
            }
            // Holds the object a tied listener needs for as long as the call runs.
            std::shared_ptr<const void> keep = entry.Lifetime.lock();
            try {
                entry.Callback(args...);
            } catch (...) {
                Log::Exception(std::current_exception());
            }
        }
        --state->Running;
        state->Compact();
    }

private:
    int Add(Listener listener, std::weak_ptr<const void> lifetime, bool tied) {
        const int id = m_State->NextId++;
        m_State->Entries.push_back({id, std::move(listener), std::move(lifetime), tied, false});
        return id;
    }

    std::shared_ptr<State> m_State = std::make_shared<State>();
};

// An event its owner fires; listeners see it through EventListeners.
template <class... Args>
class Event final : public EventListeners<Args...> {
public:
    void Invoke(Args... args) const { this->Run(args...); }

    // The listening side alone, for the owner to hand out.
    EventListeners<Args...>& Listeners() { return *this; }
};

}  // namespace engine
