#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/GameItemsSettings.h"
#include "core/catalogue/Requirement.h"
#include "core/cooldown/Cooldown.h"
#include "core/items/IBalance.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "di/Deps.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// A catalogue record's pairs as requirement entries, in their order.
class RequirementsConvertor {
public:
    static std::vector<GameItemsSettings::Requirement> Convert(
        const CoreItems::RequirementsSet& requirements) {
        return GameItemsSettings::Convert(requirements);
    }
};

// One catalogue entry into a live requirement; null when the entry asks nothing.
class IRequirementConvertor {
public:
    virtual ~IRequirementConvertor() = default;
    virtual RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const = 0;
};

// Picks the convertor by the entry's dependency, the fallback for any other.
class AggregateRequirementConvertor final : public IRequirementConvertor {
public:
    explicit AggregateRequirementConvertor(std::shared_ptr<const IRequirementConvertor> fallback);

    // A later convertor for the same dependency replaces the earlier one.
    void SetConvertor(const std::string& dependency, std::shared_ptr<const IRequirementConvertor> convertor);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::map<std::string, std::shared_ptr<const IRequirementConvertor>, std::less<>> m_Convertors;
    std::shared_ptr<const IRequirementConvertor> m_Fallback;
};

class AgeRequirementConvertor final : public IRequirementConvertor {
public:
    explicit AgeRequirementConvertor(std::shared_ptr<const GameCore::LifeTime> lifeTime);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
};

class WelfareRequirementConvertor final : public IRequirementConvertor {
public:
    explicit WelfareRequirementConvertor(std::shared_ptr<const GameCore::Welfare> welfare);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCore::Welfare> m_Welfare;
};

// The entry's dependency is the category, its value the level.
class InventoryRequirementConvertor final : public IRequirementConvertor {
public:
    explicit InventoryRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

// An item name: months in it when the value is not 0, else holding it.
class ItemRequirementConvertor final : public IRequirementConvertor {
public:
    ItemRequirementConvertor(std::shared_ptr<const GameCore::Inventory> inventory,
                             std::shared_ptr<const GameCore::IExperience> experience);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

// Value n above 0 asks for the car of index n - 1; 0 asks nothing. Without a collection the
// requirement is never met.
class GameCollectionRequirementConvertor final : public IRequirementConvertor {
public:
    explicit GameCollectionRequirementConvertor(
        std::shared_ptr<const GameCollection::ICarsCollection> collection);
    RequirementPtr Convert(const GameItemsSettings::Requirement& entry) const override;

private:
    std::shared_ptr<const GameCollection::ICarsCollection> m_Collection;
};

// The money an item asks before it is taken; null when it asks none.
class IPaymentRequirementFactory {
public:
    virtual ~IPaymentRequirementFactory() = default;
    virtual RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                                  ProjectUtils::BigNumber paymentPerMonth) const = 0;
};

// Total: the monthly payment times the periods, plus the one-time payment, or plus one more month
// when there is none. A total of 0 asks nothing.
class PaymentRequirementFactory : public IPaymentRequirementFactory {
public:
    PaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance, std::uint32_t periodsCount);

    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                          ProjectUtils::BigNumber paymentPerMonth) const final;
    std::uint32_t PeriodsCount() const { return m_PeriodsCount; }
    static ProjectUtils::BigNumber GetTotalPayment(ProjectUtils::BigNumber oneTimePayment,
                                                   ProjectUtils::BigNumber paymentPerMonth,
                                                   std::uint32_t periodsCount);

protected:
    virtual RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber totalPayment) const;

    std::shared_ptr<const GameCore::IBalance> m_Balance;

private:
    std::uint32_t m_PeriodsCount;
};

// Counts what the item now held in the item's category gives back.
class RefoundPaymentRequirementFactory final : public PaymentRequirementFactory {
public:
    RefoundPaymentRequirementFactory(std::shared_ptr<const GameCore::IBalance> balance,
                                     std::uint32_t periodsCount,
                                     std::shared_ptr<const GameCore::Refound> refound);

protected:
    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber totalPayment) const override;

private:
    std::shared_ptr<const GameCore::Refound> m_Refound;
};

// A factory per category, the default one for the others.
class AggregatePaymentRequirementFactory final : public IPaymentRequirementFactory {
public:
    explicit AggregatePaymentRequirementFactory(
        std::shared_ptr<const IPaymentRequirementFactory> defaultFactory);

    void SetFactory(const std::string& category, std::shared_ptr<const IPaymentRequirementFactory> factory);
    RequirementPtr Create(const std::string& category, ProjectUtils::BigNumber oneTimePayment,
                          ProjectUtils::BigNumber paymentPerMonth) const override;

private:
    std::map<std::string, std::shared_ptr<const IPaymentRequirementFactory>, std::less<>> m_Factories;
    std::shared_ptr<const IPaymentRequirementFactory> m_Default;
};

class ICooldownRequirementFactory {
public:
    virtual ~ICooldownRequirementFactory() = default;
    // Null for a category without a cooldown.
    virtual RequirementPtr Create(const std::string& category) const = 0;
};

// One shared requirement for every category with a cooldown.
class CooldownRequirementFactory final : public ICooldownRequirementFactory {
public:
    using Inject = di::Deps<ItemsCooldown::CooldownInfo, ItemsCooldown::Cooldown>;

    CooldownRequirementFactory(std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                               std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    RequirementPtr Create(const std::string& category) const override;

private:
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    RequirementPtr m_Requirement;
};

}  // namespace ItemsRequirements
