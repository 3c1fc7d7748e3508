#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// The life's slot totals: what winning coin spins gained above their bets, and the bets of the
// spins that did not win.
struct SlotsStatisticsState {
    ProjectUtils::BigNumber TotalReward;
    ProjectUtils::BigNumber TotalLoss;

    void Assign(const SlotsStatisticsState& rhs) { *this = rhs; }
};

SAVE_RECORD(SlotsStatisticsState, TotalReward, TotalLoss)

// Keeps the totals under "SlotsStatistics"; a missing record and every new life are zeros.
class SlotsStatisticsStateSaveHandler final
    : public SaveSystem::RecordHandler<SlotsStatisticsStateSaveHandler, SlotsStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "SlotsStatistics";

    using Inject = di::Deps<SlotsStatisticsState>;
    explicit SlotsStatisticsStateSaveHandler(di::Required<SlotsStatisticsState> state)
        : m_State(std::move(state)) {}

    SlotsStatisticsState GetState() const { return *m_State; }
    void SetState(const std::optional<SlotsStatisticsState>& state) {
        m_State->Assign(state.value_or(SlotsStatisticsState()));
    }
    void Restart(const SaveSystem::RestartSettings&) override { m_State->Assign(SlotsStatisticsState()); }

private:
    std::shared_ptr<SlotsStatisticsState> m_State;
};

}  // namespace SlotsIntegration
