#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/animator/Animator.h"
#include "engine/tween/Tween.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/character/CharacterCreating.h"

namespace CharacterView {

// The character's animation states.
struct AnimationName {
    static constexpr std::string_view Idle = "Character_Idle";
    static constexpr std::string_view AlertLevel1Animation = "Character_Halth_50";
    static constexpr std::string_view AlertLevel2Animation = "Character_Halth_25";
    static constexpr std::string_view DefaultAnimations[] = {"Character_ScratchesBeard",
                                                             "Character_ScratchesHead"};
};

// What the automatic play asks before each gesture.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;
    virtual std::string_view IdleAnimationName() const = 0;
    virtual std::pair<float, float> WaitingDurationRange() const = 0;
    virtual std::vector<std::string> GetAvailableAnimationsNames() const = 0;
};

// Implemented by the welfare warning (main game interface, alerts): its level as last evaluated,
// 0 to 3, 3 the worst. Without it the level is 0.
class IWelfareAlertLevel {
public:
    virtual ~IWelfareAlertLevel() = default;
    virtual std::uint32_t GetLevel() const = 0;
};

// The gestures the character may play now: none while a dialog or a task holds the screen, the
// two default ones, and the weak-health one while the welfare warning stands.
class AnimationController final : public IAnimationController {
public:
    using Inject = di::Deps<di::Optional<IWelfareAlertLevel>, di::Optional<GameView::IDialogPresenter>,
                            di::Optional<GameTasks::TasksQueue>>;
    AnimationController(di::Optional<IWelfareAlertLevel> welfareAlert,
                        di::Optional<GameView::IDialogPresenter> dialogPresenter,
                        di::Optional<GameTasks::TasksQueue> queue);

    std::string_view IdleAnimationName() const override { return AnimationName::Idle; }
    std::pair<float, float> WaitingDurationRange() const override { return {7.0f, 10.0f}; }
    std::vector<std::string> GetAvailableAnimationsNames() const override;

private:
    std::shared_ptr<IWelfareAlertLevel> m_WelfareAlert;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<GameTasks::TasksQueue> m_Queue;
};

// On the animated character: idles, plays a random gesture now and then, and plays named
// animations on request.
class CharacterPlayAnimationBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CharacterPlayAnimationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IAnimationController>>;
    void Init(di::Optional<IAnimationController> controller) { m_Controller = std::move(controller); }
    void SetController(std::shared_ptr<IAnimationController> controller) {
        m_Controller = std::move(controller);
    }

    engine::Animator* m_Animator = nullptr;

    // Played now when enabled; otherwise kept (the latest request) for the next enabling.
    void Play(const std::string& animationName);

    float GetDuration(const std::string& name) const;
    const std::optional<std::string>& GetQueuedAnimationName() const { return m_QueuedAnimationName; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AutomaticPlay();
    engine::Routine PlayOnce(std::string name);
    void Restart(engine::Routine routine);

    std::map<std::string, float, std::less<>> m_AnimationDurations;
    std::shared_ptr<IAnimationController> m_Controller;
    engine::RoutineHandle m_Routine;
    std::optional<std::string> m_QueuedAnimationName;
};

// Hands named animations to the animated character now shown.
class CharacterAnimationPlayer {
public:
    // A target's object that was destroyed stops counting.
    void SetTarget(CharacterPlayAnimationBehaviour* target);
    CharacterPlayAnimationBehaviour* Target() const;
    bool IsReady() const;
    // Dropped while not ready.
    void Play(const std::string& animationName);

private:
    CharacterPlayAnimationBehaviour* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
};

// A queue task that makes the character play one animation at the next "Main" location.
class AnimationTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view Location = GameTasks::TasksLocation::Main;

    // Both are needed: a player and a name.
    AnimationTask(std::shared_ptr<CharacterAnimationPlayer> player, std::string animationName);

    int Priority() const override { return GameTasks::TasksPriority::Default; }
    bool IsReady(std::string_view location) override { return location == Location; }
    void Start(std::string_view location) override;
    bool IsCompleted() override { return true; }
    bool DoNotRemove() const override { return false; }
    const std::string& AnimationName() const { return m_AnimationName; }

    // The animation the welfare warning asks for at its level.
    static std::string_view ForWelfareLevel(std::uint32_t level);

private:
    std::shared_ptr<CharacterAnimationPlayer> m_Player;
    std::string m_AnimationName;
};

// Forwards to the character factory and makes every new animated character the player's target.
class CharacterFactoryDecorator final : public CharacterCreatingBehaviour::ICharacterFactory {
public:
    using Inject = di::Deps<CharacterCreatingBehaviour::ICharacterFactory, CharacterAnimationPlayer>;
    CharacterFactoryDecorator(std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> factory,
                              std::shared_ptr<CharacterAnimationPlayer> player);

    bool ShouldRecreate(CharacterType type, const Portrait& prevPortrait,
                        const Portrait& newPortrait) override;
    ICharacterController* Create(CharacterType type, const Portrait& portrait) override;

private:
    std::shared_ptr<CharacterCreatingBehaviour::ICharacterFactory> m_Factory;
    std::shared_ptr<CharacterAnimationPlayer> m_Player;
};

}  // namespace CharacterView

// A body part's pose for each mood: local position, rotation in degrees and scale (the 2D form of
// position, angles and scale).
class CharacterMoodAnimationComponent final : public engine::Behaviour {
public:
    struct Pose {
        engine::Vector2 LocalPosition;
        float LocalRotation = 0.0f;
        engine::Vector2 LocalScale{1.0f, 1.0f};
    };

    Pose NormalEmotion;
    Pose HappyEmotion;
    Pose SadEmotion;
};

// Moves every body part to the pose of a mood in 0.3 s.
class CharacterMoodAnimationBehaviour final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.3f;

    std::vector<CharacterMoodAnimationComponent*> m_CharacterElements;

    void ChangeToNormalEmotion();
    void ChangeToHappyEmotion();
    void ChangeToSadEmotion();

    const engine::tween::Sequence& GetMainSeq() const { return MainSeq; }

private:
    void ChangeTo(CharacterMoodAnimationComponent::Pose CharacterMoodAnimationComponent::*emotion);

    engine::tween::Sequence MainSeq;
};
