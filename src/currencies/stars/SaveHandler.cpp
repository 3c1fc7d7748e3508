/*
 * Puts the star balance and the set of granted items back from a record, or resets them when a new
 * life begins.
 */
#include "currencies/stars/SaveHandler.h"

namespace MetaIntegration {

void SaveHandler::SetState(const std::optional<State>& state) {
    const State loaded = state.value_or(State());
    // Marking only adds names, so items granted before the load would otherwise stay granted.
    m_Info->ClearActivatedItems();
    for (const std::string& name : loaded.ActivatedItems) {
        m_Info->MarkAsActivated(name);
    }
    m_Balance->Set(loaded.Stars);
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    m_Info->ClearActivatedItems();
    if (!settings.HardMode) {
        m_Balance->Set(0);
    }
}

}  // namespace MetaIntegration
