/*
 * Answers yes-or-no questions about the state of the game, such as whether a balance covers a
 * price or an item is held. Constructors store a shared pointer to a model together with the
 * wanted threshold, name or index, and IsFullFilled compares the two when called. No answer is
 * cached, so two calls may differ if the model changed in between. AggregateRequirement joins
 * other requirements into one with a logical and.
 */
#include "core/requirements/Requirements.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

AgeRequirement::AgeRequirement(std::shared_ptr<const GameCore::LifeTime> lifeTime, std::uint32_t age)
    : m_LifeTime(std::move(lifeTime)), m_Age(age) {
    // The member is checked, not the parameter: std::move has already emptied lifeTime by this
    // point. The other constructors follow the same pattern.
    Assert::IsNotNull(m_LifeTime);
}

bool AgeRequirement::IsFullFilled() const {
    // The null test must come first, as && then skips the call through the pointer. The bound is
    // inclusive: with m_Age 18, an age of 18 passes and 17 does not.
    return m_LifeTime != nullptr && m_LifeTime->Age() >= m_Age;
}

WelfareRequirement::WelfareRequirement(std::shared_ptr<const GameCore::Welfare> welfare, double value)
    : m_Welfare(std::move(welfare)), m_Value(value) {
    Assert::IsNotNull(m_Welfare);
}

bool WelfareRequirement::IsFullFilled() const {
    return m_Welfare != nullptr && m_Welfare->Value() >= m_Value;
}

InventoryRequirement::InventoryRequirement(std::shared_ptr<const GameCore::Inventory> inventory,
                                           std::string category, std::uint32_t level)
    : m_Inventory(std::move(inventory)), m_Category(std::move(category)), m_Level(level) {
    Assert::IsNotNull(m_Inventory);
    Assert::IsNotEmpty(m_Category);
}

bool InventoryRequirement::IsFullFilled() const {
    return m_Inventory != nullptr && m_Inventory->GetLevelInCategory(m_Category) >= m_Level;
}

ExperienceRequirement::ExperienceRequirement(std::shared_ptr<const GameCore::IExperience> experience,
                                             std::string item, std::uint32_t periodsCount)
    : m_Experience(std::move(experience)), m_Item(std::move(item)), m_PeriodsCount(periodsCount) {
    Assert::IsNotNull(m_Experience);
    Assert::IsNotEmpty(m_Item);
}

bool ExperienceRequirement::IsFullFilled() const {
    return m_Experience != nullptr && m_Experience->GetPeriods(m_Item) >= m_PeriodsCount;
}

ItemRequirement::ItemRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string item)
    : m_Inventory(std::move(inventory)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_Inventory);
    Assert::IsNotEmpty(m_Item);
}

bool ItemRequirement::IsFullFilled() const {
    return m_Inventory != nullptr && m_Inventory->HasItem(m_Item);
}

// Unlike its neighbours this constructor does not assert, because a null collection is an accepted
// input.
GameCollectionRequirement::GameCollectionRequirement(
    std::shared_ptr<const GameCollection::ICarsCollection> collection, unsigned index)
    : m_Collection(std::move(collection)), m_Index(index) {}

bool GameCollectionRequirement::IsFullFilled() const {
    // The index is zero-based and is checked before IsCollected sees it. With 5 items in total, 0
    // to 4 are passed on, while 5 gives false without the call.
    return m_Collection != nullptr && m_Index < m_Collection->TotalItemsCount() &&
           m_Collection->IsCollected(m_Index);
}

BalanceRequirement::BalanceRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                                       ProjectUtils::BigNumber amount)
    : m_Balance(std::move(balance)), m_Amount(amount) {
    Assert::IsNotNull(m_Balance);
}

bool BalanceRequirement::IsFullFilled() const {
    return m_Balance != nullptr && m_Balance->IsEnough(m_Amount);
}

RefoundPaymentRequirement::RefoundPaymentRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                                                     std::shared_ptr<const GameCore::Refound> refound,
                                                     ProjectUtils::BigNumber payment,
                                                     std::string refoundCategory)
    : m_Balance(std::move(balance)),
      m_Refound(std::move(refound)),
      m_Payment(payment),
      m_RefoundCategory(std::move(refoundCategory)) {
    Assert::IsNotNull(m_Balance);
    Assert::IsNotNull(m_Refound);
}

bool RefoundPaymentRequirement::IsFullFilled() const {
    if (m_Balance == nullptr) {
        return false;
    }
    // Without a refund source the refund counts as zero, so the balance has to cover the full
    // payment.
    const ProjectUtils::BigNumber refound =
        m_Refound != nullptr ? m_Refound->EvaluateRefound(m_RefoundCategory) : ProjectUtils::BigNumber::Zero;
    // Only the difference is asked of the balance: a payment of 100 with a refund of 30 needs 70.
    return m_Balance->IsEnough(m_Payment - refound);
}

NotLockedRequirement::NotLockedRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state,
                                           std::string item)
    : m_State(std::move(state)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_State);
    Assert::IsNotEmpty(m_Item);
}

bool NotLockedRequirement::IsFullFilled() const {
    // A null state gives false, so an unknown lock state counts as locked.
    return m_State != nullptr && !m_State->IsLocked(m_Item);
}

NotActiveRequirement::NotActiveRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state,
                                           std::string item)
    : m_State(std::move(state)), m_Item(std::move(item)) {
    Assert::IsNotNull(m_State);
    Assert::IsNotEmpty(m_Item);
}

bool NotActiveRequirement::IsFullFilled() const {
    // Either state alone is enough to fail the requirement.
    return m_State != nullptr && !m_State->IsActive(m_Item) && !m_State->IsInProgress(m_Item);
}

CooldownRequirement::CooldownRequirement(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Cooldown(std::move(cooldown)) {
    Assert::IsNotNull(m_Cooldown);
}

bool CooldownRequirement::IsFullFilled() const {
    return m_Cooldown != nullptr && !m_Cooldown->IsActive();
}

AggregateRequirement::AggregateRequirement(std::vector<RequirementPtr> requirements)
    : m_Requirements(std::move(requirements)) {}

bool AggregateRequirement::IsFullFilled() const {
    // Stops at the first unmet entry, so later ones may not be asked. A null entry counts as met:
    // {met, null} gives true, {null, unmet} gives false.
    return std::all_of(m_Requirements.begin(), m_Requirements.end(), [](const RequirementPtr& requirement) {
        return requirement == nullptr || requirement->IsFullFilled();
    });
}

}  // namespace ItemsRequirements
