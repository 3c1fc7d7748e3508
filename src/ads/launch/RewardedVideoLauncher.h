/*
 * Declares the launcher behind the rewarded-video buttons and panels: it grants at once, shows a
 * video, spends the pass or spends tickets. The pass and ticket queries forward to the pass and
 * the tickets manager, so a caller reads them first and then calls the matching action. The reward
 * activator, pass, tickets manager and video must be injected, while the update dispatcher may be
 * absent.
 */
#pragma once

#include <memory>
#include <string>

#include "ads/mediation/Ads.h"
#include "ads/pass/RewardedVideoPass.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "currencies/tickets/TicketsManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "shell/ads/IRewardedVideoLauncher.h"

namespace Ads {

// Performs each way of the launch and grants through the location's activator, tickets marked as
// such, with one update post after every grant.
class RewardedVideoLauncher final : public IRewardedVideoLauncher {
public:
    using Inject = di::Deps<RewardedVideoRewardActivator, di::Optional<ProjectUtils::UpdateDispatcher>,
                            TicketsManager, RewardedVideoPass, IRewardedVideo>;
    RewardedVideoLauncher(di::Required<RewardedVideoRewardActivator> rewardActivator,
                          di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                          di::Required<TicketsManager> ticketsManager, di::Required<RewardedVideoPass> pass,
                          di::Required<IRewardedVideo> video);

    void RewardImmediately(const RewardedVideoRequest& request) override;
    RewardedVideoState GetVideoState(const RewardedVideoRequest& request) const override;
    void ShowVideo(const RewardedVideoRequest& request, CompletionHandler completionHandler) override;
    bool HasPass() const override { return m_Pass->IsActive(); }
    bool IsPassInCooldown(const RewardedVideoRequest& request) const override;
    // The name from GetFullLocationName is the lookup key, so a request with an item asks under
    // another name than the same location without one.
    platform::TimeSpan GetPassRemainCooldown(const RewardedVideoRequest& request) const override {
        return m_Pass->GetRemainCooldownTime(GetFullLocationName(request));
    }
    void UsePass(const RewardedVideoRequest& request) override;
    bool IsTicketsAvailable(const RewardedVideoRequest& request) const override {
        return m_TicketsManager->IsTicketsAvailable(request);
    }
    std::uint32_t GetTicketsCount() const override { return m_TicketsManager->GetTicketsCount(); }
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const override {
        return m_TicketsManager->GetRequiredTicketsCount(request);
    }
    // The panel compares GetTicketsCount with GetRequiredTicketsCount before it calls this, so
    // with 2 tickets against a price of 3 it opens the purchase dialog and this method is not
    // reached.
    void UseTickets(const RewardedVideoRequest& request) override;

    // The location's name and, without a separator, the item's when there is one.
    static std::string GetFullLocationName(const RewardedVideoRequest& request);

private:
    // The flag travels on to the activator: a tickets payment arrives there as true, while a
    // watched video, a used pass and an immediate reward arrive as false.
    void Grant(const RewardedVideoRequest& request, bool activatedForTickets);

    std::shared_ptr<RewardedVideoRewardActivator> m_RewardActivator;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<TicketsManager> m_TicketsManager;
    std::shared_ptr<RewardedVideoPass> m_Pass;
    std::shared_ptr<IRewardedVideo> m_Video;
    // Shared with the video's callback, which may come after this launcher is gone.
    std::shared_ptr<bool> m_IsVisible = std::make_shared<bool>(false);
};

}  // namespace Ads
