#pragma once

#include <cstdint>
#include <string>

#include "platform/culture/Culture.h"

namespace Meta::RocketLogic {

// One entry of the grade selection panel.
struct UIGradeInfo {
    std::string Key;
    std::string IconName;
    std::int32_t Cost = 0;
    platform::TimeSpan Cooldown{};
    bool IsBought = false;
    bool IsEnoughMoney = false;
};

}  // namespace Meta::RocketLogic
