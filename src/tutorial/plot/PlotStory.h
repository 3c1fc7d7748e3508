#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/welfare/SettingsReader.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/text/NamedArg.h"

// The intro story: a father walks in, talks and dreams in bubbles, bursts one and changes his face,
// one state after another at the player's taps, before the first game scene.
namespace Tutorial::Plot {

using Callback = std::function<void()>;

// One state of the story; calls its completion once, when it has finished.
class ITutorialState {
public:
    virtual ~ITutorialState() = default;
    virtual void Run(Callback onComplete) = 0;
};

using StatePtr = std::shared_ptr<ITutorialState>;

// What the story tells the tutorial.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    virtual void OnStartTutorial() = 0;
    virtual void OnStepPassed() = 0;
    virtual void OnFinishTutorial() = 0;
    virtual void OnSkipTutorial() = 0;
};

// The player's character model, which chooses the father's look.
class ICharacterModelInfo {
public:
    virtual ~ICharacterModelInfo() = default;
    virtual std::string GetModel() const = 0;
};

// A story's texts: the named arguments its talks print ({Coins}: the start balance).
class ArgumentsProvider {
public:
    using Inject = di::Deps<di::Optional<GameCore::SettingsReader>>;
    explicit ArgumentsProvider(std::shared_ptr<const GameCore::SettingsReader> settings)
        : m_SettingsReader(std::move(settings)) {}

    void BuildArgs();
    const std::vector<TextUtils::NamedArg>& GetArgs() const { return m_Args; }

private:
    std::shared_ptr<const GameCore::SettingsReader> m_SettingsReader;
    std::vector<TextUtils::NamedArg> m_Args;
};

enum class CharacterEmotion { Happy = 0, Angry = 1 };

struct HeadSprites {
    CharacterEmotion Emotion = CharacterEmotion::Happy;
    std::string EmotionSprite;
};

// The pictures of one look of the father.
struct CharacterVisualisationInfo {
    std::string Head;
    std::string LeftHand;
    std::string RightHand;
};

class CharacterVisualisator final : public engine::Behaviour {
public:
    engine::widgets::Image* Head = nullptr;
    engine::widgets::Image* LeftHand = nullptr;
    engine::widgets::Image* RightHand = nullptr;

    void ChangeCharacter(const CharacterVisualisationInfo& info);
};

// A speech or dream bubble: its frame pops up, shows a text or a picture, hides or bursts.
class Bubble final : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 1.4f;
    static constexpr float PopDuration = 0.3f;

    engine::GameObject* BubbleFrame = nullptr;
    engine::widgets::Text* Text = nullptr;
    engine::widgets::Image* Image = nullptr;
    engine::ParticleSystem* BubblePopEffect = nullptr;

    bool IsLeftDirection() const { return m_IsLeftDirection; }
    void SetIsLeftDirection(bool left);
    void SetSprite(const std::string& sprite);
    void SetText(const std::string& text);
    void ClearContent();
    void ShowBubble(Callback onComplete);
    void FastShowBubble(Callback onComplete);
    void HideBubble(Callback onComplete);
    void FastHideBubble(Callback onComplete);
    // After the delay the frame shrinks away and the particles burst.
    void PopBubble(float delay);

private:
    void TryToChangeDirection();

    bool m_IsLeftDirection = false;
};

// The father: walks in and out, hits a bubble and changes his face.
class Character final : public engine::Behaviour {
public:
    static constexpr std::string_view HitAnimationName = "Father_Hit";
    static constexpr float MoveDuration = 1.0f;

    engine::RectTransform* Transform = nullptr;
    engine::Animator* Animator = nullptr;
    engine::widgets::Image* HeadRenderer = nullptr;
    CharacterVisualisator* Visualisator = nullptr;
    std::vector<HeadSprites> Heads;

    void Appear(float startX, float endX, Callback onComplete);
    void Disappear(float startX, Callback onComplete);
    void HitBubble(Callback onComplete);
    void SetEmotion(CharacterEmotion emotion);

protected:
    void Update(float deltaTime) override;

private:
    bool IsHitPlayed() const;

    Callback m_OnHit;
};

// The story's states. Positions are the father's horizontal place in the scene.
class Appear final : public ITutorialState {
public:
    Appear(Character* character, float startX, float endX)
        : m_Character(character), m_StartX(startX), m_EndX(endX) {}
    void Run(Callback onComplete) override;

private:
    Character* m_Character;
    float m_StartX;
    float m_EndX;
};

class Disappear final : public ITutorialState {
public:
    Disappear(Character* character, float startX) : m_Character(character), m_StartX(startX) {}
    void Run(Callback onComplete) override;

private:
    Character* m_Character;
    float m_StartX;
};

