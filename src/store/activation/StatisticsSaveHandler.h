#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "store/activation/StatisticsState.h"

namespace StoreItemsActivation {

// Keeps the counts under "StoreStatistics"; a save without the record leaves them as they are, and
// a new life keeps them.
class StatisticsSaveHandler final : public SaveSystem::RecordHandler<StatisticsSaveHandler, StatisticsState> {
public:
    static constexpr std::string_view SaveKey = "StoreStatistics";

    using Inject = di::Deps<StatisticsState>;

    explicit StatisticsSaveHandler(std::shared_ptr<StatisticsState> state) : m_State(std::move(state)) {}

    StatisticsState GetState() const { return *m_State; }
    void SetState(const std::optional<StatisticsState>& state) {
        if (state) {
            m_State->Assign(*state);
        }
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<StatisticsState> m_State;
};

}  // namespace StoreItemsActivation
