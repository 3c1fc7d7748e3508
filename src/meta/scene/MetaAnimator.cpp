/*
 * Plays mast animations and blocks the rocket's activators until a polling routine sees the end.
 * Build and take-off calls go through ShowMastAnimation, adding the part's animation, the camera
 * or the rocket's flight.
 */
#include "meta/scene/MetaAnimator.h"

#include <algorithm>

#include "meta/scene/FollowingCamera.h"
#include "meta/scene/RocketAnimator.h"

namespace Meta::UI {

void MetaAnimator::ShowMastAnimation(std::string_view name) {
    SetActiveBlocker(true);
    if (m_MastAnimator) {
        m_MastAnimator->Play(name);
    }
    // Only one watcher may run: an older one could lift the blocker while the new animation still
    // plays. Its notice is dropped with it.
    if (m_Watcher.IsRunning()) {
        StopRoutine(m_Watcher);
    }
    m_Watcher = StartRoutine(WatchMast());
}

bool MetaAnimator::MastFinished() const {
    // With no mast animator this counts as finished, so the notice still comes and the blocker is
    // still lifted after the first delay.
    return !m_MastAnimator || m_MastAnimator->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f;
}

engine::Routine MetaAnimator::WatchMast() {
    co_yield engine::WaitForSeconds{FirstCheckDelay};
    while (!MastFinished()) {
        co_yield engine::WaitForSeconds{CheckInterval};
    }
    // Handlers run while the blocker is still set, so they act before the tap targets are
    // released.
    m_OnMastAnimationComplete.Raise();
    SetActiveBlocker(false);
}

void MetaAnimator::ShowBuildAnimation(MastBuildAnimation animation) {
    const auto info =
        std::find_if(m_AnimatedParts.begin(), m_AnimatedParts.end(),
                     [animation](const AnimatedPartInfo& part) { return part.MastAnimation == animation; });
    engine::Animator* part = info == m_AnimatedParts.end() ? nullptr : info->AnimatedPart;
    if (part) {
        part->Play(BuildAnimationName);
    }
    // The state name comes from the enum's number: Part_3 has the value 3 and plays "Part_3".
    // Reordering the enum would change which animation plays.
    ShowMastAnimation("Part_" + std::to_string(static_cast<int>(animation)));
    if (animation == MastBuildAnimation::Part_7 && part) {
        part->SetBool(IsClosedPrameter, false);
    }
}

void MetaAnimator::StartRocketFlight() {
    ShowMastAnimation(TakeOffMastAnimation);
    if (m_FollowingCamera) {
        m_FollowingCamera->StartCamera();
    }
    if (m_RocketAnimator) {
        m_RocketAnimator->StartFlyAnimation();
    }
}

void MetaAnimator::StopRocketFlight() {
    if (m_RocketAnimator) {
        m_RocketAnimator->StopFlyAnimation();
    }
}

void MetaAnimator::StartBackgroundAnimation() {
    if (Background) {
        Background->StartLoopAnimation(AirplaneInterval, FallingStarsInterval, StaticStarsInterval);
    }
}

void MetaAnimator::StopBackgroundAnimation() {
    if (Background) {
        Background->StopLoopAnimation();
    }
}

}  // namespace Meta::UI
