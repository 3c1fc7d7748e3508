/*
 * Builds the item chains category by category from hard-coded names, sharing step instances
 * between categories. Steps are added in the order they belong in the chain, and each category
 * ends with the same tail.
 */
#include "core/items/CoreItemsChain.h"

#include "core/items/ItemsNames.h"
#include "core/items/ItemsProcessors.h"

namespace GameCore {

void AddCoreItemsProcessors(const std::shared_ptr<SelectiveItemsProcessor>& root,
                            const CoreItemsChainParts& parts) {
    using ItemsDefinition::ItemsCategory;
    // The root is given the unique steps and they point back to it, so a strong pointer here would
    // form an ownership cycle.
    const std::weak_ptr<IItemsProcessor> weakRoot = root;

    const auto inventory = std::make_shared<InventoryItemsProcessor>(parts.MainInventory);
    const auto oneTimePaid = std::make_shared<OneTimePaidItemsProcessor>(parts.Balance);
    const auto activationTime =
        std::make_shared<ActivationTimeItemsProcessor>(parts.Times, parts.PrevPayments, parts.MainInventory);
    // Activation time comes after the inventory step because, for a transport, it looks for the
    // item held before the new one, which needs the new one to be in the inventory already.
    const auto addTail = [&](const std::string& category) {
        root->AddProcessor(category, activationTime);
        if (parts.ExperienceSchedule) {
            root->AddProcessor(category, parts.ExperienceSchedule);
        }
    };

    // Goes ahead of the inventory step, so the held item is dealt with before the new one is
    // added.
    const auto uniqueCategory = std::make_shared<UniqueCategoryItemsProcessor>(parts.MainInventory, weakRoot);
    for (const std::string category : {"Food", "Accommodation", "Marital", "Clothes", "Lovers"}) {
        root->AddProcessor(category, uniqueCategory);
        root->AddProcessor(category, inventory);
        root->AddProcessor(category, oneTimePaid);
        addTail(category);
    }

    const std::string transport(ItemsCategory::Transport);
    root->AddProcessor(transport, inventory);
    root->AddProcessor(transport, oneTimePaid);
    addTail(transport);

    const std::string education(ItemsCategory::Education);
    // A course has no inventory or one-time price step; the temporal step takes its place.
    root->AddProcessor(education,
                       std::make_shared<TemporalItemsProcessor>(parts.Experience, parts.MainInventory));
    addTail(education);

    const std::string job(ItemsCategory::Job);
    root->AddProcessor(job, std::make_shared<UniqueSectionItemsProcessor>(parts.MainInventory, weakRoot));
    root->AddProcessor(job, inventory);
    root->AddProcessor(job, oneTimePaid);
    root->AddProcessor(job, std::make_shared<DependentItemsProcessor>(parts.Dependency));
    addTail(job);
}

}  // namespace GameCore
