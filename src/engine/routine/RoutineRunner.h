#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Component;
class Time;

// Runs routines for the engine: each waits for what it last yielded and is resumed in the frame
// phase that fits (after Update, or at the end of the frame). A wait begun during a frame is
// tested from the next frame on; one for the end of the frame, at the next end-of-frame phase.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step at once. owner may be null (a routine of no component).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component& owner);
    void StopEverything();

    // Resumes routines waiting for a frame, seconds, a predicate or an operation.
    void ResumeFrame();
    // Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Forgets routines that have ended.
    void Compact();

    // The routines started and not yet ended; kept as they start and end, so cheap to ask every frame.
    std::size_t GetRunningCount() const { return m_RunningCount; }

private:
    using EntryPtr = std::shared_ptr<detail::RoutineEntry>;

    void Step(const EntryPtr& entry);
    void Arm(detail::RoutineEntry& entry);
    bool IsReady(detail::RoutineEntry& entry);
    void End(detail::RoutineEntry& entry);

    const Time& m_Time;
    std::vector<EntryPtr> m_Entries;
    std::int64_t m_EndOfFramePhases = 0;
    std::size_t m_RunningCount = 0;
};

}  // namespace engine
