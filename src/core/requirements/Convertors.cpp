/*
 * Builds live requirement objects from catalogue entries, payments and cooldown categories. For
 * entries and payments an aggregate looks up a key, the dependency or the category, and hands the
 * call to the registered object or to its default. The payment factories share one path: the
 * public Create works out a total, drops it when it is not above 0, and passes it to a protected
 * Create that a subclass can replace. The model objects are handed on to the requirements, so
 * nothing is evaluated here; a null result means that nothing is asked.
 */
#include "core/requirements/Convertors.h"

#include <utility>

#include "core/requirements/Requirements.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

AggregateRequirementConvertor::AggregateRequirementConvertor(
    std::shared_ptr<const IRequirementConvertor> fallback)
    : m_Fallback(std::move(fallback)) {
    Assert::IsNotNull(m_Fallback);
}

void AggregateRequirementConvertor::SetConvertor(const std::string& dependency,
                                                 std::shared_ptr<const IRequirementConvertor> convertor) {
    Assert::IsNotEmpty(dependency);
    Assert::IsNotNull(convertor);
    // A null convertor is not stored, because Convert calls whatever it finds in the map without
    // checking it again.
    if (convertor != nullptr) {
        m_Convertors[dependency] = std::move(convertor);
    }
}

// The lookup uses the exact dependency string, so an item name such as "Job1.2" reaches the
// fallback unless it was registered itself. Null from the chosen convertor is passed on to the
// caller.
RequirementPtr AggregateRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    const auto it = m_Convertors.find(entry.Dependency);
    if (it != m_Convertors.end()) {
        return it->second->Convert(entry);
    }
    return m_Fallback != nullptr ? m_Fallback->Convert(entry) : nullptr;
}

AgeRequirementConvertor::AgeRequirementConvertor(std::shared_ptr<const GameCore::LifeTime> lifeTime)
    : m_LifeTime(std::move(lifeTime)) {
    Assert::IsNotNull(m_LifeTime);
}

RequirementPtr AgeRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    return std::make_shared<AgeRequirement>(m_LifeTime, entry.Value);
}

WelfareRequirementConvertor::WelfareRequirementConvertor(std::shared_ptr<const GameCore::Welfare> welfare)
    : m_Welfare(std::move(welfare)) {
    Assert::IsNotNull(m_Welfare);
}

RequirementPtr WelfareRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    // The entry holds a whole number while welfare is compared as a double, hence the cast.
    return std::make_shared<WelfareRequirement>(m_Welfare, static_cast<double>(entry.Value));
}

InventoryRequirementConvertor::InventoryRequirementConvertor(
    std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {
    Assert::IsNotNull(m_Inventory);
}

RequirementPtr InventoryRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    return std::make_shared<InventoryRequirement>(m_Inventory, entry.Dependency, entry.Value);
}

ItemRequirementConvertor::ItemRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory,
                                                   std::shared_ptr<const GameCore::IExperience> experience)
    : m_Inventory(std::move(inventory)), m_Experience(std::move(experience)) {
    Assert::IsNotNull(m_Inventory);
    Assert::IsNotNull(m_Experience);
}

// The value picks the kind of requirement: {"Job1.2", 6} asks for 6 periods in that item,
// {"Job1.2", 0} asks only that it is held.
RequirementPtr ItemRequirementConvertor::Convert(const GameItemsSettings::Requirement& entry) const {
    if (entry.Value != 0) {
        return std::make_shared<ExperienceRequirement>(m_Experience, entry.Dependency, entry.Value);
    }
    return std::make_shared<ItemRequirement>(m_Inventory, entry.Dependency);
}

// A null collection is accepted here, unlike the model objects of the other convertors, so there
// is no assertion.
GameCollectionRequirementConvertor::GameCollectionRequirementConvertor(
    std::shared_ptr<const GameCollection::ICarsCollection> collection)
    : m_Collection(std::move(collection)) {}

RequirementPtr GameCollectionRequirementConvertor::Convert(
    const GameItemsSettings::Requirement& entry) const {
    // Must come before the subtraction below: the index is unsigned, and 0 - 1 would wrap to a
    // huge number.
    if (entry.Value == 0) {
        return nullptr;
    }
    // Entries count cars from 1 and the collection from 0, so value 3 asks for index 2.
    const unsigned index = entry.Value - 1;
    if (m_Collection != nullptr) {
        Assert::IsTrue(index < m_Collection->TotalItemsCount());
    }
    return std::make_shared<GameCollectionRequirement>(m_Collection, index);
}

