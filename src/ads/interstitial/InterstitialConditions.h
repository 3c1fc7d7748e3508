#pragma once

#include <memory>
#include <string_view>

#include "ads/gate/VersionManager.h"
#include "ads/interstitial/InterstitialHandlers.h"
#include "ads/state/State.h"
#include "boosters/model/BoosterManager.h"
#include "core/best/BestJobInfo.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace Ads {

// The one tutorial stage during which an interstitial may show.
inline constexpr std::string_view InterstitialTutorialStage = "Interstitial";

// The game's conditions on an interstitial, asked in this order: not bought off, no tutorial stage
// but its own, the store-version gate, no video pass running, a job above the first level. A
// missing tutorial or boosters block nothing; without the best-job record none shows.
std::shared_ptr<ConditionInterstitialDecorator> AddInterstitialConditions(
    std::shared_ptr<IInterstitial> interstitial, std::shared_ptr<const State> state,
    std::shared_ptr<const Tutorial::ITutorialProgress> tutorial,
    std::shared_ptr<const VersionManager> versions,
    std::shared_ptr<const GameBoosters::BoosterManager> boosters,
    std::shared_ptr<const GameCore::BestJobInfo> bestJob);

}  // namespace Ads
