/*
 * Adds months to an item's count and completes a held course once the count reaches its duration.
 * ReportItem and Finish both look the course up in the inventory and end in Complete, which marks
 * the count and sends the course through the item chain again.
 */
#include "core/experience/ExperienceReporter.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/experience/Experience.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "values/Assert.h"

namespace GameCore {

ExperienceReporter::ExperienceReporter(std::shared_ptr<IItemsProcessor> itemsProcessor,
                                       std::shared_ptr<Experience> experience,
                                       std::shared_ptr<const Inventory> inventory)
    : m_ItemsProcessor(std::move(itemsProcessor)),
      m_Experience(std::move(experience)),
      m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

std::shared_ptr<const ITemporalItem> ExperienceReporter::HeldTemporal(std::string_view itemName) const {
    InventoryItemPtr item = m_Inventory->GetItem(itemName);
    const ITemporalItem* temporal = item != nullptr ? item->AsTemporal() : nullptr;
    // The returned pointer shares ownership of the inventory item but points at its temporal side,
    // so the course stays alive while the chain replaces it.
    return temporal != nullptr ? std::shared_ptr<const ITemporalItem>(std::move(item), temporal) : nullptr;
}

bool ExperienceReporter::IsFinished(const ITemporalItem& item) const {
    return m_Experience->GetPeriods(item.Name()) >= item.Duration();
}

void ExperienceReporter::ReportItem(std::string_view itemName, std::uint32_t periods) {
    const auto item = HeldTemporal(itemName);
    // Read before the months are added, so that only the report crossing the duration completes
    // the course. With a duration of 6 and 5 months counted, one more turns false into true; a
    // later report finds true and stops there.
    const bool wasFinished = item && IsFinished(*item);
    m_Experience->ReportItem(itemName, periods);
    if (item && !wasFinished && IsFinished(*item)) {
        Complete(item);
    }
}

void ExperienceReporter::Finish(std::string_view itemName) {
    const auto item = HeldTemporal(itemName);
    if (item && !IsFinished(*item)) {
        Complete(item);
    }
}

void ExperienceReporter::Complete(const std::shared_ptr<const ITemporalItem>& item) {
    m_Experience->ResetItem(item->Name(), Experience::FinishedPeriods);
    // The chain sees the course finished and holds its completed item instead; the name stays
    // scheduled.
    m_ItemsProcessor->Activate(item);
}

}  // namespace GameCore
