/*
 * Groups the saved states of the businesses into one record that is copied or cleared as a whole.
 */
#pragma once

#include <vector>

#include "economy/save/BusinessData.h"
#include "frame/save/SaveRecord.h"

namespace BusinessSystem {

// The record under "BusinessSystem".
struct BusinessSystemData {
    std::vector<BusinessData> BusinessDatas;

    void Assign(const BusinessSystemData& rhs) { BusinessDatas = rhs.BusinessDatas; }
    void Reset() { BusinessDatas.clear(); }
};

SAVE_RECORD(BusinessSystemData, BusinessDatas)

}  // namespace BusinessSystem
