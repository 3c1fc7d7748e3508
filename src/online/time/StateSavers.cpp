/*
 * Carries the clock's learned state and the tuner's offset between the save records and the live
 * objects. Each saver requires its object at construction and throws without it, so the other
 * methods use the pointer unchecked. Loading treats a missing or unusable record as a default: the
 * clock gets an empty state and the tuner is reset.
 */
#include "online/time/StateSavers.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Log.h"

namespace TimeUtils {

ClockStateSaver::ClockStateSaver(std::shared_ptr<ServerSynchronizedClock> clock) : m_Clock(std::move(clock)) {
    if (!m_Clock) {
        throw std::invalid_argument("ClockStateSaver: the clock is required");
    }
}

void ClockStateSaver::SetState(const std::optional<ServerSynchronizedClock::State>& state) {
    if (state && !ServerSynchronizedClock::IsPossible(*state)) {
        engine::Log::Warning("Server time: the saved clock state is out of range and is ignored");
        m_Clock->RestoreState({});
        return;
    }
    m_Clock->RestoreState(state.value_or(ServerSynchronizedClock::State{}));
}

TunerStateSaver::TunerStateSaver(std::shared_ptr<ProjectUtils::ServerTimeTuner> tuner,
                                 ProjectUtils::DevelopmentTools tools)
    : m_Tuner(std::move(tuner)), m_Tools(tools) {
    if (!m_Tuner) {
        throw std::invalid_argument("TunerStateSaver: the tuner is required");
    }
}

// An offset of zero or less gives no record, which SetState later reads back as zero and turns
// into a reset.
std::optional<TunerState> TunerStateSaver::GetState() const {
    const double seconds = std::chrono::duration<double>(m_Tuner->Offset()).count();
    if (seconds > 0) {
        return TunerState{seconds};
    }
    return std::nullopt;
}

void TunerStateSaver::SetState(const std::optional<TunerState>& stored) {
    const TunerState state = stored.value_or(TunerState{});
    // A huge stored value would overflow the span; what a development panel sets stays far below.
    constexpr double MaxSeconds = 100.0 * 365 * 24 * 3600;
    // With 3600 stored, the tuner is offered one hour. Zero, a negative, NaN, infinity or anything
    // above 3,153,600,000 seconds resets it.
    if (std::isfinite(state.OffsetInSeconds) && state.OffsetInSeconds > 0 &&
        state.OffsetInSeconds <= MaxSeconds) {
        m_Tuner->Set(m_Tools.TimeOffset(std::chrono::duration_cast<platform::TimeSpan>(
            std::chrono::duration<double>(state.OffsetInSeconds))));
    } else {
        m_Tuner->Reset();
    }
}

}  // namespace TimeUtils
