/*
 * Copies the name of each activated job into a user property, and does nothing when the reporter
 * or the item is null.
 */
#include "analytics/game/JobUserPropertyReporter.h"

#include "core/items/ItemsCategory.h"

namespace Statistics {

JobUserPropertyReporter::JobUserPropertyReporter(di::Optional<IReporter> reporter)
    : m_Reporter(std::move(reporter)), m_Category(ItemsDefinition::ItemsCategory::Job) {}

void JobUserPropertyReporter::Activate(const GameCore::ItemPtr& item) {
    if (m_Reporter && item) {
        m_Reporter->SetUserProps({{std::string(JobProperty), item->Name()}});
    }
}

}  // namespace Statistics
