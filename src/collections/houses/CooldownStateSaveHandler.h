#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "collections/houses/HouseCooldown.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace GameCollection {

// The record under "HouseCooldownState": the wait's start in Unix seconds (a stopped timer's is
// 1 January of year 1) and its period in seconds.
struct HouseCooldownState {
    static constexpr std::int64_t NotStartedTimeStamp = -62'135'596'800;

    std::int64_t StartTimeStamp = 0;
    double Period = 0.0;
};

SAVE_RECORD(HouseCooldownState, StartTimeStamp, Period)

// Keeps the houses' shared wait; every new life stops it with no period.
class CooldownStateSaveHandler final
    : public SaveSystem::RecordHandler<CooldownStateSaveHandler, HouseCooldownState> {
public:
    static constexpr std::string_view SaveKey = "HouseCooldownState";

    using Inject = di::Deps<HouseCollectionTimer>;
    explicit CooldownStateSaveHandler(std::shared_ptr<ProjectUtils::ServerTimer> timer);

    HouseCooldownState GetState() const;
    void SetState(const std::optional<HouseCooldownState>& state);
    void Restart(const SaveSystem::RestartSettings&) override;

private:
    std::shared_ptr<ProjectUtils::ServerTimer> m_Timer;
};

}  // namespace GameCollection
