#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "frame/game/DevelopmentTools.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"

namespace TimeUtils {

// The learned offset and its boot time, so a restart on the same boot needs no request. A new
// life keeps them.
class ClockStateSaver final
    : public SaveSystem::RecordHandler<ClockStateSaver, ServerSynchronizedClock::State> {
public:
    static constexpr std::string_view SaveKey = "Timer";

    explicit ClockStateSaver(std::shared_ptr<ServerSynchronizedClock> clock);

    ServerSynchronizedClock::State GetState() const { return m_Clock->SaveState(); }
    void SetState(const std::optional<ServerSynchronizedClock::State>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ServerSynchronizedClock> m_Clock;
};

struct TunerState {
    double OffsetInSeconds = 0;
};

SAVE_RECORD(TunerState, OffsetInSeconds)

// The development offset; only a positive one is kept, and a build without the development tools
// loads it as zero. A new life keeps it.
class TunerStateSaver final : public SaveSystem::RecordHandler<TunerStateSaver, TunerState> {
public:
    static constexpr std::string_view SaveKey = "TimeTuner";

    explicit TunerStateSaver(std::shared_ptr<ProjectUtils::ServerTimeTuner> tuner,
                             ProjectUtils::DevelopmentTools tools = ProjectUtils::DevelopmentTools());

    std::optional<TunerState> GetState() const;
    void SetState(const std::optional<TunerState>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ProjectUtils::ServerTimeTuner> m_Tuner;
    ProjectUtils::DevelopmentTools m_Tools;
};

}  // namespace TimeUtils
