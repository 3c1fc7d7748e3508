/*
 * Reports the end of a life as one event with the reason, the age and the job held, read from the
 * inventory and the life time at the moment of the call.
 */
#include "analytics/game/GameOverReporter.h"

#include <stdexcept>
#include <string>

#include "core/items/ItemsCategory.h"

namespace Statistics {

GameOverReporter::GameOverReporter(std::shared_ptr<GameCore::Inventory> inventory,
                                   std::shared_ptr<GameCore::LifeTime> lifeTime,
                                   di::Optional<IReporter> reporter)
    : m_Inventory(std::move(inventory)), m_LifeTime(std::move(lifeTime)), m_Reporter(std::move(reporter)) {
    if (!m_Inventory || !m_LifeTime) {
        throw std::invalid_argument("GameOverReporter: the inventory and the life time are required");
    }
}

// Call it while the inventory still holds the ended life's items, or the job is lost from the
// report.
void GameOverReporter::ReportGameOver(std::string_view reason) {
    if (!m_Reporter) {
        return;
    }
    const auto jobs = m_Inventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Job);
    // The last job in the list is the one reported. The empty case needs NoJob because back() on
    // an empty container is undefined.
    const std::string job = jobs.empty() ? std::string(NoJob) : jobs.back()->Name();
    m_Reporter->LogEvent(EventName,
                         {{"reason", std::string(reason)}, {"age", m_LifeTime->Age()}, {"job", job}});
}

}  // namespace Statistics
