#pragma once

#include <string_view>

#include "currencies/stars/ItemStarState.h"

namespace Meta {

// Whether a job's star can be collected, read by the job cells' star buttons.
class IStarsStateInfo {
public:
    virtual ~IStarsStateInfo() = default;
    virtual ItemStarState GetState(std::string_view itemName) const = 0;
};

}  // namespace Meta
