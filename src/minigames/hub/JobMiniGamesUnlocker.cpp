#include "minigames/hub/JobMiniGamesUnlocker.h"

#include <cstdint>

#include "core/items/ItemsCategory.h"

namespace MiniGames {

JobMiniGamesUnlocker::JobMiniGamesUnlocker(std::vector<std::shared_ptr<UnlockByJobLevelInfo>> rules,
                                           di::Required<State> state,
                                           di::Required<const CoreItems::JobLibrary> jobs,
                                           di::Required<const GameCore::Inventory> inventory)
    : m_Rules(std::move(rules)),
      m_State(std::move(state)),
      m_Jobs(std::move(jobs)),
      m_Inventory(std::move(inventory)),
      m_Category(ItemsDefinition::ItemsCategory::Job) {}

void JobMiniGamesUnlocker::OnLoaded() {
    for (const auto& job : m_Inventory->GetItemsInCategory(m_Category)) {
        TryToUnlock(job->Name());
    }
}

void JobMiniGamesUnlocker::TryToUnlock(std::string_view jobName) {
    // Both orders as signed 64-bit values: an unknown job (-1) opens nothing, and a rule of an
    // unknown job (the top of the unsigned range) is never reached.
    const std::int64_t order = m_Jobs->GetOrder(jobName);
    for (const auto& rule : m_Rules) {
        if (order >= static_cast<std::int64_t>(rule->JobOrder())) {
            m_State->Unlock(rule->GameName());
        }
    }
}

}  // namespace MiniGames
