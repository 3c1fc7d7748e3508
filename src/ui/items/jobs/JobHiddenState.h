#pragma once

#include <memory>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"

namespace ItemsViewIntegration {

// Jobs drawn hidden while they lie more than one place beyond the best job of this life.
class JobHiddenState {
public:
    JobHiddenState(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                   std::shared_ptr<const CoreItems::JobLibrary> library, std::string_view lastNeverHiddenJob);

    bool CouldBeHidden(std::string_view jobName) const;
    bool IsHidden(std::string_view jobName) const;
    int HideJobsSinceOrder() const { return m_HideJobsSinceOrder; }

private:
    std::shared_ptr<const GameCore::BestJobInfo> m_BestJobInfo;
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    int m_HideJobsSinceOrder;
};

}  // namespace ItemsViewIntegration
