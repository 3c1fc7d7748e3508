/*
 * Pauses the counter's observer on a star grant and resumes it when a stars icon finishes or the
 * component is disabled. Join and Leave subscribe to launcher and dispatcher as a pair, with
 * m_Joined keeping the calls balanced.
 */
#include "rewards/animation/RewardAnimationStarsUpdateBlockBehaviour.h"

namespace RewardSystem {

void RewardAnimationStarsUpdateBlockBehaviour::Init(std::shared_ptr<AnimationLauncher> launcher,
                                                    std::shared_ptr<MetaIntegration::StarsDispatcher> stars,
                                                    std::shared_ptr<StarsAnimationSettings> settings) {
    // Must run while the old pointers are still held; after the moves below, the old launcher and
    // dispatcher would keep a pointer to this object.
    Leave();
    m_AnimationLauncher = std::move(launcher);
    m_StarsDispatcher = std::move(stars);
    m_Settings = std::move(settings);
    // A disabled component waits for OnEnable to join.
    if (IsActiveAndEnabled()) {
        Join();
    }
}

void RewardAnimationStarsUpdateBlockBehaviour::OnEnable() {
    Join();
}

void RewardAnimationStarsUpdateBlockBehaviour::OnDisable() {
    Leave();
    // A flight cut short by hiding the screen never lands: the counter must not stay held.
    Unblock();
}

void RewardAnimationStarsUpdateBlockBehaviour::Join() {
    if (m_Joined || !m_AnimationLauncher || !m_StarsDispatcher) {
        return;
    }
    m_AnimationLauncher->AddHandler(this);
    m_StarsDispatcher->AddObserver(static_cast<MetaIntegration::IStarsObserver*>(this));
    m_Joined = true;
}

void RewardAnimationStarsUpdateBlockBehaviour::Leave() {
    if (!m_Joined) {
        return;
    }
    m_AnimationLauncher->RemoveHandler(this);
    m_StarsDispatcher->RemoveObserver(this);
    m_Joined = false;
}

void RewardAnimationStarsUpdateBlockBehaviour::OnStars(std::string_view action, std::uint32_t) {
    // One pause covers all grants until the release. Without settings no action is exempt.
    if (m_IsPaused || m_Observer == nullptr || (m_Settings && m_Settings->ShouldIgnore(action))) {
        return;
    }
    m_Observer->PauseUpdates();
    m_IsPaused = true;
}

void RewardAnimationStarsUpdateBlockBehaviour::OnItemAnimationFinished(AnimationName animation) {
    if (animation == AnimationName::Stars || animation == AnimationName::SlotsStars) {
        Unblock();
    }
}

void RewardAnimationStarsUpdateBlockBehaviour::Unblock() {
    if (!m_IsPaused) {
        return;
    }
    // Cleared before the resume, so a call back into Unblock returns early.
    m_IsPaused = false;
    if (m_Observer != nullptr) {
        m_Observer->ResumeUpdates();
    }
}

}  // namespace RewardSystem
