#pragma once

#include <vector>

#include "core/payments/HouseCollectionItem.h"

namespace PaymentsSystem {

// The house collection in its order, as the collections feature binds it.
class ISimpleCollection {
public:
    virtual ~ISimpleCollection() = default;
    virtual std::vector<HouseCollectionItem> GetHouseCollection() const = 0;
};

}  // namespace PaymentsSystem
