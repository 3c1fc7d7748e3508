#include "core/requirements/Library.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

namespace {

Item MakeItem(std::string name, std::string category, BigNumber oneTimePayment, BigNumber paymentPerMonth,
              const CoreItems::RequirementsSet& requirements) {
    Assert::IsNotEmpty(name);
    Assert::IsNotEmpty(category);
    return Item{std::move(name), std::move(category), oneTimePayment, paymentPerMonth,
                RequirementsConvertor::Convert(requirements)};
}

}  // namespace

InventoryItemsLibrary::InventoryItemsLibrary(std::shared_ptr<const CoreItems::InventoryLibrary> library)
    : m_Library(std::move(library)) {
    Assert::IsNotNull(m_Library);
}

std::optional<Item> InventoryItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    return MakeItem(item->Name, item->Category, item->OneTimePayment, item->PaymentPerMonth,
                    item->Requirements);
}

EducationItemsLibrary::EducationItemsLibrary(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                             std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    Assert::IsNotNull(m_Library);
    Assert::IsNotEmpty(m_Category);
}

std::optional<Item> EducationItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::EducationItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    return MakeItem(item->Name, m_Category, BigNumber::Zero, item->PaymentPerMonth, item->Requirements);
}

JobItemsLibrary::JobItemsLibrary(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    Assert::IsNotNull(m_Library);
    Assert::IsNotEmpty(m_Category);
}

std::optional<Item> JobItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::JobItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    return MakeItem(item->Name, m_Category, item->OneTimePayment, BigNumber::Zero, item->Requirements);
}

void ItemsLibrary::AddLibrary(std::shared_ptr<const IItemsLibrary> library) {
    Assert::IsNotNull(library);
    if (library != nullptr) {
        m_Libraries.push_back(std::move(library));
    }
}

std::optional<Item> ItemsLibrary::GetItem(std::string_view name) const {
    for (const auto& library : m_Libraries) {
        if (std::optional<Item> item = library->GetItem(name)) {
            return item;
        }
    }
    return std::nullopt;
}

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

std::vector<RequirementPtr> Library::GetRequirements(const Item& item) const {
    std::vector<RequirementPtr> requirements;
    for (const GameItemsSettings::Requirement& entry : item.Requirements) {
        if (RequirementPtr requirement = m_Convertor->Convert(entry)) {
            requirements.push_back(std::move(requirement));
        }
    }
    if (RequirementPtr payment =
            m_PaymentFactory->Create(item.Category, item.OneTimePayment, item.PaymentPerMonth)) {
        requirements.push_back(std::move(payment));
    }
    requirements.push_back(std::make_shared<NotLockedRequirement>(m_State, item.Name));
    requirements.push_back(std::make_shared<NotActiveRequirement>(m_State, item.Name));
    if (RequirementPtr cooldown = m_CooldownFactory->Create(item.Category)) {
        requirements.push_back(std::move(cooldown));
    }
    return requirements;
}

std::shared_ptr<const AggregateRequirement> Library::GetAggregateRequirement(
    std::string_view itemName) const {
    return std::make_shared<AggregateRequirement>(GetRequirements(itemName));
}

RequirementPtr Library::GetBalanceRequirement(std::string_view itemName) const {
    const std::optional<Item> item = m_Items->GetItem(itemName);
    return item.has_value()
               ? m_PaymentFactory->Create(item->Category, item->OneTimePayment, item->PaymentPerMonth)
               : nullptr;
}

RequirementPtr Library::GetRequirement(const GameItemsSettings::Requirement& entry) const {
    return m_Convertor->Convert(entry);
}

RequirementPtr Library::GetRequirement(const CoreItems::Requirement& entry) const {
    return GetRequirement(GameItemsSettings::Requirement{entry.Name, entry.Value});
}

RequirementPtr Library::GetRequirement(BigNumber amount) const {
    return m_PaymentFactory->Create(std::string(), amount, BigNumber::Zero);
}

}  // namespace ItemsRequirements
