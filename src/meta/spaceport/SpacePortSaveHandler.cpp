/*
 * Turns the live spaceport state into its saved record and back. Load lets the base class read the
 * current record, reads the legacy one beside it and resets the spaceport to the state ToState
 * makes of the two. The status travels by name and the start time as whole Unix seconds.
 */
#include "meta/spaceport/SpacePortSaveHandler.h"

#include <chrono>

#include "frame/save/SaveChecks.h"

namespace SpacePortDialog {

SpacePortSaveState SpacePortSaveHandler::GetState() const {
    const SpacePortState state = m_SpacePort->GetState();
    SpacePortSaveState saved{std::string(NameOf(state.Status)), 0};
    if (state.BuildStartTime) {
        // Rounds down to whole seconds; a state without a start keeps the 0 set above.
        saved.BuildStartTimeStamp =
            std::chrono::floor<std::chrono::seconds>(state.BuildStartTime->time_since_epoch()).count();
    }
    return saved;
}

void SpacePortSaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    // Must come first: it is the step that brings the saved record in through SetState, and
    // ToState below needs it in m_Loaded.
    RecordHandler::Load(container);
    const auto legacy = container.GetValue<std::optional<OldSpacePortSaveState>>(LegacyKey);
    m_SpacePort->Reset(ToState(m_Loaded, legacy));
    // Dropped once applied, so a later load without a record cannot pick up this one.
    m_Loaded.reset();
}

SpacePortState SpacePortSaveHandler::ToState(const std::optional<SpacePortSaveState>& saved,
                                             const std::optional<OldSpacePortSaveState>& legacy) {
    // Checked before the new record, so a legacy built flag wins even over a saved "Idle".
    if (legacy && legacy->IsSpacePortBuilt) {
        return {SpacePortStatus::Built, std::nullopt};
    }
    if (!saved) {
        return {};
    }
    // An unknown name falls back to Idle instead of failing the load.
    SpacePortState state{ParseStatus(saved->Status).value_or(SpacePortStatus::Idle), std::nullopt};
    // Zero means no start, and a negative stamp is treated the same way.
    if (saved->BuildStartTimeStamp > 0) {
        state.BuildStartTime = ProjectUtils::ServerDateTime(
            std::chrono::seconds(SaveSystem::HoldTimeStamp(saved->BuildStartTimeStamp)));
    }
    return state;
}

}  // namespace SpacePortDialog
