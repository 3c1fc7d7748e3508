#pragma once

#include <cstdint>

namespace engine {

class Engine;

// Whether the primary pointer was released in the current frame, from the pointer events the host
// hands the engine. Lives no longer than the engine it listens to.
class PointerReleaseTracker {
public:
    explicit PointerReleaseTracker(Engine& engine);
    ~PointerReleaseTracker();
    PointerReleaseTracker(const PointerReleaseTracker&) = delete;
    PointerReleaseTracker& operator=(const PointerReleaseTracker&) = delete;

    bool WasPrimaryReleasedThisFrame() const;

    // The pointer a single touch or the mouse gives.
    static constexpr int PrimaryPointerId = 0;

private:
    Engine& m_Engine;
    int m_HandlerId;
    // The frame of the last release; none before the first.
    std::int64_t m_ReleasedFrame = -1;
};

}  // namespace engine
