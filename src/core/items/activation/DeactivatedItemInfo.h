/*
 * One ended payment period: its dates, the category it is charged under and the cost per month.
 */
#pragma once

#include <string>

#include "core/items/GameDate.h"
#include "core/items/activation/ActivationTime.h"
#include "values/BigNumber.h"

namespace GameCore {

struct DeactivatedItemInfo {
    GameDate ActivationTime = MinGameDate;
    GameDate DeactivationTime = MinGameDate;
    std::string Category;
    ProjectUtils::BigNumber MonthlyCost;
};

}  // namespace GameCore
