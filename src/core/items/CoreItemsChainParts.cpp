/*
 * Builds the item chains by walking CategoryTable and turning each row's Chain and Unique values
 * into steps on the root. One instance of each step serves every category that uses it. The switch
 * adds the steps particular to a chain, then the shared tail closes it.
 */
#include "core/items/CoreItemsChainParts.h"

#include "core/items/CategoryInfo.h"
#include "core/items/Dependency.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/activation/ActivationTimeItemsProcessor.h"
#include "core/items/processors/DependentItemsProcessor.h"
#include "core/items/processors/InventoryItemsProcessor.h"
#include "core/items/processors/OneTimePaidItemsProcessor.h"
#include "core/items/processors/TemporalItemsProcessor.h"
#include "core/items/processors/UniqueCategoryItemsProcessor.h"
#include "core/items/processors/UniqueSectionItemsProcessor.h"

namespace GameCore {

void AddCoreItemsProcessors(const std::shared_ptr<SelectiveItemsProcessor>& root,
                            const CoreItemsChainParts& parts) {
    using ItemsDefinition::CategoryChain;
    // Weak because the root is given the steps that refer back to it; a strong pointer would keep
    // both alive forever.
    const std::weak_ptr<IItemsProcessor> weakRoot = root;

    const auto inventory = std::make_shared<InventoryItemsProcessor>(parts.MainInventory);
    const auto oneTimePaid = std::make_shared<OneTimePaidItemsProcessor>(parts.Balance);
    const auto activationTime =
        std::make_shared<ActivationTimeItemsProcessor>(parts.Times, parts.PrevPayments, parts.MainInventory);
    // Has to follow the inventory step: for a transport, activation time finds the superseded item
    // by its place before the new one. The schedule step is left out when it is null.
    const auto addTail = [&](const std::string& category) {
        root->AddProcessor(category, activationTime);
        if (parts.ExperienceSchedule) {
            root->AddProcessor(category, parts.ExperienceSchedule);
        }
    };

    const auto uniqueCategory = std::make_shared<UniqueCategoryItemsProcessor>(parts.MainInventory, weakRoot);
    const auto temporal = std::make_shared<TemporalItemsProcessor>(parts.Experience, parts.MainInventory);
    const auto uniqueSection = std::make_shared<UniqueSectionItemsProcessor>(parts.MainInventory, weakRoot);
    const auto dependent = std::make_shared<DependentItemsProcessor>(parts.Dependency);
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        const std::string category(info.Name);
        switch (info.Chain) {
            case CategoryChain::None:
                // Moves on to the next row, so a category without a chain gets no tail either; the
                // other cases break out of the switch and reach it.
                continue;
            case CategoryChain::Inventory:
                // Food is unique and gets uniqueness, inventory, price and the tail; Transport is
                // not, so it starts at inventory and earlier vehicles stay held.
                if (info.Unique) {
                    root->AddProcessor(category, uniqueCategory);
                }
                root->AddProcessor(category, inventory);
                root->AddProcessor(category, oneTimePaid);
                break;
            case CategoryChain::Course:
                root->AddProcessor(category, temporal);
                break;
            case CategoryChain::Job:
                // Jobs are made unique by section, whatever the row's Unique flag says, which is
                // false for Job.
                root->AddProcessor(category, uniqueSection);
                root->AddProcessor(category, inventory);
                root->AddProcessor(category, oneTimePaid);
                root->AddProcessor(category, dependent);
                break;
        }
        addTail(category);
    }
}

}  // namespace GameCore
