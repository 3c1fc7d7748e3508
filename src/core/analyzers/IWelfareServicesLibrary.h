#pragma once

#include <optional>
#include <string_view>

#include "values/BigNumber.h"

namespace GameView {

// The price of a welfare service by name, as the welfare services feature binds it; empty for a
// name it does not hold.
class IWelfareServicesLibrary {
public:
    virtual ~IWelfareServicesLibrary() = default;
    virtual std::optional<ProjectUtils::BigNumber> GetCost(std::string_view itemName) const = 0;
};

}  // namespace GameView
