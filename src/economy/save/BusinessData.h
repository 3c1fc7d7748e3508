#pragma once

#include <cstdint>
#include <string>

#include "frame/save/SaveRecord.h"

namespace BusinessSystem {

// The saved state of one business. The times are texts: "UnlockedTime" a date and time
// ("0001-01-01T00:00:00" = the countdown has not started), "TimeReduced" a time span.
struct BusinessData {
    static constexpr std::string_view DefaultTime = "0001-01-01T00:00:00";
    static constexpr std::string_view ZeroSpan = "00:00:00";

    std::string Key;
    std::uint32_t NumberOfDay = 0;
    std::uint32_t UpgradeNumber = 0;
    std::string UnlockedTime{DefaultTime};
    std::string TimeReduced{ZeroSpan};
    bool HasManager = false;
    bool HasMegaManager = false;
    bool IsBought = false;
    double CollectingIncome = 0.0;
    // Written for readers outside the game; never read back.
    bool IsAutoCollecting = false;

    static BusinessData Fresh(std::string key) {
        BusinessData data;
        data.Key = std::move(key);
        return data;
    }
    bool AutoCollecting() const { return HasManager || HasMegaManager; }
};

SAVE_RECORD(BusinessData, Key, NumberOfDay, UpgradeNumber, UnlockedTime, TimeReduced, HasManager,
            HasMegaManager, IsBought, CollectingIncome, IsAutoCollecting)

}  // namespace BusinessSystem
