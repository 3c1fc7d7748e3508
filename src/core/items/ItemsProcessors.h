#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "core/items/IDependencySet.h"
#include "core/items/IExperience.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// The core steps of the item chains. The uniqueness steps send the items they end through the
// root chain, which owns them; they hold it weakly.

// One item per category: taking an item ends the first held item of its category.
class UniqueCategoryItemsProcessor final : public IItemsProcessor {
public:
    UniqueCategoryItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                 std::weak_ptr<IItemsProcessor> root);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr&) override {}
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::weak_ptr<IItemsProcessor> m_ItemsProcessor;
};

// Jobs: taking one ends every held job of another level, and the one of the same level and
// section, so a main and an additional job of equal level can be held together.
class UniqueSectionItemsProcessor final : public IItemsProcessor {
public:
    UniqueSectionItemsProcessor(std::shared_ptr<const Inventory> inventory,
                                std::weak_ptr<IItemsProcessor> root);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr&) override {}
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::weak_ptr<IItemsProcessor> m_ItemsProcessor;
};

class InventoryItemsProcessor final : public IItemsProcessor {
public:
    explicit InventoryItemsProcessor(std::shared_ptr<Inventory> inventory);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override { Activate(item); }

private:
    std::shared_ptr<Inventory> m_Inventory;
};

// Charges the price on taking and gives back the refund on dropping. Too few coins never stop
// the activation: requirements are checked before an item reaches the chain.
class OneTimePaidItemsProcessor final : public IItemsProcessor {
public:
    explicit OneTimePaidItemsProcessor(std::shared_ptr<IBalance> balance);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<IBalance> m_Balance;
};

// A course whose months are done is held in its completed form.
class TemporalItemsProcessor final : public IItemsProcessor {
public:
    TemporalItemsProcessor(std::shared_ptr<const IExperience> experience,
                           std::shared_ptr<Inventory> inventory);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override;

private:
    bool IsFinished(const ITemporalItem& item) const;

    std::shared_ptr<const IExperience> m_Experience;
    InventoryItemsProcessor m_ItemsProcessor;
};

// Records the levels a held item needs in other categories.
class DependentItemsProcessor final : public IItemsProcessor {
public:
    explicit DependentItemsProcessor(std::shared_ptr<IDependencySet> dependency);
    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr& item) override { Activate(item); }

private:
    std::shared_ptr<IDependencySet> m_Dependency;
};

// Dismissal: every item it drops is first remembered among the lost items the player is shown.
// Only drops pass; taking and restoring do nothing here.
class LostItemsProcessorDecorator final : public IItemsProcessor {
public:
    LostItemsProcessorDecorator(std::shared_ptr<Inventory> lostItems,
                                std::shared_ptr<IItemsProcessor> itemsProcessor);
    void Activate(const ItemPtr&) override {}
    void Deactivate(const ItemPtr& item) override;
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<Inventory> m_LostItems;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
