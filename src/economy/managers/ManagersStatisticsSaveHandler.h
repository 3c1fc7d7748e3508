/*
 * Moves the hire counts between the save and the shared ManagersStatistics, handing out a plain
 * copy on a save and replacing both counts on a load.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "economy/managers/ManagersStatistics.h"
#include "frame/save/RecordHandler.h"

namespace BusinessSystem {

// The counts cover every life: a new life keeps them.
class ManagersStatisticsSaveHandler final
    : public SaveSystem::RecordHandler<ManagersStatisticsSaveHandler, ManagersStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "BusinessManagersStatistics";

    using Inject = di::Deps<ManagersStatistics>;
    explicit ManagersStatisticsSaveHandler(std::shared_ptr<ManagersStatistics> statistics)
        : m_Statistics(std::move(statistics)) {}

    ManagersStatisticsState GetState() const { return m_Statistics->GetState(); }
    void SetState(const std::optional<ManagersStatisticsState>& state) {
        // No state sets both counts to zero instead of leaving what an earlier load or hire put
        // there.
        m_Statistics->Reset(state.value_or(ManagersStatisticsState()));
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ManagersStatistics> m_Statistics;
};

}  // namespace BusinessSystem
