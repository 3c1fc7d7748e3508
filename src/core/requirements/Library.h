#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalogue/Requirement.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "core/requirements/factories/ICooldownRequirementFactory.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "core/requirements/kinds/AggregateRequirement.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "di/Deps.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// The one entry point to the requirements of items. Every call builds new requirement objects
// that keep reading the live model.
class Library {
public:
    using Inject = di::Deps<IItemsLibrary, GameCore::ItemsStateResolver, IRequirementConvertor,
                            IPaymentRequirementFactory, ICooldownRequirementFactory>;

    Library(std::shared_ptr<const IItemsLibrary> items,
            std::shared_ptr<const GameCore::ItemsStateResolver> state,
            std::shared_ptr<const IRequirementConvertor> convertor,
            std::shared_ptr<const IPaymentRequirementFactory> paymentFactory,
            std::shared_ptr<const ICooldownRequirementFactory> cooldownFactory);

    // The catalogue entries in order, the money, not locked, not held, the cooldown; empty for
    // an unknown name.
    std::vector<RequirementPtr> GetRequirements(std::string_view itemName) const;
    std::vector<RequirementPtr> GetRequirements(const Item& item) const;
    // Holds for an unknown name.
    std::shared_ptr<const AggregateRequirement> GetAggregateRequirement(std::string_view itemName) const;
    // Null for an unknown item or one that asks no money.
    RequirementPtr GetBalanceRequirement(std::string_view itemName) const;
    RequirementPtr GetRequirement(const GameItemsSettings::Requirement& entry) const;
    RequirementPtr GetRequirement(const CoreItems::Requirement& entry) const;
    // Null for an amount of 0 or less.
    RequirementPtr GetRequirement(ProjectUtils::BigNumber amount) const;

private:
    std::shared_ptr<const IItemsLibrary> m_Items;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_State;
    std::shared_ptr<const IRequirementConvertor> m_Convertor;
    std::shared_ptr<const IPaymentRequirementFactory> m_PaymentFactory;
    std::shared_ptr<const ICooldownRequirementFactory> m_CooldownFactory;
};

}  // namespace ItemsRequirements
