#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsUnlockInfo.h"
#include "di/Optional.h"
#include "rewards/seams/IItemTitles.h"
#include "util/localization/LocalizedFormat.h"

namespace GameCollection {

// "GUI/CarUnlockMsg" with the title of the job that opens a car.
class UnlockInfoFormatter {
public:
    static constexpr std::string_view MessageKey = "GUI/CarUnlockMsg";

    UnlockInfoFormatter(LocalizationUtils::LocalizedFormat format,
                        std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                        di::Optional<RewardSystem::IItemTitles> titles);

    // Empty for a car open before any job; a job without a title shows its name.
    std::string Print(std::string_view itemName) const;

private:
    LocalizationUtils::LocalizedFormat m_Format;
    std::shared_ptr<const CarsUnlockInfo> m_UnlockInfo;
    di::Optional<RewardSystem::IItemTitles> m_Titles;
};

}  // namespace GameCollection
