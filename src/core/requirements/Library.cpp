/*
 * Gathers everything that must hold before an item can be taken. A name is looked up in the items
 * library, and the item found is turned into a list by the convertor, the payment factory and the
 * cooldown factory, with the two state checks added in between. Each of those three may answer
 * null for "asks nothing", and the list leaves such answers out. The single-requirement calls use
 * the same convertor and payment factory, but pass the null on to their caller.
 */
#include "core/requirements/Library.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/Requirement.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "core/requirements/factories/ICooldownRequirementFactory.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "core/requirements/kinds/AggregateRequirement.h"
#include "core/requirements/kinds/NotActiveRequirement.h"
#include "core/requirements/kinds/NotLockedRequirement.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

Library::Library(std::shared_ptr<const IItemsLibrary> items,
                 std::shared_ptr<const GameCore::ItemsStateResolver> state,
                 std::shared_ptr<const IRequirementConvertor> convertor,
                 std::shared_ptr<const IPaymentRequirementFactory> paymentFactory,
                 std::shared_ptr<const ICooldownRequirementFactory> cooldownFactory)
    : m_Items(std::move(items)),
      m_State(std::move(state)),
      m_Convertor(std::move(convertor)),
      m_PaymentFactory(std::move(paymentFactory)),
      m_CooldownFactory(std::move(cooldownFactory)) {
    Assert::IsNotNull(m_Items);
    Assert::IsNotNull(m_State);
    Assert::IsNotNull(m_Convertor);
    Assert::IsNotNull(m_PaymentFactory);
    Assert::IsNotNull(m_CooldownFactory);
}

std::vector<RequirementPtr> Library::GetRequirements(std::string_view itemName) const {
    const std::optional<Item> item = m_Items->GetItem(itemName);
    return item.has_value() ? GetRequirements(*item) : std::vector<RequirementPtr>{};
}

// The order of the pushes is the order callers see, and the tests index into it: entries, payment,
// not locked, not active, cooldown.
std::vector<RequirementPtr> Library::GetRequirements(const Item& item) const {
    std::vector<RequirementPtr> requirements;
    for (const GameItemsSettings::Requirement& entry : item.Requirements) {
        // An entry can convert to null, as "Collection" with value 0 does, so the list may be
        // shorter than the entries.
        if (RequirementPtr requirement = m_Convertor->Convert(entry)) {
            requirements.push_back(std::move(requirement));
        }
    }
    if (RequirementPtr payment =
            m_PaymentFactory->Create(item.Category, item.OneTimePayment, item.PaymentPerMonth)) {
        requirements.push_back(std::move(payment));
    }
    // The two state checks are added for every item, so a known item never has an empty list.
    requirements.push_back(std::make_shared<NotLockedRequirement>(m_State, item.Name));
    requirements.push_back(std::make_shared<NotActiveRequirement>(m_State, item.Name));
    if (RequirementPtr cooldown = m_CooldownFactory->Create(item.Category)) {
        requirements.push_back(std::move(cooldown));
    }
    return requirements;
}

std::shared_ptr<const AggregateRequirement> Library::GetAggregateRequirement(
    std::string_view itemName) const {
    // An unknown name gives an empty list, and an aggregate of nothing is fulfilled.
    return std::make_shared<AggregateRequirement>(GetRequirements(itemName));
}

RequirementPtr Library::GetBalanceRequirement(std::string_view itemName) const {
    const std::optional<Item> item = m_Items->GetItem(itemName);
    // The same payment call as in GetRequirements, so both ask for the same sum.
    return item.has_value()
               ? m_PaymentFactory->Create(item->Category, item->OneTimePayment, item->PaymentPerMonth)
               : nullptr;
}

RequirementPtr Library::GetRequirement(const GameItemsSettings::Requirement& entry) const {
    return m_Convertor->Convert(entry);
}

RequirementPtr Library::GetRequirement(const CoreItems::Requirement& entry) const {
    // The catalogue's own entry type differs only in how its fields are named here, so it is
    // rewrapped and takes the same path.
    return GetRequirement(GameItemsSettings::Requirement{entry.Name, entry.Value});
}

RequirementPtr Library::GetRequirement(BigNumber amount) const {
    // The amount goes in as a one-time price without a monthly payment, so the periods add
    // nothing: 70 gives a total of 70, while 0 and -5 give null.
    return m_PaymentFactory->Create(std::string(), amount, BigNumber::Zero);
}

}  // namespace ItemsRequirements
