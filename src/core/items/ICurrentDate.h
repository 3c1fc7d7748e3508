#pragma once

#include "core/items/GameDate.h"

namespace GameCore {

// Today in the game (the calendar's current date).
class ICurrentDate {
public:
    virtual ~ICurrentDate() = default;
    virtual GameDate GetCurrentDate() const = 0;
};

}  // namespace GameCore
