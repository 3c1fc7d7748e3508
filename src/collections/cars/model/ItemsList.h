#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"

namespace GameCollection {

// The cars a collection screen pages through: the base cars or the upgraded cars.
class IItemsList {
public:
    virtual ~IItemsList() = default;
    virtual std::size_t GetAvailableItemsCount() const = 0;
    // -1 for none.
    virtual int GetFocusedItemIndex() const = 0;
    virtual void ResetFocusedItem() = 0;
    // Null beyond the list.
    virtual ItemPtr GetItem(std::size_t index) const = 0;
};

class ItemsList final : public IItemsList {
public:
    // The base cars; with no car named, the first that may be upgraded and is not yet.
    static std::shared_ptr<ItemsList> Collection2D(const CarsCollection& collection,
                                                   std::shared_ptr<FocusedItemInfo> focus,
                                                   std::shared_ptr<const CarsUpgradeResolver> resolver);
    // The upgraded cars.
    static std::shared_ptr<ItemsList> Collection3D(const CarsCollection& collection,
                                                   std::shared_ptr<FocusedItemInfo> focus,
                                                   std::shared_ptr<const CarsUpgradeResolver> resolver);

    ItemsList(std::vector<ItemPtr> items, std::shared_ptr<FocusedItemInfo> focus,
              std::shared_ptr<const CarsUpgradeResolver> resolver, bool focusOnLastCollected,
              bool focusOnFirstUpgradable);

    std::size_t GetAvailableItemsCount() const override { return m_Items.size(); }
    // A named car gives its own index (-1 when it is not in this list); with none named, the
    // first car to upgrade or the last collected one, as the list is set.
    int GetFocusedItemIndex() const override;
    void ResetFocusedItem() override { m_Focus->Reset(); }
    ItemPtr GetItem(std::size_t index) const override;

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<ItemPtr> m_Items;
    std::shared_ptr<FocusedItemInfo> m_Focus;
    std::shared_ptr<const CarsUpgradeResolver> m_Resolver;
    bool m_FocusOnLastCollected;
    bool m_FocusOnFirstUpgradable;
};

}  // namespace GameCollection
