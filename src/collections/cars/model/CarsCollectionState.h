#pragma once

#include <string>
#include <vector>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/catalogue/Status.h"
#include "collections/cars/model/CarsCollection.h"
#include "frame/save/SaveRecord.h"

namespace GameCollection {

// One car that is not Idle, its status by name.
struct CarState {
    std::string Name;
    std::string Status;

    CarState() = default;
    explicit CarState(const Item& item);
    // Idle for a text that names no status.
    GameCollection::Status GetStatus() const { return StatusFromName(Status); }
};

// The record under "CarsCollection": the cars that are not Idle, in collection order.
struct CarsCollectionState {
    std::vector<CarState> Items;

    CarsCollectionState() = default;
    explicit CarsCollectionState(const CarsCollection& collection);
    // Names the table no longer has are skipped.
    void Restore(const CarsCollection& collection) const;
};

SAVE_RECORD(CarState, Name, Status)
SAVE_RECORD(CarsCollectionState, Items)

}  // namespace GameCollection

// A status that is not a text reads as Idle; the other cars still load.
template <>
struct SaveSystem::MemberReader<&GameCollection::CarState::Status>
    : SaveSystem::ReadWhen<SaveSystem::IsText> {};
