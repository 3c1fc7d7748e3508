#pragma once

#include <memory>

namespace engine {

namespace detail {
struct RoutineEntry;
}

// Tells whether a started routine is still running; empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : m_Entry(std::move(entry)) {}

    std::weak_ptr<detail::RoutineEntry> m_Entry;
};

}  // namespace engine
