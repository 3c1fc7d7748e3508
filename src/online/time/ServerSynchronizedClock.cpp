/*
 * Keeps server time without asking the server again. Sync stores the gap between server and device
 * time together with the boot moment at that time; later reads add the gap to the device clock.
 * The gap counts as synced only while a freshly computed boot moment stays close to the stored
 * one.
 */
#include "online/time/ServerSynchronizedClock.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace TimeUtils {

BootInfo::BootInfo(std::shared_ptr<const platform::IBootClock> bootClock,
                   std::shared_ptr<const platform::ILocalClock> localClock)
    : m_BootClock(std::move(bootClock)), m_LocalClock(std::move(localClock)) {
    if (!m_LocalClock) {
        throw std::invalid_argument("BootInfo: the wall clock is required");
    }
}

std::int64_t BootInfo::GetBootTimeStamp() const {
    if (!m_BootClock) {
        // A missing boot clock and an unusable reading share this value, which
        // CheckIfBootTimeNotChanged rejects as below 1.
        return -1;
    }
    const double sinceBoot = m_BootClock->SecondsSinceBoot();
    // Tested before the cast, since converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(sinceBoot) || sinceBoot < 0) {
        return -1;
    }
    // With a wall clock at 10000 and 400.7 seconds since boot, the boot moment is 9600.
    return m_LocalClock->UnixSeconds() - static_cast<std::int64_t>(sinceBoot);
}

ServerSynchronizedClock::ServerSynchronizedClock(std::shared_ptr<const platform::ILocalClock> localClock,
                                                 BootInfo bootInfo)
    : m_LocalTime(std::move(localClock)), m_BootInfo(std::move(bootInfo)) {
    if (!m_LocalTime) {
        throw std::invalid_argument("ServerSynchronizedClock: the wall clock is required");
    }
}

std::int64_t ServerSynchronizedClock::GetCurrentTimeStamp() const {
    return m_LocalTime->UnixSeconds() + m_TimeOffset;
}

void ServerSynchronizedClock::Sync(std::int64_t serverTimeStamp) {
    // With server time 1000 and device time 940 the offset is 60, so a device time of 950 later
    // reads as 1010.
    m_TimeOffset = serverTimeStamp - m_LocalTime->UnixSeconds();
    m_BootTime = m_BootInfo.GetBootTimeStamp();
}

void ServerSynchronizedClock::RestoreState(const State& state) {
    m_BootTime = state.BootTimeStamp;
    m_TimeOffset = state.ServerTimeOffset;
}

ServerSynchronizedClock::State ServerSynchronizedClock::SaveState() const {
    return State{m_BootTime, m_TimeOffset};
}

bool ServerSynchronizedClock::IsPossibleTimeStamp(std::int64_t seconds) {
    return seconds > 0 && seconds <= MaxTimeStamp;
}

bool ServerSynchronizedClock::IsPossible(const State& state) {
    // Negative values are allowed because an offset is below zero when the device runs ahead of
    // the server.
    auto within = [](std::int64_t value) { return value >= -MaxTimeStamp && value <= MaxTimeStamp; };
    return within(state.BootTimeStamp) && within(state.ServerTimeOffset);
}

bool ServerSynchronizedClock::CheckIfBootTimeNotChanged() const {
    const std::int64_t bootTime = m_BootInfo.GetBootTimeStamp();
    if (bootTime < 1) {
        return false;
    }
    const std::int64_t diff = bootTime - m_BootTime;
    // The limit is inclusive and works both ways: with a stored boot moment of 9600, both 9540 and
    // 9660 pass, while 9661 does not.
    return (diff < 0 ? -diff : diff) <= AcceptableBootTimeDiff;
}

}  // namespace TimeUtils
