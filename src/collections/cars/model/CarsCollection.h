#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "collections/cars/catalogue/Item.h"
#include "core/payments/ICarsCollection.h"
#include "core/requirements/ICarsCollection.h"

namespace GameCollection {

// Every car in table order. A car's index is its row over all rows, base and upgraded cars
// together; a job's or business's "Collection" value n names the car at n - 1. It is what the
// job requirements and the payments analyzer read of the collection.
class CarsCollection final : public ICarsCollection, public PaymentsSystem::ICarsCollection {
public:
    static constexpr int NotFound = -1;

    // Every car starts Idle.
    explicit CarsCollection(std::vector<ItemPtr> items);

    unsigned TotalItemsCount() const override { return static_cast<unsigned>(m_Items.size()); }
    // False beyond the rows.
    bool IsCollected(unsigned index) const override;
    // False for a name the table lacks.
    bool IsCollected(std::string_view name) const;
    std::optional<ProjectUtils::BigNumber> GetCarBuyCost(std::string_view name) const override;

    // Null for a name the table lacks.
    ItemPtr GetItem(std::string_view name) const;
    // Null beyond the rows.
    ItemPtr GetItem(std::size_t index) const;
    int GetItemIndex(std::string_view name) const;

    const std::vector<ItemPtr>& GetAllItems() const { return m_Items; }
    // The base cars, what the car list shows.
    std::vector<ItemPtr> Get2DCollection() const;
    // The upgraded cars, what the garage shows.
    std::vector<ItemPtr> Get3DCollection() const;
    static bool IsUpgradable(const Item& item) { return item.UpgradedItemName().has_value(); }
    static bool IsUpgrade(const Item& item) { return !item.UpgradedItemName().has_value(); }

    // Some car is not Idle.
    bool HasCollectedOrSoldItems() const;
    void Reset();

private:
    std::vector<ItemPtr> m_Items;
};

}  // namespace GameCollection
