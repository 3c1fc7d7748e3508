/*
 * Carries out a launch and gives the reward: at once, after a video, for the pass or for tickets.
 * Each way activates the reward first and posts an update second, so views that refresh on the
 * post find the reward in place. Three ways go through Grant; the video's callback repeats the two
 * steps itself, since it may run after the launcher has been destroyed.
 */
#include "ads/launch/RewardedVideoLauncher.h"

#include <utility>

#include "core/speedup/ads/LocationParam.h"

namespace Ads {

RewardedVideoLauncher::RewardedVideoLauncher(di::Required<RewardedVideoRewardActivator> rewardActivator,
                                             di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                             di::Required<TicketsManager> ticketsManager,
                                             di::Required<RewardedVideoPass> pass,
                                             di::Required<IRewardedVideo> video)
    : m_RewardActivator(std::move(rewardActivator)),
      m_UpdateDispatcher(std::move(updateDispatcher)),
      m_TicketsManager(std::move(ticketsManager)),
      m_Pass(std::move(pass)),
      m_Video(std::move(video)) {}

void RewardedVideoLauncher::Grant(const RewardedVideoRequest& request, bool activatedForTickets) {
    m_RewardActivator->Activate(request.Location, request.Item, activatedForTickets);
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

void RewardedVideoLauncher::RewardImmediately(const RewardedVideoRequest& request) {
    Grant(request, false);
}

// The request plays no part: one flag serves all places, and a video on screen hides whether the
// next is loaded.
RewardedVideoState RewardedVideoLauncher::GetVideoState(const RewardedVideoRequest&) const {
    if (*m_IsVisible) {
        return RewardedVideoState::AdVisible;
    }
    return m_Video->IsAvailable() ? RewardedVideoState::AdAvailable : RewardedVideoState::AdNotLoaded;
}

// The flag goes up before Show, so an end reported from inside Show can still lower it. The
// request is copied into the callback because the caller's reference may be gone by then.
void RewardedVideoLauncher::ShowVideo(const RewardedVideoRequest& request,
                                      CompletionHandler completionHandler) {
    *m_IsVisible = true;
    // The registry and the dispatcher live as long as the container; the launcher is not held.
    m_Video->Show(request.Location,
                  [visible = std::weak_ptr<bool>(m_IsVisible),
                   activator = std::weak_ptr<RewardedVideoRewardActivator>(m_RewardActivator),
                   updates = std::weak_ptr<ProjectUtils::UpdateDispatcher>(m_UpdateDispatcher), request,
                   completionHandler = std::move(completionHandler)](bool result) {
                      if (const auto flag = visible.lock()) {
                          *flag = false;
                      }
                      // By now the flag is down, so code run by the grant, the post or the
                      // completion no longer sees the video as visible.
                      if (result) {
                          if (const auto registry = activator.lock()) {
                              registry->Activate(request.Location, request.Item, false);
                          }
                          // Also null when the launcher was built without a dispatcher; the reward
                          // is then granted with no post.
                          if (const auto dispatcher = updates.lock()) {
                              dispatcher->Post();
                          }
                      }
                      // Runs last and for both results, so the caller finds a granted reward
                      // already in place.
                      if (completionHandler) {
                          completionHandler(result);
                      }
                  });
}

bool RewardedVideoLauncher::IsPassInCooldown(const RewardedVideoRequest& request) const {
    // Without a pass the answer is false, even if time still remains from an earlier use.
    return HasPass() && !m_Pass->IsAvailable(GetFullLocationName(request));
}

void RewardedVideoLauncher::UsePass(const RewardedVideoRequest& request) {
    // Activated before the grant, so views refreshed by its post already see the pass as used.
    m_Pass->Activate(GetFullLocationName(request));
    Grant(request, false);
}

void RewardedVideoLauncher::UseTickets(const RewardedVideoRequest& request) {
    // Payment comes first: with 2 tickets against a price of 3 nothing is spent, granted or
    // posted.
    if (m_TicketsManager->SpendTickets(request)) {
        Grant(request, true);
    }
}

std::string RewardedVideoLauncher::GetFullLocationName(const RewardedVideoRequest& request) {
    // Joined without a separator: MetaSpeedUp with item "Engine2" gives "MetaSpeedUpEngine2".
    return LocationParam::Name(request.Location) + request.Item;
}

}  // namespace Ads
