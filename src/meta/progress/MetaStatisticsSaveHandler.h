/*
 * Saves the shared statistics as a copy and loads them in place; a restart leaves them as they are
 * in either mode.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "meta/progress/MetaStatisticsState.h"

namespace MetaSceneIntegration {

// "MetaStatistics": outlives every life.
class MetaStatisticsSaveHandler final
    : public SaveSystem::RecordHandler<MetaStatisticsSaveHandler, MetaStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "MetaStatistics";

    using Inject = di::Deps<MetaStatisticsState>;
    explicit MetaStatisticsSaveHandler(di::Required<MetaStatisticsState> state) : m_State(std::move(state)) {}

    MetaStatisticsState GetState() const { return *m_State; }
    // Assigns into the shared object and keeps the pointer, so its other holders see the loaded
    // total. A missing record sets the total to 0.
    void SetState(const std::optional<MetaStatisticsState>& state) {
        m_State->Assign(state.value_or(MetaStatisticsState{}));
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<MetaStatisticsState> m_State;
};

}  // namespace MetaSceneIntegration
