/*
 * Translates the live charges and queue into the saved record and back, with the time cut to whole
 * seconds.
 */
#include "minigames/slots/guarantee/GuaranteeWinningStateSaveHandler.h"

#include <algorithm>
#include <chrono>

#include "frame/save/SaveChecks.h"

namespace SlotsIntegration {

GuaranteeWinningState GuaranteeWinningStateSaveHandler::GetState() const {
    const auto& last = m_Charges->LastActivationTime();
    // A missing time is written as 0, which SetState reads back as no time.
    return {m_Steps->GetSteps(), m_Charges->Count(),
            last ? std::chrono::floor<std::chrono::seconds>(*last).time_since_epoch().count() : 0};
}

void GuaranteeWinningStateSaveHandler::SetState(const std::optional<GuaranteeWinningState>& state) {
    // An absent record, which Restart passes too, becomes an empty queue, the maximum of charges
    // and no time.
    const GuaranteeWinningState loaded = state.value_or(GuaranteeWinningState{{}, m_Charges->MaxCount(), 0});
    // No more charges than the offer holds, and a time within the clock's range.
    m_Charges->SetCharges(std::min(loaded.ChargesCount, m_Charges->MaxCount()),
                          loaded.LastActivationTimeStamp > 0
                              ? std::optional(ProjectUtils::ServerDateTime(std::chrono::seconds(
                                    SaveSystem::HoldTimeStamp(loaded.LastActivationTimeStamp))))
                              : std::nullopt);
    // Replaces the queue, so steps queued before the load are dropped.
    m_Steps->SetSteps(loaded.Steps);
}

}  // namespace SlotsIntegration
