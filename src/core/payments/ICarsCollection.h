#pragma once

#include <optional>
#include <string_view>

#include "values/BigNumber.h"

namespace PaymentsSystem {

// The cars collection: the buy cost of a car by name, empty when it holds no car of that name.
class ICarsCollection {
public:
    virtual ~ICarsCollection() = default;
    virtual std::optional<ProjectUtils::BigNumber> GetCarBuyCost(std::string_view name) const = 0;
};

}  // namespace PaymentsSystem
