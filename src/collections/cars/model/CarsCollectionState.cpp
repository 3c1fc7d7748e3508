/*
 * Turns a collection into a list of named statuses and writes such a list back onto the
 * collection's items.
 */
#include "collections/cars/model/CarsCollectionState.h"

namespace GameCollection {

CarState::CarState(const Item& item) : Name(item.Name()), Status(StatusName(item.GetStatus())) {}

CarsCollectionState::CarsCollectionState(const CarsCollection& collection) {
    for (const ItemPtr& item : collection.GetAllItems()) {
        if (item->GetStatus() != Status::Idle) {
            Items.emplace_back(*item);
        }
    }
}

// Touches only the cars listed; the others keep the status they had, so a full load resets the
// collection first.
void CarsCollectionState::Restore(const CarsCollection& collection) const {
    for (const CarState& state : Items) {
        if (const ItemPtr item = collection.GetItem(state.Name)) {
            item->Set(state.GetStatus());
        }
    }
}

}  // namespace GameCollection
