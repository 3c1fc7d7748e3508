/*
 * The saved form of the coins: one number, listed as the record's field.
 */
#pragma once

#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace GameCore {

struct BalanceState {
    ProjectUtils::BigNumber Value;
};

SAVE_RECORD(BalanceState, Value)

}  // namespace GameCore
