#pragma once

#include <memory>

#include "core/requirements/convertors/AggregateRequirementConvertor.h"
#include "core/requirements/factories/AggregatePaymentRequirementFactory.h"
#include "core/requirements/libraries/ItemsLibrary.h"
#include "di/Container.h"

namespace ItemsRequirements {

// The requirements library and what it is made of. Needs the three catalogues, InventoryGroup,
// LifeTime, WelfareGroup, GameCore::Experience, GameCore::Balance, GameCore::Refound, the
// cooldown's CooldownInfo and Cooldown, and IItemsState; the cars collection is optional.
class RequirementsLibraryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<ItemsLibrary> CreateItemsLibrary(di::Container& context);
    static std::shared_ptr<AggregateRequirementConvertor> CreateConvertor(di::Container& context);
    static std::shared_ptr<AggregatePaymentRequirementFactory> CreatePaymentFactory(di::Container& context);
};

}  // namespace ItemsRequirements
