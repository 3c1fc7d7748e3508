// The time server's reply comes from the network and its stamp moves every real-time rule: any
// body must give 0 or a stamp the clock can hold, from a reply of Status 0 only, and syncing on
// it must keep the clock's sums in range (the sanitizers catch an overflow).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ReplyStatus.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeLoader.h"
#include "platform/Clocks.h"

namespace {

class FixedWallClock final : public platform::ILocalClock {
public:
    platform::LocalDateTime Now() const override { return {}; }
    std::int64_t UnixSeconds() const override { return 1'767'225'600; }
};

class FixedBootClock final : public platform::IBootClock {
public:
    double SecondsSinceBoot() const override { return 5000.0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::int64_t stamp = TimeUtils::ServerTimeLoader::ReadTimeStamp(body);
    if (stamp != 0 &&
        (!TimeUtils::ServerSynchronizedClock::IsPossibleTimeStamp(stamp) || !HasStatusZero(body))) {
        __builtin_trap();
    }
    if (stamp == 0) {
        return 0;
    }
    auto wall = std::make_shared<FixedWallClock>();
    auto clock = std::make_shared<TimeUtils::ServerSynchronizedClock>(
        wall, TimeUtils::BootInfo(std::make_shared<FixedBootClock>(), wall));
    clock->Sync(stamp);
    ProjectUtils::ServerTime time(clock, std::make_shared<ProjectUtils::ServerTimeTuner>());
    if (!time.IsAvailable() || time.GetCurrentTimeStamp() != stamp ||
        time.GetCurrentTime() != ProjectUtils::ServerDateTime(std::chrono::seconds(stamp))) {
        __builtin_trap();
    }
    // What the save keeps of it reads back as possible.
    if (!TimeUtils::ServerSynchronizedClock::IsPossible(clock->SaveState())) {
        __builtin_trap();
    }
    return 0;
}
