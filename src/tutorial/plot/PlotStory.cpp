/*
 * Runs the intro story as a list of states, each of which acts on the father or a bubble and calls
 * back when it is done. The story runs one state at a time: NextStep starts it, OnStepComplete
 * advances the index and shows the prompt, and the next tap calls NextStep again. Completion may
 * come within Run or frames later through a tween or the animator, so the code around it has to
 * work for both. Finishing and skipping share one flag, which lets the story end and open the game
 * scene a single time.
 */
#include "tutorial/plot/PlotStory.h"

#include <utility>

#include "engine/Log.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/PluralNoun.h"

namespace Tutorial::Plot {

namespace tw = engine::tween;

namespace {

constexpr std::string_view StoryLog = "PlotTutorial";
// The father overshoots his place by this much before he settles.
constexpr float MoveOvershoot = 20.0f;

// Animates one axis and leaves the other alone, so a width tween and a height tween can overlap on
// the same object. The link ties the tween to the object whose transform it writes to.
tw::Tween ScaleAxisTo(engine::GameObject& object, bool xAxis, float end, float duration) {
    engine::RectTransform* rt = &object.GetRectTransform();
    tw::TweenManager& manager = tw::TweenManager::For(object.GetEngine());
    return manager
        .To([rt, xAxis] { return xAxis ? rt->GetLocalScale().X : rt->GetLocalScale().Y; },
            [rt, xAxis](float value) {
                // Read afresh on each write; a scale remembered from the start would undo the
                // other axis's tween.
                engine::Vector2 scale = rt->GetLocalScale();
                (xAxis ? scale.X : scale.Y) = value;
                rt->SetLocalScale(scale);
            },
            end, duration)
        .SetEase(tw::Ease::InOutSine)
        .SetLink(object);
}

}  // namespace

void ArgumentsProvider::BuildArgs() {
    // Without a settings reader the default game state supplies the balance, so the argument
    // exists either way. The number is passed as a plural noun so that the text can match its word
    // form.
    const std::uint32_t coins = m_SettingsReader ? m_SettingsReader->GetInitialGameState().StartBalance
                                                 : GameCore::InitialGameState{}.StartBalance;
    m_Args = {TextUtils::NamedArg{"Coins", TextUtils::FormatArg(TextUtils::PluralNoun(coins))}};
}

void CharacterVisualisator::ChangeCharacter(const CharacterVisualisationInfo& info) {
    // Pairs each image with its sprite name; the pointers refer into the caller's info, and images
    // that are not set are skipped.
    for (auto [image, sprite] : {std::pair{Head, &info.Head}, std::pair{LeftHand, &info.LeftHand},
                                 std::pair{RightHand, &info.RightHand}}) {
        if (image != nullptr) {
            image->SetSprite(*sprite);
        }
    }
}

void Bubble::SetIsLeftDirection(bool left) {
    m_IsLeftDirection = left;
    TryToChangeDirection();
}

// Sets the height back to 1 as well as choosing the side, so it also undoes the scale left behind
// by a hide or pop. Mirroring the content again gives -1 * -1 = 1.
void Bubble::TryToChangeDirection() {
    if (BubbleFrame == nullptr) {
        return;
    }
    const float x = m_IsLeftDirection ? -1.0f : 1.0f;
    BubbleFrame->GetRectTransform().SetLocalScale({x, 1.0f});
    // The content is mirrored back, so it always reads the right way.
    if (Text != nullptr) {
        Text->GetGameObject().GetRectTransform().SetLocalScale({x, 1.0f});
    }
    if (Image != nullptr) {
        Image->GetGameObject().GetRectTransform().SetLocalScale({x, 1.0f});
    }
}

// Picture and text share the same space, so showing one switches the other off; SetText does the
// reverse.
void Bubble::SetSprite(const std::string& sprite) {
    if (Text != nullptr) {
        Text->GetGameObject().SetActive(false);
    }
    if (Image != nullptr) {
        Image->SetSprite(sprite);
        Image->GetGameObject().SetActive(true);
    }
}

void Bubble::SetText(const std::string& text) {
    if (Image != nullptr) {
        Image->GetGameObject().SetActive(false);
    }
    if (Text != nullptr) {
        Text->SetText(text);
        Text->GetGameObject().SetActive(true);
    }
}

// Empties both parts but leaves their active flags, so a later SetSprite or SetText decides which
// one shows.
void Bubble::ClearContent() {
    if (Image != nullptr) {
        Image->SetSprite({});
    }
    if (Text != nullptr) {
        Text->SetText({});
    }
}

// Opens the frame from zero width, keeping the mirrored side through the sign of the target width.
// With no frame it completes at once, so the story is not held up.
void Bubble::ShowBubble(Callback onComplete) {
    if (BubbleFrame == nullptr) {
        onComplete();
        return;
    }
    constexpr float D = ShowDuration;
    const float x = m_IsLeftDirection ? -1.0f : 1.0f;
    BubbleFrame->SetActive(true);
    BubbleFrame->GetRectTransform().SetLocalScale({0.0f, 0.2f});
    tw::Sequence sequence = tw::TweenManager::For(GetEngine()).CreateSequence();
    // In parts of the duration, the width grows from 0 to 0.17, the height from 0.08 to 0.24 and
    // then on to 1.05 until 0.41. The callback therefore comes well before the full ShowDuration.
    sequence.Insert(0.0f, ScaleAxisTo(*BubbleFrame, true, x, 0.17f * D))
        .Insert(0.08f * D, ScaleAxisTo(*BubbleFrame, false, 1.0f, 0.16f * D))
        .Insert(0.24f * D, ScaleAxisTo(*BubbleFrame, false, 1.05f, 0.17f * D))
        .SetLink(*BubbleFrame)
        .OnComplete(std::move(onComplete));
}

// Switches the frame on without touching its scale, and the callback runs before this returns.
void Bubble::FastShowBubble(Callback onComplete) {
    if (BubbleFrame != nullptr) {
        BubbleFrame->SetActive(true);
    }
    onComplete();
}

void Bubble::HideBubble(Callback onComplete) {
    // A bubble that is not showing has nothing to animate, and waiting for it would stall the
    // story.
    if (BubbleFrame == nullptr || !BubbleFrame->IsActiveInHierarchy()) {
        onComplete();
        return;
    }
    constexpr float D = ShowDuration;
    tw::Sequence sequence = tw::TweenManager::For(GetEngine()).CreateSequence();
    // Height shrinks first and width follows, ending at 0.25 of the duration. The frame stays
    // active at zero width, so whoever shows it next must restore the scale.
    sequence.Insert(0.0f, ScaleAxisTo(*BubbleFrame, false, 0.2f, 0.17f * D))
        .Insert(0.08f * D, ScaleAxisTo(*BubbleFrame, true, 0.0f, 0.17f * D))
        .SetLink(*BubbleFrame)
        .OnComplete(std::move(onComplete));
}

void Bubble::FastHideBubble(Callback onComplete) {
    if (BubbleFrame != nullptr) {
        BubbleFrame->SetActive(false);
    }
    onComplete();
}

// Takes no callback: the pop runs on its own, and a state that uses it must take its completion
// from something else.
void Bubble::PopBubble(float delay) {
    if (BubbleFrame == nullptr) {
        return;
    }
    engine::ParticleSystem* effect = BubblePopEffect;
    tw::Sequence sequence = tw::TweenManager::For(GetEngine()).CreateSequence();
    sequence.AppendInterval(delay)
        .AppendCallback([effect] {
            if (effect != nullptr) {
                effect->GetGameObject().SetActive(true);
                effect->Play();
            }
        })
        .Append(tw::ScaleTo(BubbleFrame->GetRectTransform(), engine::Vector2{0.0f, 0.0f}, PopDuration)
                    .SetEase(tw::Ease::OutSine))
        .SetLink(*BubbleFrame);
}

void Character::Appear(float startX, float endX, Callback onComplete) {
    engine::RectTransform& rt = *Transform;
    // Read before the father is moved to the start, because its sign picks the side of the
    // overshoot.
    const float before = rt.GetAnchoredPosition().X;
    rt.SetAnchoredPosition({startX, rt.GetAnchoredPosition().Y});
    if (Animator != nullptr) {
        Animator->SetBool("Restart", true);
        Animator->SetBool("MoveOut", false);
        Animator->SetBool("Start", true);
        Animator->SetBool("MoveIn", true);
    }
    constexpr float D = MoveDuration;
    const float overshoot = before > 0.0f ? -MoveOvershoot : MoveOvershoot;
    tw::Sequence sequence = tw::TweenManager::For(GetEngine()).CreateSequence();
    // Starting from -330 with an end of -90, he runs to -70 and settles back to -90. The two moves
    // together take 0.58 of the duration.
    sequence.Append(tw::MoveAnchoredX(rt, endX + overshoot, 0.33f * D).SetEase(tw::Ease::OutSine))
        .Append(tw::MoveAnchoredX(rt, endX, 0.25f * D).SetEase(tw::Ease::InOutSine))
        .SetLink(GetGameObject())
        .OnComplete(std::move(onComplete));
}

// The X passed in is where he goes, not where he starts; he leaves from wherever he stands. He is
// moved but not switched off.
void Character::Disappear(float startX, Callback onComplete) {
    if (Animator != nullptr) {
        Animator->SetBool("Restart", false);
        Animator->SetBool("MoveIn", false);
        Animator->SetBool("Start", false);
        Animator->SetBool("MoveOut", true);
    }
    tw::MoveAnchoredX(*Transform, startX, 0.33f * MoveDuration)
        .SetEase(tw::Ease::InSine)
        .OnComplete(std::move(onComplete));
}

void Character::HitBubble(Callback onComplete) {
    if (Animator == nullptr) {
        onComplete();
        return;
    }
    Animator->Play(HitAnimationName);
    // Asked right after Play: if the animator is not in the hit state now, there is no clip to
    // wait for and the story goes on.
    if (IsHitPlayed()) {
        onComplete();
        return;
    }
    // Holds one callback, which Update calls once the clip has run; another hit before that would
    // replace it.
    m_OnHit = std::move(onComplete);
}

// Needs an animator: HitBubble checks for one first, and Update asks while a hit is pending.
// Leaving the hit state early counts as played too, so an interrupted clip cannot block the story.
bool Character::IsHitPlayed() const {
    const engine::AnimatorStateInfo state = Animator->GetCurrentAnimatorStateInfo(0);
    // A look without the hit's state has nothing to wait for.
    return !state.IsName(HitAnimationName) || state.NormalizedTime >= 1.0f;
}

void Character::Update(float) {
    if (m_OnHit && IsHitPlayed()) {
        // The member is emptied before the call, so a callback that starts another hit can store
        // its own without losing it.
        std::exchange(m_OnHit, nullptr)();
    }
}

void Character::SetEmotion(CharacterEmotion emotion) {
    if (HeadRenderer == nullptr) {
        return;
    }
    // The first entry for the emotion decides: an empty sprite keeps the current head, and so does
    // an emotion that is not listed.
    for (const HeadSprites& sprites : Heads) {
        if (sprites.Emotion == emotion) {
            if (!sprites.EmotionSprite.empty()) {
                HeadRenderer->SetSprite(sprites.EmotionSprite);
            }
            return;
        }
    }
}

void Appear::Run(Callback onComplete) {
    // The father is built inactive, so he is switched on before he moves.
    m_Character->GetGameObject().SetActive(true);
    m_Character->Appear(m_StartX, m_EndX, std::move(onComplete));
}

void Disappear::Run(Callback onComplete) {
    m_Character->Disappear(m_StartX, std::move(onComplete));
}

void Dream::Run(Callback onComplete) {
    m_Bubble->GetGameObject().SetActive(true);
    // The picture is set before the frame opens, so the bubble does not grow around old content.
    m_Bubble->SetSprite(m_DreamSprite);
    m_Bubble->ShowBubble(std::move(onComplete));
}

std::string StoryTexts::Format(const std::string& key) const {
    // Without localization the key itself is shown, such as "Tutorial/Plot1", and without
    // arguments the text is formatted with no values.
    if (!Localization) {
        return key;
    }
    const LocalizationUtils::LocalizedFormat format(Localization, key);
    if (!Arguments) {
        return format.ToString();
    }
    return format.ToString(std::span<const TextUtils::NamedArg>(Arguments->GetArgs()));
}

void Talk::Run(Callback onComplete) {
    m_Bubble->GetGameObject().SetActive(true);
    // Comes before showing because it also restores the frame's full scale; after a HideBubble the
    // frame is zero wide, and FastShowBubble would leave it so.
    m_Bubble->SetIsLeftDirection(m_IsLeftBubbleDirection);
    m_Bubble->SetText(m_StoryTexts->Format(m_BubbleStrings));
    m_Bubble->FastShowBubble(std::move(onComplete));
}

void HideBubble::Run(Callback onComplete) {
    // The frame shrinks over several frames, but its content is cleared right away, so an emptied
    // bubble closes. When the bubble was already hidden, the callback runs before the clearing, so
    // it must not fill the same bubble.
    m_Bubble->HideBubble(std::move(onComplete));
    m_Bubble->ClearContent();
}

void FastHideBubble::Run(Callback onComplete) {
    // The callback runs before the content is cleared here, so it must not put new content into
    // this bubble.
    m_Bubble->FastHideBubble(std::move(onComplete));
    m_Bubble->ClearContent();
}

void HitBubble::Run(Callback onComplete) {
    // Both start together, with the pop held back by its delay; the step ends with the hit,
    // whatever the pop is still doing.
    m_Bubble->PopBubble(PopDelay);
    m_Character->HitBubble(std::move(onComplete));
}

void SetEmotion::Run(Callback onComplete) {
    m_Character->SetEmotion(m_Emotion);
    onComplete();
}

void MultiAction::Run(Callback onComplete) {
    m_OnComplete = std::move(onComplete);
    // Reset on each run, so the same action can be run again after it has completed.
    m_CountOfPerformedActions = 0;
    m_Completed = false;
    if (m_States.empty()) {
        // Zero performed of zero states already counts as complete, so an empty list passes
        // straight through.
        OnPerformed();
        return;
    }
    if (m_RunSequentially) {
        RunNext();
        return;
    }
    for (const StatePtr& state : m_States) {
        // The callbacks hold this object, so it must outlive the slowest state. For the hit step,
        // hiding the bubble counts 1 of 2 at once, and the hit brings the 2 that completes it.
        state->Run([this] {
            ++m_CountOfPerformedActions;
            OnPerformed();
        });
    }
}

// The count doubles as the index of the next state. With an emotion and a talk, both call back
// inside Run: the first raises the count to 1 and starts the talk from within its callback, and
// the talk raises it to 2 and completes.
void MultiAction::RunNext() {
    m_States[m_CountOfPerformedActions]->Run([this] {
        ++m_CountOfPerformedActions;
        OnPerformed();
        // Runs after the completion callback may have been called, so that callback must not
        // destroy this object.
        if (m_CountOfPerformedActions < m_States.size()) {
            RunNext();
        }
    });
}

void MultiAction::OnPerformed() {
    // The flag keeps a late or repeated callback from reporting completion a second time.
    if (!m_Completed && m_CountOfPerformedActions >= m_States.size()) {
        m_Completed = true;
        if (m_OnComplete) {
            m_OnComplete();
        }
    }
}

void PlotTutorial::Init(std::shared_ptr<ICharacterModelInfo> modelInfo,
                        std::shared_ptr<ITutorialProgress> progress,
                        std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                        std::shared_ptr<ArgumentsProvider> arguments,
                        std::shared_ptr<LocalizationUtils::Localization> localization) {
    m_ICharacterModelInfo = std::move(modelInfo);
    m_TutorialProgress = std::move(progress);
    m_SceneTransfer = std::move(sceneTransfer);
    m_ArgumentsProvider = std::move(arguments);
    // Fills the existing object in place, because the Talk states already hold it; the arguments
    // are shared with the provider kept here.
    Texts->Localization = std::move(localization);
    Texts->Arguments = m_ArgumentsProvider;
}

void PlotTutorial::Start() {
    if (m_ArgumentsProvider) {
        // Built before the first step, since the texts are formatted with these arguments when a
        // Talk runs.
        m_ArgumentsProvider->BuildArgs();
    }
    if (SkipButton != nullptr) {
        SkipButton->OnClick.AddListener([this] { SkipTutor(); });
    }
    const std::string model = m_ICharacterModelInfo ? m_ICharacterModelInfo->GetModel() : FallbackModel;
    if (Visualisator != nullptr) {
        // Compared as written: another spelling keeps the scene's own pictures.
        if (model == White) {
            Visualisator->ChangeCharacter(WhiteCharacter);
        } else if (model == Black) {
            Visualisator->ChangeCharacter(BlackCharacter);
        }
    }
    // Reported before NextStep, because a first state that completes at once would otherwise
    // report its step ahead of the start.
    if (m_TutorialProgress) {
        m_TutorialProgress->OnStartTutorial();
    }
    NextStep();
}

void PlotTutorial::NextStep() {
    // Turns away taps while a state is running and after the story has ended.
    if (!m_AllowNextStep || m_Finished) {
        return;
    }
    // Closed before the state runs: a Talk completes inside Run and opens it again, and closing it
    // afterwards would block the story for good.
    m_AllowNextStep = false;
    if (ContinuePrompt != nullptr) {
        ContinuePrompt->SetActive(false);
    }
    if (m_TutorStateIndex < States.size()) {
        States[m_TutorStateIndex]->Run([this] { OnStepComplete(); });
    }
}

void PlotTutorial::OnStepComplete() {
    // A skip already ended the story: the state that was running finishes without a second end.
    if (m_Finished) {
        return;
    }
    if (m_TutorialProgress) {
        m_TutorialProgress->OnStepPassed();
    }
    // The index moves on here, so while the prompt waits it already names the next state. With
    // twelve states, completing index 10 moves to 11, and completing 11 ends the story.
    if (m_TutorStateIndex + 1 < States.size()) {
        ++m_TutorStateIndex;
        m_AllowNextStep = true;
        if (ContinuePrompt != nullptr) {
            ContinuePrompt->SetActive(true);
        }
        return;
    }
    // Set before the reports and the scene change, so a tap or skip arriving during them has no
    // effect.
    m_Finished = true;
    if (m_TutorialProgress) {
        m_TutorialProgress->OnFinishTutorial();
    }
    if (ContinuePrompt != nullptr) {
        ContinuePrompt->SetActive(false);
    }
    LoadNextScene();
}

void PlotTutorial::SkipTutor() {
    if (m_Finished) {
        return;
    }
    m_Finished = true;
    if (m_TutorialProgress) {
        // A skip counts as a finish once the last state is reached, even if it is still waiting
        // for its tap: with twelve states, indices 0 to 10 report a skip and 11 a finish.
        if (m_TutorStateIndex + 1 < States.size()) {
            m_TutorialProgress->OnSkipTutorial();
        } else {
            m_TutorialProgress->OnFinishTutorial();
        }
    }
    m_AllowNextStep = false;
    if (ContinuePrompt != nullptr) {
        ContinuePrompt->SetActive(false);
    }
    if (SkipButton != nullptr) {
        SkipButton->SetInteractable(false);
    }
    LoadNextScene();
}

void PlotTutorial::LoadNextScene() {
    // Without a scene transfer the story stays on its ended scene and leaves a warning in the log.
    if (!m_SceneTransfer) {
        engine::Log::Warning(std::string(StoryLog) + ": no scene flow to open the game scene");
        return;
    }
    m_SceneTransfer->OpenGameScene(true);
}

}  // namespace Tutorial::Plot
