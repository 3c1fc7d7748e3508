/*
 * Works out what is left of a saved countdown from its start, its length and its reductions.
 * GetUpdatedCooldown settles the start, takes the reductions off the length and asks FillAt for
 * the fraction done. The stored fill is not read; the new one comes from the clock.
 */
#include "util/time/cooldown/CooldownUpdater.h"

#include <chrono>
#include <memory>

#include "util/time/cooldown/CooldownInfo.h"
#include "util/time/cooldown/CooldownReduceInfo.h"
#include "util/time/cooldown/IServerTime.h"

namespace ServerCooldown {

namespace {

double Seconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

bool IsSet(DateTime time) {
    return time != DateTime{};
}

}  // namespace

double CooldownUpdater::FillAt(DateTime start, DateTime end, DateTime now) {
    if (!IsSet(start) || !IsSet(end)) {
        return 0.0;
    }
    const double total = Seconds(end - start);
    if (total == 0.0) {
        return 0.0;
    }
    // Not clamped: 10 seconds begun 30 seconds ago give (10 - (-20)) / 10 = 3.0.
    return (total - Seconds(end - now)) / total;
}

CooldownUpdater::CooldownUpdater(std::shared_ptr<IServerTime> serverTime)
    : m_ServerTime(std::move(serverTime)) {}

CooldownInfo CooldownUpdater::GetUpdatedCooldown(const CooldownInfo& info,
                                                 const CooldownReduceInfo& reduce) const {
    const DateTime start = IsSet(info.StartTime) ? info.StartTime : m_ServerTime->GetCurrentDateTime();
    const DateTime now = m_ServerTime->GetCurrentDateTime();
    const DateTime end = start + info.Cooldown;
    const TimeSpan reduction = reduce.ReducedDuration * reduce.CountOfReduces;
    // Begun 8 seconds ago with a length of 10 and one reduction of 3, the reduced end is a second
    // back, so zero.
    const TimeSpan cooldown = now < end - reduction ? info.Cooldown - reduction : TimeSpan::zero();
    return CooldownInfo{start, cooldown, FillAt(start, end, now)};
}

}  // namespace ServerCooldown
