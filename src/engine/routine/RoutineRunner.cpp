/*
 * Runs routines over frames, each in a shared entry that records what it waits for. Start takes
 * the first step at once; after each step Arm turns the yielded instruction into a wait, and
 * ResumeFrame or ResumeEndOfFrame steps the entry again when that wait is over. Routines may start
 * or stop others, or themselves, while a step runs. So End only marks an entry, the loops hold
 * their own pointer to it and go by index, and Compact removes ended entries separately.
 */
#include "engine/routine/RoutineRunner.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace detail {

// Executing is set while the routine's own code or its predicate runs, when its body must not be
// destroyed. Target is the time at which a timed wait ends, on the scaled or the real clock
// according to Kind.
struct RoutineEntry {
    enum class Wait { Frame, EndOfFrame, ScaledTime, RealTime, Until, While, Operation };

    Routine Body;
    Component* Owner = nullptr;
    bool Executing = false;
    bool Ended = false;
    Wait Kind = Wait::Frame;
    // When it started waiting: the frame, or for the end of a frame the end-of-frame phases so far.
    std::int64_t Since = 0;
    double Target = 0.0;
};

}  // namespace detail

using detail::RoutineEntry;

// Here, beside the entry it reads: the entry is the runner's own.
bool RoutineHandle::IsRunning() const {
    auto entry = m_Entry.lock();
    // An ended entry can stay in the list until Compact, so a live pointer alone does not mean
    // running.
    return entry && !entry->Ended;
}

RoutineRunner::RoutineRunner(const Time& time) : m_Time(time) {}

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    // An empty or finished routine is refused with an empty handle.
    if (routine.IsDone()) {
        return {};
    }
    auto entry = std::make_shared<RoutineEntry>();
    entry->Body = std::move(routine);
    entry->Owner = owner;
    if (owner) {
        ++owner->m_RoutineCount;
    }
    m_Entries.push_back(entry);
    ++m_RunningCount;
    // The entry is listed and counted before its first step, so code in that step can already stop
    // it through its owner.
    Step(entry);
    return RoutineHandle(entry);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto entry = handle.m_Entry.lock()) {
        End(*entry);
    }
}

void RoutineRunner::StopAll(Component& owner) {
    if (owner.m_RoutineCount == 0) {
        return;
    }
    // The owner's count lets the search end as soon as its last routine is stopped.
    for (std::size_t i = 0; i < m_Entries.size() && owner.m_RoutineCount > 0; ++i) {
        EntryPtr entry = m_Entries[i];
        if (entry->Owner == &owner) {
            End(*entry);
        }
    }
}

void RoutineRunner::StopEverything() {
    // The size is read anew each time round, so routines started by destructors during the loop
    // are ended as well.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        EntryPtr entry = m_Entries[i];
        End(*entry);
    }
    Compact();
}

void RoutineRunner::End(RoutineEntry& entry) {
    if (entry.Ended) {
        return;
    }
    // Marked and uncounted before the body goes, so a destructor that stops the same routine again
    // finds it ended and changes nothing.
    entry.Ended = true;
    --m_RunningCount;
    if (entry.Owner) {
        --entry.Owner->m_RoutineCount;
        entry.Owner = nullptr;
    }
    // While the routine is executing, its frame is still in use; Step or IsReady then destroys the
    // body once control is back.
    if (!entry.Executing) {
        // Its locals are destroyed here, and their destructors may start or stop routines.
        Routine body = std::move(entry.Body);
    }
}

void RoutineRunner::Step(const EntryPtr& entry) {
    entry->Executing = true;
    bool more = false;
    try {
        more = entry->Body.MoveNext();
    } catch (...) {
        // An exception ends only this routine: it is logged, more stays false, and End follows
        // below.
        Log::Exception(std::current_exception());
    }
    entry->Executing = false;
    if (entry->Ended) {
        // Stopped from inside its own step.
        Routine body = std::move(entry->Body);
        return;
    }
    if (!more) {
        End(*entry);
        return;
    }
    Arm(*entry);
}

