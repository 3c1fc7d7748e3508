/*
 * Runs the character's animations at three levels. The behaviour on the character loops between
 * idling and random gestures, and a named request interrupts that loop and then returns to it. The
 * player passes requests to the character now shown, which the factory decorator keeps up to date,
 * and queue tasks use the player. Mood changes are separate: they tween body parts and leave the
 * animator alone.
 */
#include "ui/character/CharacterAnimation.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "values/Assert.h"

namespace CharacterView {

AnimationController::AnimationController(di::Optional<IWelfareAlertLevel> welfareAlert,
                                         di::Optional<GameView::IDialogPresenter> dialogPresenter,
                                         di::Optional<GameTasks::TasksQueue> queue)
    : m_WelfareAlert(std::move(welfareAlert)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_Queue(std::move(queue)) {}

std::vector<std::string> AnimationController::GetAvailableAnimationsNames() const {
    // An empty list tells the automatic play to keep idling.
    if ((m_DialogPresenter && m_DialogPresenter->IsOpened()) || (m_Queue && m_Queue->IsRunning())) {
        return {};
    }
    std::vector<std::string> names(std::begin(AnimationName::DefaultAnimations),
                                   std::end(AnimationName::DefaultAnimations));
    const std::uint32_t level = m_WelfareAlert ? m_WelfareAlert->GetLevel() : 0;
    if (level == 1) {
        names.emplace_back(AnimationName::AlertLevel1Animation);
    } else if (level >= 2) {
        names.emplace_back(AnimationName::AlertLevel2Animation);
    }
    return names;
}

void CharacterPlayAnimationBehaviour::Awake() {
    if (!m_Animator || !m_Animator->GetController()) {
        return;
    }
    // Lengths are copied once, by clip name. GetDuration looks up the name that is played, so a
    // state and its clip must be named alike.
    for (const engine::AnimationClip& clip : m_Animator->GetController()->GetClips()) {
        m_AnimationDurations[clip.Name] = clip.Length;
    }
}

float CharacterPlayAnimationBehaviour::GetDuration(const std::string& name) const {
    auto it = m_AnimationDurations.find(name);
    return it == m_AnimationDurations.end() ? 0.0f : it->second;
}

// Stopping the old routine first keeps a single routine in charge of the animator.
void CharacterPlayAnimationBehaviour::Restart(engine::Routine routine) {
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
        // Cleared before playing, so the kept request runs once and the next enabling goes back to
        // automatic play.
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

// The name is taken by value because the routine outlives the call that started it.
engine::Routine CharacterPlayAnimationBehaviour::PlayOnce(std::string name) {
    m_Animator->Play(name);
    // An unknown name has length 0, so automatic play follows without a real wait.
    co_yield engine::WaitForSeconds{GetDuration(name)};
    co_yield AutomaticPlay();
}

engine::Routine CharacterPlayAnimationBehaviour::AutomaticPlay() {
    // The controller is optional and may come later through SetController, so the routine waits
    // for it.
    if (!m_Controller) {
        co_yield engine::WaitUntil{[this] { return m_Controller != nullptr; }};
    }
    engine::tween::TweenManager& random = engine::tween::TweenManager::For(GetEngine());
    while (true) {
        m_Animator->Play(m_Controller->IdleAnimationName());
        const auto [from, to] = m_Controller->WaitingDurationRange();
        // For a range of 7 to 10 seconds, a draw of 0.5 waits 7 + 3 * 0.5 = 8.5 seconds.
        co_yield engine::WaitForSeconds{from + (to - from) * random.NextRandom()};
        // Asked after the wait, so a dialog opened in the meantime still prevents the gesture.
        const std::vector<std::string> names = m_Controller->GetAvailableAnimationsNames();
        if (names.empty()) {
            continue;
        }
        // With three names a draw of 0.7 gives 2.1, so index 2. The cap keeps a draw of exactly 1
        // from reaching index 3, and the check above keeps size() - 1 from wrapping.
        const auto index =
            std::min(names.size() - 1, static_cast<std::size_t>(random.NextRandom() * names.size()));
        const std::string& name = names[index];
        m_Animator->Play(name);
        co_yield engine::WaitForSeconds{GetDuration(name)};
    }
}

void CharacterAnimationPlayer::SetTarget(CharacterPlayAnimationBehaviour* target) {
    m_Target = target;
    // The raw pointer does not keep the character alive; this weak token shows when its object is
    // gone, and Target then gives null. A null target leaves the token expired.
    m_TargetLifetime = target ? target->GetGameObject().GetLifetime() : std::weak_ptr<void>();
}

CharacterPlayAnimationBehaviour* CharacterAnimationPlayer::Target() const {
    return m_TargetLifetime.expired() ? nullptr : m_Target;
}

bool CharacterAnimationPlayer::IsReady() const {
    CharacterPlayAnimationBehaviour* target = Target();
    // A hidden character is not ready either, so requests for it are dropped here and do not reach
    // its own queue.
    return target && !target->GetGameObject().IsDestroyed() && target->GetGameObject().IsActiveInHierarchy();
}

void CharacterAnimationPlayer::Play(const std::string& animationName) {
    if (IsReady()) {
        Target()->Play(animationName);
    }
}

AnimationTask::AnimationTask(std::shared_ptr<CharacterAnimationPlayer> player, std::string animationName)
    : m_Player(std::move(player)), m_AnimationName(std::move(animationName)) {
    DebugUtils::Assert::IsNotNull(m_Player);
    DebugUtils::Assert::IsNotEmpty(m_AnimationName);
}

void AnimationTask::Start(std::string_view location) {
    // Repeats the constructor's conditions, so a task without a player or a name does nothing.
    if (m_Player && !m_AnimationName.empty()) {
        m_Player->Play(m_AnimationName);
    }
}

std::string_view AnimationTask::ForWelfareLevel(std::uint32_t level) {
    // Levels 2 and above share one animation; level 0 falls back to idle.
    if (level > 1) {
        return AnimationName::AlertLevel2Animation;
    }
    return level == 1 ? AnimationName::AlertLevel1Animation : AnimationName::Idle;
}

CharacterFactoryDecorator::CharacterFactoryDecorator(
    std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> factory,
    std::shared_ptr<CharacterAnimationPlayer> player)
    : m_Factory(std::move(factory)), m_Player(std::move(player)) {}

bool CharacterFactoryDecorator::ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                                               const Portrait& newPortrait) {
    return m_Factory->ShouldRecreate(type, prevPortrait, newPortrait);
}

ICharacterController* CharacterFactoryDecorator::Create(CharacterType type, const Portrait& portrait) {
    ICharacterController* character = m_Factory->Create(type, portrait);
    // Any other type, or a null result, keeps the earlier target. An animated character without
    // the play behaviour sets the target to null.
    if (type == CharacterType::Animated && character) {
        m_Player->SetTarget(
            character->GetAnchor().GetGameObject().GetComponent<CharacterPlayAnimationBehaviour>());
    }
    return character;
}

}  // namespace CharacterView

void CharacterMoodAnimationBehaviour::ChangeToNormalEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::NormalEmotion);
}

