/*
 * Holds an optional copy of the rocket beside the live one, which it shares through a pointer.
 * What a restart does depends on the mode and on whether a copy is held: a normal life drops it, a
 * hard-mode life with no copy takes one, and a hard-mode life with a copy writes it back over the
 * live rocket.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "meta/model/MetaData.h"

namespace MetaSceneIntegration {

// "HardModeMetaProgress": the rocket a series of hard-mode lives began with, written only while
// there is one. Restarted after "MetaProgress".
class HardModeSaveHandler final
    : public SaveSystem::RecordHandler<HardModeSaveHandler, Meta::RocketLogic::MetaData> {
public:
    static constexpr std::string_view SaveKey = "HardModeMetaProgress";

    using Inject = di::Deps<Meta::RocketLogic::MetaData>;
    explicit HardModeSaveHandler(di::Required<Meta::RocketLogic::MetaData> data) : m_Data(std::move(data)) {}

    const std::optional<Meta::RocketLogic::MetaData>& GetState() const { return m_Snapshot; }
    void SetState(std::optional<Meta::RocketLogic::MetaData> state) {
        // Repeated parts go before the state is kept, since a later hard-mode restart assigns it
        // to the live rocket as it stands.
        if (state) {
            state->DropCopies();
        }
        m_Snapshot = std::move(state);
    }
    void Restart(const SaveSystem::RestartSettings& settings) override {
        if (!settings.HardMode) {
            m_Snapshot.reset();
        } else if (!m_Snapshot) {
            m_Snapshot.emplace().Assign(*m_Data);
        } else {
            m_Data->Assign(*m_Snapshot);
        }
    }

private:
    std::shared_ptr<Meta::RocketLogic::MetaData> m_Data;
    std::optional<Meta::RocketLogic::MetaData> m_Snapshot;
};

}  // namespace MetaSceneIntegration
