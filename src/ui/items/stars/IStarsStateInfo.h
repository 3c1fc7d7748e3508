#pragma once

#include <string_view>

#include "ui/items/stars/ItemStarState.h"

namespace Meta {

class IStarsStateInfo {
public:
    virtual ~IStarsStateInfo() = default;
    virtual ItemStarState GetState(std::string_view itemName) const = 0;
};

}  // namespace Meta
