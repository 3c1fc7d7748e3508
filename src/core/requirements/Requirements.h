#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cooldown/Cooldown.h"
#include "core/info/ItemsStateResolver.h"
#include "core/items/IBalance.h"
#include "core/items/IExperience.h"
#include "core/items/Inventory.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

// The requirement kinds. Each keeps a link to the live model and reads it on every question.

// The character is at least this old, in whole years.
class AgeRequirement final : public IRequirement {
public:
    AgeRequirement(std::shared_ptr<const GameCore::LifeTime> lifeTime, std::uint32_t age);
    bool IsFullFilled() const override;
    std::uint32_t Age() const { return m_Age; }

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    std::uint32_t m_Age;
};

// Happiness (or health) is at least the value.
class WelfareRequirement final : public IRequirement {
public:
    WelfareRequirement(std::shared_ptr<const GameCore::Welfare> welfare, double value);
    bool IsFullFilled() const override;
    double Value() const { return m_Value; }

private:
    std::shared_ptr<const GameCore::Welfare> m_Welfare;
    double m_Value;
};

// The highest held item of the category reaches the level.
class InventoryRequirement final : public IRequirement {
public:
    InventoryRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string category,
                         std::uint32_t level);
    bool IsFullFilled() const override;
    const std::string& Category() const { return m_Category; }
    std::uint32_t Level() const { return m_Level; }

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
    std::uint32_t m_Level;
};

// Months spent in an item (the previous job).
class ExperienceRequirement final : public IRequirement {
public:
    ExperienceRequirement(std::shared_ptr<const GameCore::IExperience> experience, std::string item,
                          std::uint32_t periodsCount);
    bool IsFullFilled() const override;
    const std::string& Item() const { return m_Item; }
    std::uint32_t PeriodsCount() const { return m_PeriodsCount; }

private:
    std::shared_ptr<const GameCore::IExperience> m_Experience;
    std::string m_Item;
    std::uint32_t m_PeriodsCount;
};

// The item is held.
class ItemRequirement final : public IRequirement {
public:
    ItemRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string item);
    bool IsFullFilled() const override;
    const std::string& Item() const { return m_Item; }

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Item;
};

// A car of the cars collection is collected; never met while the game has no collection.
class GameCollectionRequirement final : public IRequirement {
public:
    GameCollectionRequirement(std::shared_ptr<const GameCollection::ICarsCollection> collection,
                              unsigned index);
    bool IsFullFilled() const override;
    unsigned Index() const { return m_Index; }

private:
    std::shared_ptr<const GameCollection::ICarsCollection> m_Collection;
    unsigned m_Index;
};

// Enough coins.
class BalanceRequirement final : public IRequirement {
public:
    BalanceRequirement(std::shared_ptr<const GameCore::IBalance> balance, ProjectUtils::BigNumber amount);
    bool IsFullFilled() const override;
    ProjectUtils::BigNumber Balance() const { return m_Amount; }

private:
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    ProjectUtils::BigNumber m_Amount;
};

// Enough coins once the item held in the category is given back.
class RefoundPaymentRequirement final : public IRequirement {
public:
    RefoundPaymentRequirement(std::shared_ptr<const GameCore::IBalance> balance,
                              std::shared_ptr<const GameCore::Refound> refound,
                              ProjectUtils::BigNumber payment, std::string refoundCategory);
    bool IsFullFilled() const override;
    // The full price, whatever comes back.
    ProjectUtils::BigNumber Payment() const { return m_Payment; }
    const std::string& RefoundCategory() const { return m_RefoundCategory; }

private:
    std::shared_ptr<const GameCore::IBalance> m_Balance;
    std::shared_ptr<const GameCore::Refound> m_Refound;
    ProjectUtils::BigNumber m_Payment;
    std::string m_RefoundCategory;
};

class NotLockedRequirement final : public IRequirement {
public:
    NotLockedRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state, std::string item);
    bool IsFullFilled() const override;
    const std::string& Item() const { return m_Item; }

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_State;
    std::string m_Item;
};

// Neither held nor a course in progress.
class NotActiveRequirement final : public IRequirement {
public:
    NotActiveRequirement(std::shared_ptr<const GameCore::ItemsStateResolver> state, std::string item);
    bool IsFullFilled() const override;
    const std::string& Item() const { return m_Item; }

private:
    std::shared_ptr<const GameCore::ItemsStateResolver> m_State;
    std::string m_Item;
};

// No item cools down at all.
class CooldownRequirement final : public IRequirement {
public:
    explicit CooldownRequirement(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    bool IsFullFilled() const override;

private:
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
};

// Every requirement holds; an empty list holds.
class AggregateRequirement final : public IRequirement {
public:
    explicit AggregateRequirement(std::vector<RequirementPtr> requirements);
    bool IsFullFilled() const override;
    const std::vector<RequirementPtr>& Requirements() const { return m_Requirements; }

private:
    std::vector<RequirementPtr> m_Requirements;
};

}  // namespace ItemsRequirements
