#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/save/ISaveHandler.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"

namespace TimeUtils {

// The learned offset and its boot time, so a restart on the same boot needs no request. A new
// life keeps them.
class ClockStateSaver final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "Timer";

    explicit ClockStateSaver(std::shared_ptr<ServerSynchronizedClock> clock);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ServerSynchronizedClock> m_Clock;
};

// The development offset; only a positive one is kept. A new life keeps it.
class TunerStateSaver final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "TimeTuner";

    struct State {
        double OffsetInSeconds = 0;
    };

    explicit TunerStateSaver(std::shared_ptr<ProjectUtils::ServerTimeTuner> tuner);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ProjectUtils::ServerTimeTuner> m_Tuner;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TunerStateSaver::State, OffsetInSeconds)

}  // namespace TimeUtils
