#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "minigames/slots/model/Reward.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "values/BigNumber.h"

namespace SlotsIntegration {

// The size class of a coin win between its reporting levels: "{lower}_{upper}", or "{last}_INF"
// from the last level on; none below the first. The levels print as the format context prints
// coins.
class CohortsSelector {
public:
    CohortsSelector(std::shared_ptr<const TextUtils::IFormatContext> formatContext,
                    std::vector<ProjectUtils::BigNumber> levels);

    // Only a coins reward has one.
    std::optional<std::string> GetCohort(const SlotsView::RewardPtr& reward) const;
    std::optional<std::string> GetCohort(ProjectUtils::BigNumber value) const;

private:
    std::shared_ptr<const TextUtils::IFormatContext> m_FormatContext;
    std::vector<ProjectUtils::BigNumber> m_Levels;
};

}  // namespace SlotsIntegration
