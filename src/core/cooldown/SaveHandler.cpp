/*
 * Translates between the live cooldown and its save record: GetState reads the cooldown, and both
 * SetState and Restart write it through Reset. The finish time travels as whole seconds.
 */
#include "core/cooldown/SaveHandler.h"

#include <chrono>
#include <utility>

#include "core/cooldown/State.h"
#include "util/time/StoredTime.h"
#include "values/Assert.h"

namespace ItemsCooldown {

SaveHandler::SaveHandler(std::shared_ptr<Cooldown> cooldown) : m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Cooldown->Reset();
}

State SaveHandler::GetState() const {
    State state;
    state.CooldownFinishTimeStamp = ToTimeStamp(m_Cooldown->GetFinishTime());
    // An idle cooldown leaves the name and the payment empty, so no item or amount is stored for
    // it.
    if (m_Cooldown->IsActive()) {
        state.ItemName = m_Cooldown->GetItemName();
        state.HeldPayment = m_Cooldown->GetHeldPayment();
    }
    return state;
}

void SaveHandler::SetState(const std::optional<State>& record) {
    // A missing record reads as a default State, whose time stamp of 0 becomes MinFinishTime.
    const State state = record.value_or(State{});
    m_Cooldown->Reset(state.ItemName.value_or(std::string()), FromTimeStamp(state.CooldownFinishTimeStamp),
                      state.HeldPayment);
}

std::int64_t SaveHandler::ToTimeStamp(ServerDateTime time) {
    // floor rounds down on both sides of the epoch: 10.9 s gives 10 and -0.5 s gives -1. A
    // restored finish can thus be up to a second early.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

ServerDateTime SaveHandler::FromTimeStamp(std::int64_t timeStamp) {
    return timeStamp > 0 ? ProjectUtils::StoredServerTime(timeStamp) : Cooldown::MinFinishTime;
}

}  // namespace ItemsCooldown
