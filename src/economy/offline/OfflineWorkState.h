#pragma once

#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

// The record under "BusinessOffline".
struct OfflineWorkState {
    ProjectUtils::BigNumber BaseIncome;
};

SAVE_RECORD(OfflineWorkState, BaseIncome)

}  // namespace BusinessSystem
