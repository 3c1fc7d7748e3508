#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "meta/spaceport/SpacePort.h"

namespace SpacePortDialog {

// The state as saved: the status by its name and the timer's start in Unix seconds (0: none).
struct SpacePortSaveState {
    std::string Status = "Idle";
    std::int64_t BuildStartTimeStamp = 0;
};

SAVE_RECORD(SpacePortSaveState, Status, BuildStartTimeStamp)

// What older saves kept under "MetaProgress".
struct OldSpacePortSaveState {
    bool IsSpacePortBuilt = false;
};

SAVE_RECORD(OldSpacePortSaveState, IsSpacePortBuilt)

// Keeps the spaceport under "Spaceport"; a legacy built flag under "MetaProgress" wins. Every new
// life starts it again.
class SpacePortSaveHandler final
    : public SaveSystem::RecordHandler<SpacePortSaveHandler, SpacePortSaveState> {
public:
    static constexpr std::string_view SaveKey = "Spaceport";
    static constexpr std::string_view LegacyKey = "MetaProgress";

    using Inject = di::Deps<SpacePort>;
    explicit SpacePortSaveHandler(di::Required<SpacePort> spacePort) : m_SpacePort(std::move(spacePort)) {}

    SpacePortSaveState GetState() const;
    void SetState(const std::optional<SpacePortSaveState>& state) { m_Loaded = state; }
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override { m_SpacePort->Reset({}); }

    // The state a load applies.
    static SpacePortState ToState(const std::optional<SpacePortSaveState>& saved,
                                  const std::optional<OldSpacePortSaveState>& legacy);

private:
    std::shared_ptr<SpacePort> m_SpacePort;
    std::optional<SpacePortSaveState> m_Loaded;
};

}  // namespace SpacePortDialog