PaymentRequirementFactory::PaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance,
                                                     std::uint32_t periodsCount)
    : m_Balance(std::move(balance)), m_PeriodsCount(periodsCount) {
    Assert::IsNotNull(m_Balance);
}

// With 3 periods, a price of 1000 and 40 a month give 3 * 40 + 1000 = 1120. Without a price the
// extra month takes its place, 3 * 40 + 40 = 160, so even 0 periods still ask for the first month.
BigNumber PaymentRequirementFactory::GetTotalPayment(BigNumber oneTimePayment, BigNumber paymentPerMonth,
                                                     std::uint32_t periodsCount) {
    const BigNumber months = paymentPerMonth * static_cast<double>(periodsCount);
    return oneTimePayment != BigNumber::Zero ? months + oneTimePayment : months + paymentPerMonth;
}

RequirementPtr PaymentRequirementFactory::Create(const std::string& category, BigNumber oneTimePayment,
                                                 BigNumber paymentPerMonth) const {
    const BigNumber total = GetTotalPayment(oneTimePayment, paymentPerMonth, m_PeriodsCount);
    // The inner Create is virtual, so RefoundPaymentRequirementFactory changes how the total is
    // checked while the sum and the null for a total of 0 stay the same for both.
    return total > 0 ? Create(category, total) : nullptr;
}

// The category is unnamed because a plain balance check does not depend on it; the override in the
// subclass does use it.
RequirementPtr PaymentRequirementFactory::Create(const std::string&, BigNumber totalPayment) const {
    return std::make_shared<BalanceRequirement>(m_Balance, totalPayment);
}

RefoundPaymentRequirementFactory::RefoundPaymentRequirementFactory(
    std::shared_ptr<const GameCore::IBalance> balance, std::uint32_t periodsCount,
    std::shared_ptr<const GameCore::Refound> refound)
    : PaymentRequirementFactory(std::move(balance), periodsCount), m_Refound(std::move(refound)) {
    Assert::IsNotNull(m_Refound);
}

// The category goes along so that the requirement can find what the item held there gives back.
// The total stays the full price, and the refund is left to the requirement.
RequirementPtr RefoundPaymentRequirementFactory::Create(const std::string& category,
                                                        BigNumber totalPayment) const {
    return std::make_shared<RefoundPaymentRequirement>(m_Balance, m_Refound, totalPayment, category);
}

AggregatePaymentRequirementFactory::AggregatePaymentRequirementFactory(
    std::shared_ptr<const IPaymentRequirementFactory> defaultFactory)
    : m_Default(std::move(defaultFactory)) {
    Assert::IsNotNull(m_Default);
}

void AggregatePaymentRequirementFactory::SetFactory(
    const std::string& category, std::shared_ptr<const IPaymentRequirementFactory> factory) {
    Assert::IsNotNull(factory);
    if (factory != nullptr) {
        m_Factories[category] = std::move(factory);
    }
}

RequirementPtr AggregatePaymentRequirementFactory::Create(const std::string& category,
                                                          BigNumber oneTimePayment,
                                                          BigNumber paymentPerMonth) const {
    const auto it = m_Factories.find(category);
    // Both choices are members, so the reference binds to the stored pointer without copying it.
    const std::shared_ptr<const IPaymentRequirementFactory>& factory =
        it != m_Factories.end() ? it->second : m_Default;
    return factory != nullptr ? factory->Create(category, oneTimePayment, paymentPerMonth) : nullptr;
}

// The requirement is made once, here, and not per category. Create then only decides whether a
// category gets this shared object, which is why a running cooldown counts for all of them at
// once.
CooldownRequirementFactory::CooldownRequirementFactory(
    std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Info(std::move(info)), m_Requirement(std::make_shared<CooldownRequirement>(std::move(cooldown))) {
    Assert::IsNotNull(m_Info);
}

RequirementPtr CooldownRequirementFactory::Create(const std::string& category) const {
    return m_Info != nullptr && m_Info->HasCooldownForCategory(category) ? m_Requirement : nullptr;
}

}  // namespace ItemsRequirements
