/*
 * Wraps one animation request as a queue task. IsCompleted is true from the start, so the task
 * itself does not wait for the animation to end.
 */
#include "ui/character/animation/AnimationTask.h"

#include <utility>

#include "ui/character/animation/AnimationName.h"
#include "values/Assert.h"

namespace CharacterView {

AnimationTask::AnimationTask(std::shared_ptr<CharacterAnimationPlayer> player, std::string animationName)
    : m_Player(std::move(player)), m_AnimationName(std::move(animationName)) {
    DebugUtils::Assert::IsNotNull(m_Player);
    DebugUtils::Assert::IsNotEmpty(m_AnimationName);
}

void AnimationTask::Start(std::string_view location) {
    // Checked again, so a null player or an empty name does nothing here even if the asserts let
    // it pass.
    if (m_Player && !m_AnimationName.empty()) {
        m_Player->Play(m_AnimationName);
    }
}

// Levels 2 and 3 give the same animation, and level 0 gives the idle one.
std::string_view AnimationTask::ForWelfareLevel(std::uint32_t level) {
    if (level > 1) {
        return AnimationName::AlertLevel2Animation;
    }
    return level == 1 ? AnimationName::AlertLevel1Animation : AnimationName::Idle;
}

}  // namespace CharacterView
