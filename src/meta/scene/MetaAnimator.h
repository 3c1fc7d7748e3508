/*
 * Joins the scene's animators behind one set of calls and is itself a blocker for the activators.
 * Each mast call restarts the watcher, which raises the completion notice and then unblocks. The
 * scene's pointers are optional, and a missing one skips its share of the work.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animator/Animator.h"
#include "meta/activators/BaseActivatorsBlocker.h"
#include "meta/scene/AnimatedPartInfo.h"
#include "shell/animations/BackgroundAnimator.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

class FollowingCamera;
}  // namespace Meta::UI
namespace Meta::Animation {
class RocketAnimator;
}  // namespace Meta::Animation
namespace Meta::UI {

// Directs the mast's animations and the take-off; the rocket's tap targets wait while one plays.
class MetaAnimator final : public engine::Behaviour, public Meta::RocketLogic::BaseActivatorsBlocker {
public:
    // Used for the mast as well as for a part's own animator, so both need a state of this name.
    static constexpr std::string_view BuildAnimationName = "Build";
    static constexpr std::string_view HideAnimationName = "Hide";
    static constexpr std::string_view TakeOffMastAnimation = "TakeOff";
    static constexpr std::string_view IsClosedPrameter = "IsClosed";
    // Seconds. An end is noticed up to about 0.3 s late, because the state is read only at these
    // checks.
    static constexpr float FirstCheckDelay = 0.1f;
    static constexpr float CheckInterval = 0.3f;

    engine::Animator* m_MastAnimator = nullptr;
    Meta::Animation::RocketAnimator* m_RocketAnimator = nullptr;
    FollowingCamera* m_FollowingCamera = nullptr;
    // Searched by mast animation; the first match wins, and no match leaves just the mast playing.
    std::vector<AnimatedPartInfo> m_AnimatedParts;
    BackgroundAnimator* Background = nullptr;
    // Seconds between two airplanes, two falls of stars and two shines of a star; the scene may
    // set others.
    float AirplaneInterval = 10.0f;
    float FallingStarsInterval = 15.0f;
    float StaticStarsInterval = 2.0f;

    void ShowMastAnimation(std::string_view name);
    void ShowBuildAnimation(MastBuildAnimation animation);
    void BuildMast() { ShowMastAnimation(BuildAnimationName); }
    void HideMast() { ShowMastAnimation(HideAnimationName); }
    void StartRocketFlight();
    void StopRocketFlight();
    void StartBackgroundAnimation();
    void StopBackgroundAnimation();

    engine::Animator* MastAnimator() const { return m_MastAnimator; }
    Meta::Animation::RocketAnimator* GetRocketAnimator() const { return m_RocketAnimator; }
    ServerCooldown::Notice<>& OnMastAnimationComplete() { return m_OnMastAnimationComplete; }

private:
    engine::Routine WatchMast();
    bool MastFinished() const;

    // Kept so that a new mast animation can stop the watcher of the one before.
    engine::RoutineHandle m_Watcher;
    ServerCooldown::Notice<> m_OnMastAnimationComplete;
};

}  // namespace Meta::UI
