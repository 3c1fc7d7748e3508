/*
 * Holds the first launch as a save record in Unix seconds.
 */
#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace ProjectUtils {

struct FirstLaunchInfo {
    std::int64_t TimeStamp = 0;
};

SAVE_RECORD(FirstLaunchInfo, TimeStamp)

}  // namespace ProjectUtils
