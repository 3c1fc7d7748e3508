/*
 * Counts a booster down by keeping a finish time and comparing it with the server clock when
 * asked. Granted time first goes into a pending span, and UpdatePendingDuration turns it into a
 * later finish time once the clock is available. Spans and times pass through clamping helpers, so
 * sums stop at the ends of the range.
 */
#include "boosters/model/Timer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace GameBoosters {

namespace {

using TimeSpan = Timer::TimeSpan;
using DateTime = Timer::DateTime;

// The longest span between two finish times; pending time never grows beyond it, so sums stay
// inside the clock's range.
constexpr TimeSpan MaxSpan = Timer::MaxTime - Timer::MinTime;

// A negative span becomes zero, so a grant never shortens a timer.
TimeSpan ClampSpan(TimeSpan span) {
    return std::clamp(span, TimeSpan::zero(), MaxSpan);
}

// Compares with the room left before adding: MaxSpan and one second give MaxSpan.
TimeSpan AddSpans(TimeSpan a, TimeSpan b) {
    return ClampSpan(a) > MaxSpan - ClampSpan(b) ? MaxSpan : ClampSpan(a) + ClampSpan(b);
}

DateTime ClampTime(DateTime time) {
    return std::clamp(time, Timer::MinTime, Timer::MaxTime);
}

// One hour before MaxTime, a span of two hours gives MaxTime.
DateTime AddToTime(DateTime time, TimeSpan span) {
    time = ClampTime(time);
    span = ClampSpan(span);
    return Timer::MaxTime - time < span ? Timer::MaxTime : time + span;
}

// Seconds of a stored record, read as a time without running past the clock's range.
DateTime FromUnixSeconds(std::int64_t seconds) {
    static_assert(TimerState::NeverStarted == ProjectUtils::EarliestStoredTimeStamp);
    return ProjectUtils::StoredServerTime(seconds);
}

// Clamps in whole seconds, before the conversion to finer ticks, where a huge stored value could
// overflow. A negative value becomes zero.
TimeSpan FromSeconds(std::int64_t seconds) {
    const std::int64_t max = std::chrono::duration_cast<std::chrono::seconds>(MaxSpan).count();
    return std::chrono::seconds(std::clamp<std::int64_t>(seconds, 0, max));
}

}  // namespace

Timer::Timer(std::shared_ptr<const ProjectUtils::IServerTime> time, TimeSpan duration, bool isIncombustible)
    : m_Time(std::move(time)), m_PendingDuration(ClampSpan(duration)), m_IsIncombustible(isIncombustible) {
    DebugUtils::Assert::IsNotNull(m_Time);
    UpdatePendingDuration();
}

// Pending seconds from the record start to count here if the clock is available, otherwise they go
// on waiting.
Timer::Timer(std::shared_ptr<const ProjectUtils::IServerTime> time, const TimerState& state)
    : m_Time(std::move(time)),
      m_FinishTime(FromUnixSeconds(state.FinishTimeStamp)),
      m_PendingDuration(FromSeconds(state.PendingDuration)),
      m_IsIncombustible(state.IsIncombustible) {
    DebugUtils::Assert::IsNotNull(m_Time);
    UpdatePendingDuration();
}

// Without a clock the answer is Paused whatever the finish time, so even an expired timer then
// passes IsActiveOrPaused. A finish time equal to now is already Idle.
TimerStatus Timer::GetStatus() const {
    if (!m_Time->IsAvailable()) {
        return TimerStatus::Paused;
    }
    return m_FinishTime > m_Time->GetCurrentTime() ? TimerStatus::Active : TimerStatus::Idle;
}

TimeSpan Timer::GetTimeRemain() const {
    const DateTime now = ClampTime(m_Time->GetCurrentTime());
    return m_FinishTime > now ? AddSpans(m_FinishTime - now, m_PendingDuration) : m_PendingDuration;
}

void Timer::AddDuration(TimeSpan duration, bool isIncombustible) {
    // An expired timer forgets the flag of its old grant; a running or paused one keeps it.
    m_IsIncombustible = (IsActiveOrPaused() && m_IsIncombustible) || isIncombustible;
    // The flag is settled before this, since a new finish time would make an expired timer look
    // active.
    m_PendingDuration = AddSpans(m_PendingDuration, duration);
    UpdatePendingDuration();
}

void Timer::UpdatePendingDuration() {
    if (m_PendingDuration <= TimeSpan::zero() || !m_Time->IsAvailable()) {
        return;
    }
    // The remaining time already includes the pending span. At 12:00, with a finish at 12:10 and 5
    // minutes pending, the new finish is 12:15; an expired timer gets 12:05. Pending is cleared
    // only afterwards, or it would be lost.
    m_FinishTime = AddToTime(m_Time->GetCurrentTime(), GetTimeRemain());
    m_PendingDuration = TimeSpan::zero();
}

TimerState Timer::SaveState() const {
    TimerState state;
    // Rounds down before 1970 too, where a cast would round toward zero.
    state.FinishTimeStamp = std::chrono::floor<std::chrono::seconds>(m_FinishTime).time_since_epoch().count();
    state.PendingDuration = std::chrono::duration_cast<std::chrono::seconds>(m_PendingDuration).count();
    state.IsIncombustible = IsIncombustible();
    return state;
}

// Only marks the moment: the status and the finish time stay as they are until Resume.
void Timer::Pause() {
    if (GetStatus() == TimerStatus::Active) {
        m_PauseTime = m_Time->GetCurrentTime();
    }
}

bool Timer::Resume() {
    // Taking the mark also clears it, so a second Resume without a new Pause returns false.
    const std::optional<DateTime> pauseTime = std::exchange(m_PauseTime, std::nullopt);
    if (!pauseTime || !m_Time->IsAvailable()) {
        return false;
    }
    const TimeSpan span = ClampTime(m_Time->GetCurrentTime()) - ClampTime(*pauseTime);
    if (span <= TimeSpan::zero()) {
        return false;
    }
    // Paused at 12:00 and resumed at 12:03, a finish at 12:10 becomes 12:13.
    m_FinishTime = AddToTime(m_FinishTime, span);
    return true;
}

}  // namespace GameBoosters
