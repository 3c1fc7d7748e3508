#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "values/BigNumber.h"

namespace PaymentsSystem {

// What the payments analysis reads of the businesses, in the business manager's list order. The
// businesses feature binds it; while it is not bound there is no business to buy.
class IBusinessManager {
public:
    virtual ~IBusinessManager() = default;
    virtual std::size_t GetBusinessesCount() const = 0;
    // True once the business is bought.
    virtual bool IsCompleted(std::size_t index) const = 0;
    // The cost of its next level.
    virtual ProjectUtils::BigNumber GetUpgradeCost(std::size_t index) const = 0;
};

enum class SimpleItemState { Idle = 0, Active = 1, Completed = 2, Cooldown = 3 };

// An entry of the house collection; Cost is empty for an entry that is not a house with a cost.
struct HouseCollectionItem {
    std::string Name;
    SimpleItemState State = SimpleItemState::Idle;
    std::optional<ProjectUtils::BigNumber> Cost;
};

// The house collection in its order, as the collections feature binds it.
class ISimpleCollection {
public:
    virtual ~ISimpleCollection() = default;
    virtual std::vector<HouseCollectionItem> GetHouseCollection() const = 0;
};

// The cars collection: the buy cost of a car by name, empty when it holds no car of that name.
class ICarsCollection {
public:
    virtual ~ICarsCollection() = default;
    virtual std::optional<ProjectUtils::BigNumber> GetCarBuyCost(std::string_view name) const = 0;
};

}  // namespace PaymentsSystem