void RoutineRunner::Arm(RoutineEntry& entry) {
    using Wait = RoutineEntry::Wait;
    entry.Since = m_Time.GetFrameCount();
    const Instruction& current = entry.Body.GetCurrent();
    if (std::holds_alternative<EndOfFrame>(current)) {
        entry.Kind = Wait::EndOfFrame;
        entry.Since = m_EndOfFramePhases;
    } else if (auto* seconds = std::get_if<WaitForSeconds>(&current)) {
        entry.Kind = Wait::ScaledTime;
        // At time 2.0 a wait of 0.5 gives a target of 2.5. NaN counts as 0, since no time compares
        // as reached against a NaN target and the wait would never end.
        entry.Target = m_Time.GetTime() + (std::isnan(seconds->Seconds) ? 0.0f : seconds->Seconds);
    } else if (auto* real = std::get_if<WaitForSecondsRealtime>(&current)) {
        entry.Kind = Wait::RealTime;
        entry.Target = m_Time.GetRealtimeSinceStartup() + (std::isnan(real->Seconds) ? 0.0f : real->Seconds);
    } else if (std::holds_alternative<WaitUntil>(current)) {
        entry.Kind = Wait::Until;
    } else if (std::holds_alternative<WaitWhile>(current)) {
        entry.Kind = Wait::While;
    } else if (std::holds_alternative<std::shared_ptr<AsyncOperation>>(current)) {
        entry.Kind = Wait::Operation;
    } else {
        entry.Kind = Wait::Frame;  // NextFrame and Progress
    }
}

bool RoutineRunner::IsReady(RoutineEntry& entry) {
    using Wait = RoutineEntry::Wait;
    const Instruction& current = entry.Body.GetCurrent();
    switch (entry.Kind) {
        case Wait::Frame:
            return true;
        case Wait::EndOfFrame:
            // Only ResumeEndOfFrame wakes these.
            return false;
        case Wait::ScaledTime:
            return m_Time.GetTime() >= entry.Target;
        case Wait::RealTime:
            return m_Time.GetRealtimeSinceStartup() >= entry.Target;
        case Wait::Until:
        case Wait::While: {
            const auto& predicate = entry.Kind == Wait::Until ? std::get<WaitUntil>(current).Predicate
                                                              : std::get<WaitWhile>(current).Predicate;
            // An empty predicate ends the wait, as calling an empty std::function would throw.
            if (!predicate) {
                return true;
            }
            // The predicate lives inside the coroutine frame, so a Stop from within it must not
            // destroy the body during the call.
            entry.Executing = true;
            bool holds = false;
            try {
                holds = predicate();
            } catch (...) {
                Log::Exception(std::current_exception());
                entry.Executing = false;
                End(entry);
                return false;
            }
            entry.Executing = false;
            if (entry.Ended) {
                Routine body = std::move(entry.Body);
                return false;
            }
            return entry.Kind == Wait::Until ? holds : !holds;
        }
        case Wait::Operation: {
            const auto& operation = std::get<std::shared_ptr<AsyncOperation>>(current);
            return !operation || operation->IsDone();
        }
    }
    return true;
}

void RoutineRunner::ResumeFrame() {
    const std::int64_t frame = m_Time.GetFrameCount();
    // The count is taken up front, so routines started during this pass are not visited by it.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        EntryPtr entry = m_Entries[i];
        // A wait lasts at least until the next frame: one armed in frame 10 is first looked at in
        // frame 11, even for zero seconds.
        if (entry->Ended || entry->Kind == RoutineEntry::Wait::EndOfFrame || entry->Since >= frame) {
            continue;
        }
        if (IsReady(*entry)) {
            Step(entry);
        }
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    ++m_EndOfFramePhases;
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        EntryPtr entry = m_Entries[i];
        // With 4 phases done, a routine waits with Since 4 and is stepped in phase 5. If it yields
        // EndOfFrame again there, Since is 5 and it waits for phase 6.
        if (entry->Ended || entry->Kind != RoutineEntry::Wait::EndOfFrame ||
            entry->Since >= m_EndOfFramePhases) {
            continue;
        }
        Step(entry);
    }
}

// Erasing shifts the indices, so this must not run inside a loop over the entries. An ended entry
// that is still executing is kept for a later call.
void RoutineRunner::Compact() {
    std::erase_if(m_Entries, [](const EntryPtr& entry) { return entry->Ended && !entry->Executing; });
}

}  // namespace engine
