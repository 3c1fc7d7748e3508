/*
 * Wraps an interstitial in conditions that query the live objects on every IsAvailable call, so a
 * change in them counts at the next call. The decorator's Show does not ask them, so they bind
 * only a caller that checks IsAvailable first.
 */
#include "ads/interstitial/InterstitialConditions.h"

#include "ads/pass/RewardedVideoPass.h"

namespace Ads {

std::shared_ptr<ConditionInterstitialDecorator> AddInterstitialConditions(
    std::shared_ptr<IInterstitial> interstitial, std::shared_ptr<const State> state,
    std::shared_ptr<const Tutorial::ITutorialProgress> tutorial,
    std::shared_ptr<const VersionManager> versions,
    std::shared_ptr<const GameBoosters::BoosterManager> boosters,
    std::shared_ptr<const GameCore::BestJobInfo> bestJob) {
    auto decorator = std::make_shared<ConditionInterstitialDecorator>(std::move(interstitial));
    decorator->AddCondition([state = std::move(state)] { return state->InterstitialEnabled; });
    // A running tutorial blocks the ad unless its InterstitialTutorialStage is the one running.
    decorator->AddCondition([tutorial = std::move(tutorial)] {
        return !tutorial || !tutorial->IsRunning() || tutorial->IsStageRunning(InterstitialTutorialStage);
    });
    // Called without a null check, as is the state above: both must be given.
    decorator->AddCondition([versions = std::move(versions)] { return versions->CouldShowInterstitials(); });
    decorator->AddCondition([boosters = std::move(boosters)] {
        return !boosters || !boosters->IsActive(RewardedVideoPass::BoosterName);
    });
    // A best job of 1 blocks, 2 passes.
    decorator->AddCondition(
        [bestJob = std::move(bestJob)] { return bestJob && bestJob->GetBestJobInCurrentGameLevel() > 1; });
    return decorator;
}

}  // namespace Ads
