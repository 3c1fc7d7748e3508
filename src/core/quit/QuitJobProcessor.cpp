/*
 * Moves the character from the current job back to its fallback jobs. Quit finds the fallback,
 * drops the job with its experience, lowers the items the fallback does not need, takes the
 * fallback jobs not yet held, tells the handlers and posts one update. The inventory is only read
 * here; changes go by name through the items processor.
 */
#include "core/quit/QuitJobProcessor.h"

#include <algorithm>

#include "core/catalogue/JobItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "values/Assert.h"

namespace GameCore {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;
using ItemsDefinition::ItemsSections;
using ProjectUtils::BigNumber;

QuitJobProcessor::QuitJobProcessor(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                   std::shared_ptr<const NextJobDetector> jobDetector,
                                   std::shared_ptr<IItemsNameProcessor> itemsProcessor,
                                   std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                                   std::shared_ptr<IExperience> experience,
                                   std::shared_ptr<const Inventory> inventory,
                                   std::vector<std::shared_ptr<IQuitJobHandler>> handlers)
    : m_UpdateDispatcher(std::move(updateDispatcher)),
      m_JobDetector(std::move(jobDetector)),
      m_ItemsProcessor(std::move(itemsProcessor)),
      m_InventoryLibrary(std::move(inventoryLibrary)),
      m_Experience(std::move(experience)),
      m_Inventory(std::move(inventory)),
      m_Handlers(std::move(handlers)),
      m_InventoryCategories(ItemsCategory::GetQuitDowngradeCategories()) {
    // The handler list is not asserted, as an empty one is valid: the loop in Quit then tells
    // nobody.
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
    DebugUtils::Assert::IsNotNull(m_JobDetector);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
    DebugUtils::Assert::IsNotNull(m_InventoryLibrary);
    DebugUtils::Assert::IsNotNull(m_Experience);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

bool QuitJobProcessor::CouldQuit(std::string_view itemName) const {
    // While no job is held the null check gives false for any name, an empty one included.
    const auto current = m_JobDetector->GetCurrentJob();
    return current && current->Name == itemName;
}

void QuitJobProcessor::Quit() {
    const auto current = m_JobDetector->GetCurrentJob();
    if (!current) {
        return;
    }
    // Read before the job is dropped: the fallback is relative to it.
    const std::vector<CoreItems::JobItemPtr> fallbackJobs = GetFallbackJobs();
    const std::string jobName = current->Name;

    m_ItemsProcessor->Deactivate(jobName);
    m_Experience->ResetItem(jobName, 0);
    DowngradeItems(fallbackJobs);
    for (const auto& job : fallbackJobs) {
        // The main job may still be held beside the additional one just quit. Leaving
        // AdditionalJob1.1 with Job1.1 held makes Job1.1 the fallback, and it must not be
        // activated twice.
        if (!m_Inventory->HasItem(job->Name)) {
            m_ItemsProcessor->Activate(job->Name);
        }
    }
    // Handlers run once the inventory has settled but before the update is posted, so what they
    // change is in place when observers look.
    for (const auto& handler : m_Handlers) {
        handler->OnQuit(jobName);
    }
    m_UpdateDispatcher->Post();
}

std::vector<CoreItems::JobItemPtr> QuitJobProcessor::GetFallbackJobs() const {
    std::vector<CoreItems::JobItemPtr> jobs;
    const auto prev = m_JobDetector->GetPrevJob();
    if (!prev) {
        return jobs;
    }
    jobs.push_back(prev);
    // An additional job does not stand alone: quitting Job2.2 gives AdditionalJob2.1, then Job2.1
    // as the nearest main job. An empty result means the character ends up jobless.
    if (prev->Section != ItemsSections::Main) {
        const auto main = m_JobDetector->GetPrevMainJob();
        if (main && main->Name != prev->Name) {
            jobs.push_back(main);
        }
    }
    return jobs;
}

void QuitJobProcessor::DowngradeItems(const std::vector<CoreItems::JobItemPtr>& fallbackJobs) {
    for (const std::string& category : m_InventoryCategories) {
        const std::uint32_t held = m_Inventory->GetLevelInCategory(category);
        std::uint32_t needed = 0;
        for (const auto& job : fallbackJobs) {
            // The highest level any fallback job asks for, so both jobs of a pair stay satisfied.
            // With no fallback it remains 0.
            needed = std::max(needed, job->Requirements.GetRequiredValue(category));
        }
        // Quitting never raises a level: with 3 needed and 2 held the category is left as it is.
        if (needed >= held) {
            continue;
        }
        // Names are indexed from zero, so level 2 of Food is index 1, Food2. Level 0 has no item
        // and gives an empty name.
        const std::string neededName =
            needed > 0 ? ItemsNames::GetName(category, static_cast<int>(needed) - 1) : std::string();
        // Strictly greater, so an item that costs the same per month stays. When nothing is needed
        // the comparison is with zero, and only an item with a monthly payment is dropped.
        if (!(GetHeldPayment(category) > GetCataloguePayment(neededName))) {
            continue;
        }
        if (needed > 0) {
            // The category keeps one item: taking the cheaper one drops the dearer one.
            m_ItemsProcessor->Activate(neededName);
        } else if (const auto item = m_Inventory->GetItemInCategory(category)) {
            m_ItemsProcessor->Deactivate(item->Name());
        }
    }
}

// An empty category and an item without a monthly payment both count as zero.
BigNumber QuitJobProcessor::GetHeldPayment(std::string_view category) const {
    const auto item = m_Inventory->GetItemInCategory(category);
    const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(item.get());
    return paid ? paid->PaymentPerMonth() : BigNumber::Zero;
}

BigNumber QuitJobProcessor::GetCataloguePayment(std::string_view name) const {
    if (name.empty()) {
        return BigNumber::Zero;
    }
    const auto item = m_InventoryLibrary->GetItem(name);
    return item ? item->PaymentPerMonth : BigNumber::Zero;
}

}  // namespace GameCore
