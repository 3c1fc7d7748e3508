/*
 * Chooses which form of a course reaches the inventory, the running or the completed one, by
 * comparing its recorded periods with its duration. Items that are not temporal pass unchanged.
 */
#include "core/items/processors/TemporalItemsProcessor.h"

#include <memory>
#include <utility>

#include "core/items/IExperience.h"
#include "core/items/IItem.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

TemporalItemsProcessor::TemporalItemsProcessor(std::shared_ptr<const IExperience> experience,
                                               std::shared_ptr<Inventory> inventory)
    : m_Experience(std::move(experience)), m_ItemsProcessor(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Experience.get());
}

bool TemporalItemsProcessor::IsFinished(const ITemporalItem& item) const {
    // Reaching the duration is enough: for a duration of 6, 5 periods are unfinished and 6 are
    // finished.
    return m_Experience->GetPeriods(item.Name()) >= item.Duration();
}

void TemporalItemsProcessor::Activate(const ItemPtr& item) {
    ItemPtr taken = item;
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    if (temporal && IsFinished(*temporal)) {
        // Removes the running form before the completed one is stored. It calls the inner
        // processor directly, because this class's own Deactivate would pick the completed form
        // instead.
        m_ItemsProcessor.Deactivate(item);
        taken = temporal->GetCompletedItem();
    }
    m_ItemsProcessor.Activate(taken);
}

void TemporalItemsProcessor::Deactivate(const ItemPtr& item) {
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    // The form is chosen from the periods at the time of the call, so they must not be reset
    // before the drop.
    m_ItemsProcessor.Deactivate(temporal && IsFinished(*temporal) ? temporal->GetCompletedItem() : item);
}

void TemporalItemsProcessor::Restore(const ItemPtr& item) {
    const auto temporal = std::dynamic_pointer_cast<const ITemporalItem>(item);
    m_ItemsProcessor.Restore(temporal && IsFinished(*temporal) ? temporal->GetCompletedItem() : item);
}

}  // namespace GameCore