void CharacterMoodAnimationBehaviour::ChangeToHappyEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::HappyEmotion);
}

void CharacterMoodAnimationBehaviour::ChangeToSadEmotion() {
    ChangeTo(&CharacterMoodAnimationComponent::SadEmotion);
}

// The member pointer selects which of the three poses to read, so all moods share this code.
void CharacterMoodAnimationBehaviour::ChangeTo(
    CharacterMoodAnimationComponent::Pose CharacterMoodAnimationComponent::*emotion) {
    namespace tw = engine::tween;
    // The previous change may still be running, and both would then pull the same parts to
    // different poses.
    MainSeq.Kill();
    tw::TweenManager& manager = tw::TweenManager::For(GetEngine());
    tw::Sequence sequence = manager.CreateSequence();
    for (CharacterMoodAnimationComponent* element : m_CharacterElements) {
        if (!element) {
            continue;
        }
        // Copied, because the completion callback uses the pose after this loop has ended.
        const CharacterMoodAnimationComponent::Pose pose = element->*emotion;
        engine::RectTransform& transform = element->GetRectTransform();
        tw::Sequence part = manager.CreateSequence();
        part.Join(tw::MoveAnchored(transform, pose.LocalPosition, Duration).SetEase(tw::Ease::InOutSine))
            .Join(tw::RotateTo(transform, pose.LocalRotation, Duration, tw::RotateMode::Shortest)
                      .SetEase(tw::Ease::InOutSine))
            .Join(tw::ScaleTo(transform, pose.LocalScale, Duration).SetEase(tw::Ease::InOutSine))
            .SetLink(element->GetGameObject())
            .OnComplete([&transform, pose] {
                // Writes the exact pose at the end, so no rounding from the tweens remains.
                transform.SetAnchoredPosition(pose.LocalPosition);
                transform.SetLocalRotation(pose.LocalRotation);
                transform.SetLocalScale(pose.LocalScale);
            });
        sequence.Join(part);
    }
    MainSeq = sequence;
}
