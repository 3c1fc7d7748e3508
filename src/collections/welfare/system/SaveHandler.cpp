/*
 * Moves cooldowns between the save record and the shared store, replacing the whole content of the
 * store at each load or restart.
 */
#include "collections/welfare/system/SaveHandler.h"

#include <utility>

#include "frame/save/RestartSettings.h"
#include "values/Assert.h"

namespace WelfareSystem {

SaveHandler::SaveHandler(std::shared_ptr<Cooldown> cooldown) : m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

void SaveHandler::SetState(const std::optional<State>& state) {
    // Clearing comes before the check for a record, so a load without one does not keep the
    // cooldowns of the game played before.
    m_Cooldown->Clear();
    if (!state) {
        return;
    }
    for (const Cooldown::Item& item : state->Cooldown) {
        m_Cooldown->SetPeriods(item.Name, item.Periods);
    }
}

void SaveHandler::Restart(const SaveSystem::RestartSettings&) {
    m_Cooldown->Clear();
}

}  // namespace WelfareSystem
