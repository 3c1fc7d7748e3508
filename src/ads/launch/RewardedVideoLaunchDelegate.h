/*
 * Answers three questions about a request: how to launch it, which dialog to open and whether that
 * dialog closes afterwards. The location sets are shared by all instances, while the two lookup
 * containers are filled by the constructor and only read later. The tutorial may be null and then
 * counts as not running.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "ads/state/State.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace Ads {

// The launch rule: during the tutorial, and where the reward needs no video, at once; at the two
// tickets places a video (or the pass) while videos are on; everywhere else the player chooses.
class RewardedVideoLaunchDelegate final : public IRewardedVideoLaunchDelegate {
public:
    static constexpr std::string_view DefaultDialog = "RewardedVideo";
    static constexpr std::string_view CoinsDialog = "CoinsRewardedVideo";
    static constexpr std::string_view PetDialog = "PetRewardedVideo";
    static constexpr std::string_view SpeedUpDialog = "SpeedUpRewardedVideo";
    static constexpr std::string_view HealthDialog = "HealthRewardedVideo";
    static constexpr std::string_view HappinessDialog = "HappinessRewardedVideo";

    // Looked up before VideoOnlyLocations, so a location placed in both sets would be rewarded at
    // once.
    static const std::set<RewardedVideoLocation> RewardImmediatelyLocations;
    // A location in neither this set nor the one above goes to the player's choice.
    static const std::set<RewardedVideoLocation> VideoOnlyLocations;
    static const std::set<RewardedVideoLocation> CoinsLocations;
    static const std::set<RewardedVideoLocation> PetsLocations;
    static const std::set<RewardedVideoLocation> SpeedUpLocations;

    using Inject = di::Deps<IRewardedVideoLauncher, di::Optional<Tutorial::ITutorialProgress>, State>;
    RewardedVideoLaunchDelegate(di::Required<IRewardedVideoLauncher> launcher,
                                di::Optional<Tutorial::ITutorialProgress> tutorial,
                                di::Required<State> state);

    // Nothing is cached, so the answer for one request can change as the tutorial, the videos flag
    // or the pass changes.
    RewardedVideoLaunchWay GetLaunchWay(const RewardedVideoRequest& request) const override;
    std::string GetUserChoiceDialogName(const RewardedVideoRequest& request) const override;
    bool ShouldCloseUserChoiceDialog(const RewardedVideoRequest& request) const override;

private:
    std::shared_ptr<IRewardedVideoLauncher> m_Launcher;
    std::shared_ptr<const Tutorial::ITutorialProgress> m_Tutorial;
    std::shared_ptr<const State> m_State;
    // The views point at the static names above; a new entry needs text that outlives this object
    // too.
    std::map<RewardedVideoLocation, std::string_view> m_DialogNameDict;
    std::set<RewardedVideoLocation> m_DoNotCloseUserChoiceDialogLocations;
};

}  // namespace Ads