class Dream final : public ITutorialState {
public:
    Dream(Bubble* bubble, std::string sprite) : m_Bubble(bubble), m_DreamSprite(std::move(sprite)) {}
    void Run(Callback onComplete) override;

private:
    Bubble* m_Bubble;
    std::string m_DreamSprite;
};

// The translations and arguments the talks print; the story's driver fills them in.
struct StoryTexts {
    std::shared_ptr<const LocalizationUtils::Localization> Localization;
    std::shared_ptr<const ArgumentsProvider> Arguments;

    std::string Format(const std::string& key) const;
};

class Talk final : public ITutorialState {
public:
    Talk(std::shared_ptr<const StoryTexts> texts, Bubble* bubble, std::string key, bool leftDirection)
        : m_StoryTexts(std::move(texts)),
          m_Bubble(bubble),
          m_BubbleStrings(std::move(key)),
          m_IsLeftBubbleDirection(leftDirection) {}
    void Run(Callback onComplete) override;

private:
    std::shared_ptr<const StoryTexts> m_StoryTexts;
    Bubble* m_Bubble;
    std::string m_BubbleStrings;
    bool m_IsLeftBubbleDirection;
};

class HideBubble final : public ITutorialState {
public:
    explicit HideBubble(Bubble* bubble) : m_Bubble(bubble) {}
    void Run(Callback onComplete) override;

private:
    Bubble* m_Bubble;
};

class FastHideBubble final : public ITutorialState {
public:
    explicit FastHideBubble(Bubble* bubble) : m_Bubble(bubble) {}
    void Run(Callback onComplete) override;

private:
    Bubble* m_Bubble;
};

class HitBubble final : public ITutorialState {
public:
    static constexpr float PopDelay = 0.5f;
    HitBubble(Character* character, Bubble* bubble) : m_Character(character), m_Bubble(bubble) {}
    void Run(Callback onComplete) override;

private:
    Character* m_Character;
    Bubble* m_Bubble;
};

class SetEmotion final : public ITutorialState {
public:
    SetEmotion(Character* character, CharacterEmotion emotion) : m_Character(character), m_Emotion(emotion) {}
    void Run(Callback onComplete) override;

private:
    Character* m_Character;
    CharacterEmotion m_Emotion;
};

// A group of states, one after another or all at once; it completes when the last has.
class MultiAction final : public ITutorialState {
public:
    MultiAction(std::vector<StatePtr> states, bool sequentially)
        : m_States(std::move(states)), m_RunSequentially(sequentially) {}
    void Run(Callback onComplete) override;

private:
    void RunNext();
    void OnPerformed();

    std::vector<StatePtr> m_States;
    bool m_RunSequentially;
    std::size_t m_CountOfPerformedActions = 0;
    Callback m_OnComplete;
    bool m_Completed = false;
};

// The story's driver: runs the first state at once and each next one at a tap on the continue
// prompt; the skip button leaves at any time. At the end, or on skip, the game scene opens.
class PlotTutorial final : public engine::Behaviour, public ProjectUtils::Injectable<PlotTutorial> {
public:
    using Inject = di::Deps<di::Optional<ICharacterModelInfo>, di::Optional<ITutorialProgress>,
                            di::Optional<ProjectUtils::ISceneTransfer>, di::Optional<ArgumentsProvider>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(std::shared_ptr<ICharacterModelInfo> modelInfo, std::shared_ptr<ITutorialProgress> progress,
              std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
              std::shared_ptr<ArgumentsProvider> arguments,
              std::shared_ptr<LocalizationUtils::Localization> localization);

    static constexpr std::string_view White = "White";
    static constexpr std::string_view Black = "Black";

    // Set by the scene.
    engine::GameObject* ContinuePrompt = nullptr;
    engine::widgets::Button* SkipButton = nullptr;
    CharacterVisualisator* Visualisator = nullptr;
    CharacterVisualisationInfo WhiteCharacter;
    CharacterVisualisationInfo BlackCharacter;
    std::vector<StatePtr> States;
    // The model when the game gives none.
    std::string FallbackModel = "white";
    std::shared_ptr<StoryTexts> Texts = std::make_shared<StoryTexts>();

    void NextStep();
    void SkipTutor();
    std::size_t StateIndex() const { return m_TutorStateIndex; }
    bool IsNextStepAllowed() const { return m_AllowNextStep; }

protected:
    void Start() override;

private:
    void OnStepComplete();
    void LoadNextScene();

    std::shared_ptr<ICharacterModelInfo> m_ICharacterModelInfo;
    std::shared_ptr<ITutorialProgress> m_TutorialProgress;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<ArgumentsProvider> m_ArgumentsProvider;
    bool m_AllowNextStep = true;
    bool m_Finished = false;
    std::size_t m_TutorStateIndex = 0;
};

}  // namespace Tutorial::Plot
