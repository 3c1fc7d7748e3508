#pragma once

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/catalogue/Status.h"

namespace GameCollection {

// Hears every change of a car's status, after the change.
class ICollectionHandler {
public:
    virtual ~ICollectionHandler() = default;
    virtual void OnCollected(const ItemPtr& item, Source source) = 0;
    virtual void OnSold(const ItemPtr& item) = 0;
};

}  // namespace GameCollection
