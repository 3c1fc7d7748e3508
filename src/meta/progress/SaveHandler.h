#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "meta/model/MetaData.h"

namespace MetaSceneIntegration {

// "MetaProgress": the live rocket. A missing record is an empty rocket; a normal new life empties
// it, a hard-mode one keeps it for its snapshot, restarted next.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, Meta::RocketLogic::MetaData> {
public:
    static constexpr std::string_view SaveKey = "MetaProgress";

    using Inject = di::Deps<Meta::RocketLogic::MetaData>;
    explicit SaveHandler(di::Required<Meta::RocketLogic::MetaData> data) : m_Data(std::move(data)) {}

    Meta::RocketLogic::MetaData GetState() const {
        Meta::RocketLogic::MetaData copy;
        copy.Assign(*m_Data);
        return copy;
    }
    void SetState(const std::optional<Meta::RocketLogic::MetaData>& state) {
        Meta::RocketLogic::MetaData loaded = state.value_or(Meta::RocketLogic::MetaData{});
        loaded.DropCopies();
        m_Data->Assign(loaded);
    }
    void Restart(const SaveSystem::RestartSettings& settings) override {
        if (!settings.HardMode) {
            m_Data->Assign(Meta::RocketLogic::MetaData{});
        }
    }

private:
    std::shared_ptr<Meta::RocketLogic::MetaData> m_Data;
};

}  // namespace MetaSceneIntegration
