#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "collections/cars/guards/ISimpleCollection.h"
#include "collections/houses/SimpleItem.h"
#include "core/payments/ISimpleCollection.h"

namespace GameCollection {

// The yacht first, then the houses in table order; the order never changes.
class SimpleCollection final : public ISimpleCollection, public PaymentsSystem::ISimpleCollection {
public:
    // Resets every item.
    explicit SimpleCollection(std::vector<SimpleItemPtr> items);

    void Reset();
    // Null for a name the collection lacks.
    SimpleItemPtr GetItem(std::string_view name) const;
    const std::vector<SimpleItemPtr>& GetAllItems() const { return m_Items; }
    std::vector<std::shared_ptr<HouseSimpleItemDecorator>> GetHouses() const;
    bool IsCollected(std::string_view name) const;
    bool IsAnyCollected(SimpleItemCategory category) const override;
    // The houses with their states and costs, as the payments' analyzers read them.
    std::vector<PaymentsSystem::HouseCollectionItem> GetHouseCollection() const override;

private:
    std::vector<SimpleItemPtr> m_Items;
};

}  // namespace GameCollection
