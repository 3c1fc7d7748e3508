#pragma once

#include <string_view>

#include "ui/items/stars/ItemStarState.h"

namespace Meta {

// Whether a job's stars may be collected; bound by the meta game. Until then no star button shows.
class IStarsStateInfo {
public:
    virtual ~IStarsStateInfo() = default;
    virtual ItemStarState GetState(std::string_view itemName) const = 0;
};

}  // namespace Meta
