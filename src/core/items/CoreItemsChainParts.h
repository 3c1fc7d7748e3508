#pragma once

#include <memory>

#include "core/items/Dependency.h"
#include "core/items/IBalance.h"
#include "core/items/IDependencySet.h"
#include "core/items/IExperience.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"

namespace GameCore {

// What the core steps of the item chains work on. The experience schedule step is optional
// until the experience feature supplies it.
struct CoreItemsChainParts {
    std::shared_ptr<GameCore::Inventory> MainInventory;
    std::shared_ptr<IBalance> Balance;
    std::shared_ptr<IExperience> Experience;
    std::shared_ptr<IDependencySet> Dependency;
    std::shared_ptr<GameCore::ActivationTime> Times;
    std::shared_ptr<GameCore::PrevPaymentInfo> PrevPayments;
    std::shared_ptr<IItemsProcessor> ExperienceSchedule;
};

// Adds the core steps to the root chain, category by category, as the category table's chain
// and uniqueness say (see CategoryChain).
// Hooks of other features are appended after these.
void AddCoreItemsProcessors(const std::shared_ptr<SelectiveItemsProcessor>& root,
                            const CoreItemsChainParts& parts);

}  // namespace GameCore
