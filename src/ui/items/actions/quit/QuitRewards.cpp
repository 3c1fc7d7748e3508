/*
 * Routes a quit request to the job or the education activator by its location and reports whether
 * one was called.
 */
#include "ui/items/actions/quit/QuitRewards.h"

#include <utility>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "values/Assert.h"

namespace ItemsView {

QuitRewards::QuitRewards(std::shared_ptr<RewardedVideoQuitJobRewardActivator> job,
                         std::shared_ptr<RewardedVideoQuitEducationRewardActivator> education)
    : m_Job(std::move(job)), m_Education(std::move(education)) {
    DebugUtils::Assert::IsTrue(m_Job != nullptr);
    DebugUtils::Assert::IsTrue(m_Education != nullptr);
}

bool QuitRewards::Grant(const Ads::RewardedVideoRequest& request) {
    switch (request.Location) {
        case Ads::RewardedVideoLocation::JobQuit:
            m_Job->Activate(request.Location, request.Item, false);
            // True says the activator was called; Activate returns nothing, so the outcome of the
            // quit itself is not part of the result.
            return true;
        case Ads::RewardedVideoLocation::EducationQuit:
            m_Education->Activate(request.Location, request.Item, false);
            return true;
        default:
            // Covers None, which the quit panel sends for an item that is neither job nor course.
            return false;
    }
}

}  // namespace ItemsView
