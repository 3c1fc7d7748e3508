#pragma once

#include <cstdint>
#include <memory>

#include "frame/save/SaveRecord.h"
#include "platform/Clocks.h"

namespace TimeUtils {

// The wall-clock moment of the device's last boot: wall-clock Unix seconds minus the boot
// clock's whole seconds. Setting the wall clock moves it by the same amount; a reboot gives a new
// value.
class BootInfo {
public:
    BootInfo(std::shared_ptr<const platform::IBootClock> bootClock,
             std::shared_ptr<const platform::ILocalClock> localClock);

    // -1 when the boot clock cannot be read.
    std::int64_t GetBootTimeStamp() const;

private:
    std::shared_ptr<const platform::IBootClock> m_BootClock;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
};

// The device's UTC time corrected by an offset learned from the time server. It is trusted only
// while the device has neither rebooted nor had its wall clock moved by more than
// AcceptableBootTimeDiff since the offset was learned; that check needs no network.
class ServerSynchronizedClock {
public:
    static constexpr std::int64_t AcceptableBootTimeDiff = 60;
    // The last second of the year 9999 (UTC). Time stamps, offsets and boot moments from saves and
    // replies lie within this many seconds of 0 or are impossible; within it, every sum the clock
    // makes stays far inside 64 bits and inside a server date's 100 ns ticks.
    static constexpr std::int64_t MaxTimeStamp = 253'402'300'799;

    // The save record.
    struct State {
        std::int64_t BootTimeStamp = 0;
        std::int64_t ServerTimeOffset = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    ServerSynchronizedClock(std::shared_ptr<const platform::ILocalClock> localClock, BootInfo bootInfo);

    // Device UTC + learned offset, whether synchronised or not.
    std::int64_t GetCurrentTimeStamp() const;
    bool IsSynced() const { return CheckIfBootTimeNotChanged(); }
    void Sync(std::int64_t serverTimeStamp);

    void RestoreState(const State& state);
    State SaveState() const;

    // A time stamp a server can give: after 1970, not after MaxTimeStamp.
    static bool IsPossibleTimeStamp(std::int64_t seconds);
    // Both fields within MaxTimeStamp of 0.
    static bool IsPossible(const State& state);

private:
    bool CheckIfBootTimeNotChanged() const;

    std::shared_ptr<const platform::ILocalClock> m_LocalTime;
    BootInfo m_BootInfo;
    std::int64_t m_TimeOffset = 0;
    std::int64_t m_BootTime = 0;
};

SAVE_RECORD(ServerSynchronizedClock::State, BootTimeStamp, ServerTimeOffset)

}  // namespace TimeUtils
