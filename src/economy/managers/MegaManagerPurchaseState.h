/*
 * Holds the saved form of the mega manager selection: one business name, where empty means none.
 */
#pragma once

#include <string>

#include "frame/save/SaveRecord.h"

namespace BusinessSystem {

// The record under "MegaManagerPurchase".
struct MegaManagerPurchaseState {
    std::string SelectedBusiness;

    bool IsEmpty() const { return SelectedBusiness.empty(); }
};

SAVE_RECORD(MegaManagerPurchaseState, SelectedBusiness)

}  // namespace BusinessSystem
