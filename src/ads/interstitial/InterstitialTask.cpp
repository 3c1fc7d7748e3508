/*
 * Runs the ad as a task whose shared flag Start lowers and the ad's completion raises; when the
 * task is not ready, Start leaves it raised so the queue moves on.
 */
#include "ads/interstitial/InterstitialTask.h"

#include "shell/tasks/TasksLocation.h"

namespace Ads {

bool InterstitialTask::IsReady(std::string_view location) {
    if (m_Transfer && m_Transfer->IsTransferring()) {
        return false;
    }
    return location == GameTasks::TasksLocation::ShowInterstitial && m_Interstitial->IsAvailable();
}

void InterstitialTask::Start(std::string_view location) {
    if (!IsReady(location)) {
        *m_IsCompleted = true;
        return;
    }
    *m_IsCompleted = false;
    m_Interstitial->Show([completed = m_IsCompleted] { *completed = true; });
}

}  // namespace Ads
