#pragma once

#include "economy/offline/OfflineWork.h"

namespace BusinessSystem {

// An absence this long is paid through the dialog; a shorter one silently.
class OfflineIncomeNotifyPolicy {
public:
    explicit OfflineIncomeNotifyPolicy(platform::TimeSpan minDuration) : m_MinDuration(minDuration) {}

    bool ShouldNotify(const OfflineWork& offlineWork) const {
        return offlineWork.GetOfflineDuration() >= m_MinDuration;
    }

private:
    platform::TimeSpan m_MinDuration;
};

}  // namespace BusinessSystem
