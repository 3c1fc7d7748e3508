/*
 * Drives the animator with one routine at a time: the automatic play, or a requested animation
 * that leads back into it. Restart swaps the routine, OnEnable starts one and OnDisable stops it.
 * A request that can't be played yet waits in m_QueuedAnimationName for OnEnable. Waits after an
 * animation use the clip lengths gathered in Awake.
 */
#include "ui/character/animation/CharacterPlayAnimationBehaviour.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace CharacterView {

void CharacterPlayAnimationBehaviour::Awake() {
    if (!m_Animator || !m_Animator->GetController()) {
        return;
    }
    for (const engine::AnimationClip& clip : m_Animator->GetController()->GetClips()) {
        m_AnimationDurations[clip.Name] = clip.Length;
    }
}

// An unknown name gives 0, so the wait after it has no length.
float CharacterPlayAnimationBehaviour::GetDuration(const std::string& name) const {
    auto it = m_AnimationDurations.find(name);
    return it == m_AnimationDurations.end() ? 0.0f : it->second;
}

void CharacterPlayAnimationBehaviour::Restart(engine::Routine routine) {
    // The old routine goes first, or both would give orders to the same animator.
    StopRoutine(m_Routine);
    m_Routine = StartRoutine(std::move(routine));
}

void CharacterPlayAnimationBehaviour::Play(const std::string& animationName) {
    if (IsActiveAndEnabled() && m_Animator) {
        Restart(PlayOnce(animationName));
    } else {
        m_QueuedAnimationName = animationName;
    }
}

void CharacterPlayAnimationBehaviour::OnEnable() {
    if (!m_Animator) {
        return;
    }
    if (m_QueuedAnimationName) {
        std::string name = std::move(*m_QueuedAnimationName);
        // Cleared so that the next enabling returns to the automatic play instead of repeating the
        // request.
        m_QueuedAnimationName.reset();
        Restart(PlayOnce(std::move(name)));
    } else {
        Restart(AutomaticPlay());
    }
}

void CharacterPlayAnimationBehaviour::OnDisable() {
    StopRoutine(m_Routine);
    m_Routine = {};
}

// Takes the name by value: the routine outlives the call that made it, and a reference could
// dangle after a yield.
engine::Routine CharacterPlayAnimationBehaviour::PlayOnce(std::string name) {
    m_Animator->Play(name);
    co_yield engine::WaitForSeconds{GetDuration(name)};
    co_yield AutomaticPlay();
}

engine::Routine CharacterPlayAnimationBehaviour::AutomaticPlay() {
    if (!m_Controller) {
        // The object may be enabled before it is given a controller.
        co_yield engine::WaitUntil{[this] { return m_Controller != nullptr; }};
    }
    engine::tween::TweenManager& random = engine::tween::TweenManager::For(GetEngine());
    while (true) {
        m_Animator->Play(m_Controller->IdleAnimationName());
        const auto [from, to] = m_Controller->WaitingDurationRange();
        // With the range 7 to 10 and a random value of 0.5, the wait is 8.5 s.
        co_yield engine::WaitForSeconds{from + (to - from) * random.NextRandom()};
        // Asked after the wait, so a dialog opened in the meantime counts.
        const std::vector<std::string> names = m_Controller->GetAvailableAnimationsNames();
        if (names.empty()) {
            continue;
        }
        // With three names, 0.5 gives index 1; a random value of 1.0 would give 3 and is held to
        // 2.
        const auto index =
            std::min(names.size() - 1, static_cast<std::size_t>(random.NextRandom() * names.size()));
        const std::string& name = names[index];
        m_Animator->Play(name);
        co_yield engine::WaitForSeconds{GetDuration(name)};
    }
}

}  // namespace CharacterView
