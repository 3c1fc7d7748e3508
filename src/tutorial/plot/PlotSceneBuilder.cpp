/*
 * Builds the story's scene in code: the room, the father, two bubbles, the two buttons and the
 * list of states the story plays. The helpers create a figure or bubble with its parts linked and
 * hidden, and Build connects them to the story component on the canvas. The states hold pointers
 * to these objects and show them when their turn comes. Build has to finish before the story
 * starts, because the states are filled in last.
 */
#include "tutorial/plot/PlotSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animator/AnimatorController.h"
#include "engine/tween/Shortcuts.h"
#include "tutorial/plot/PlotStory.h"
#include "util/ui/kit/ScreenKit.h"

namespace Tutorial::Plot {

namespace {

namespace tw = engine::tween;
using engine::GameObject;

constexpr engine::Rgba StoryInk{0x22, 0x22, 0x22, 0xFF};
constexpr engine::Rgba StoryWhite{0xFF, 0xFF, 0xFF, 0xFF};
// Neither text style takes raycasts, so a label does not catch a tap meant for the button below
// it.
constexpr ScreenKit::TextStyle BubbleText =
    ScreenKit::TextStyle{.Colour = StoryInk, .RaycastTarget = false}.Centred().WithWrap(true);
constexpr ScreenKit::TextStyle PromptText =
    ScreenKit::TextStyle{.Colour = StoryWhite, .RaycastTarget = false}.Centred();
// The father's place: off the left edge, and where he stands.
constexpr float OffStage = -330.0f;
constexpr float OnStage = -90.0f;
// Sets both the clip's length and the hand's swing, so the two end together.
constexpr float HitLength = 0.6f;

// The hit state must carry the name from Character, which plays it by that name and then watches
// its progress to know when the hit is over.
std::shared_ptr<const engine::AnimatorController> FatherMoves() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip({"Idle", 1.0f});
    controller->AddClip({std::string(Character::HitAnimationName), HitLength});
    controller->AddState({"Idle", "Idle", true, {}});
    // The right hand swings up at the bubble and back.
    controller->AddState({std::string(Character::HitAnimationName), std::string(Character::HitAnimationName),
                          false, [](GameObject& father, float) {
                              // Looked up when the callback runs: a figure without this child
                              // skips the swing, and the clip still times the hit.
                              if (GameObject* hand = father.Find("RightHand")) {
                                  // Two yoyo loops of 0.3 seconds each turn the hand to 50 degrees
                                  // and back, filling the 0.6 seconds of the clip.
                                  tw::RotateTo(hand->GetRectTransform(), 50.0f, HitLength / 2.0f)
                                      .SetEase(tw::Ease::InOutSine)
                                      .SetLoops(2, tw::LoopType::Yoyo);
                              }
                          }});
    return controller;
}

// Returns the father complete but inactive and off stage; the Appear state switches him on and
// brings him in. The canvas owns him, and the returned pointer is for linking.
Character* AddFather(GameObject& canvas) {
    GameObject* father = canvas.CreateChild("Father");
    ScreenKit::Place(*father, {0.5f, 0.0f}, {0.5f, 0.0f}, {-110.0f, 200.0f}, {110.0f, 540.0f});
    ScreenKit::AddIcon(*father, "Body", {40.0f, 120.0f, 140.0f, 190.0f}, "Plot/FatherBody")
        ->SetRaycastTarget(false);
    auto* visual = father->AddComponent<CharacterVisualisator>();
    visual->Head = ScreenKit::AddIcon(*father, "Head", {45.0f, 0.0f, 130.0f, 130.0f}, "Plot/FatherHead");
    visual->LeftHand = ScreenKit::AddIcon(*father, "LeftHand", {0.0f, 170.0f, 56.0f, 56.0f}, "Plot/HandLeft");
    visual->RightHand =
        ScreenKit::AddIcon(*father, "RightHand", {164.0f, 170.0f, 56.0f, 56.0f}, "Plot/HandRight");
    // The pictures are decoration, so they are kept from catching taps, as the body already is.
    for (engine::widgets::Image* image : {visual->Head, visual->LeftHand, visual->RightHand}) {
        image->SetRaycastTarget(false);
    }
    auto* animator = father->AddComponent<engine::Animator>();
    animator->SetController(FatherMoves());
    auto* character = father->AddComponent<Character>();
    character->Transform = &father->GetRectTransform();
    character->Animator = animator;
    character->HeadRenderer = visual->Head;
    character->Visualisator = visual;
    // Character::SetEmotion searches this list, so an emotion without an entry here leaves the
    // head as it is.
    character->Heads = {{CharacterEmotion::Happy, "Plot/FatherHead"},
                        {CharacterEmotion::Angry, "Plot/FatherAngry"}};
    engine::RectTransform& place = father->GetRectTransform();
    // Replaces X alone; the height set by the placement above stays and is kept by the moves,
    // which run along X.
    place.SetAnchoredPosition({OffStage, place.GetAnchoredPosition().Y});
    father->SetActive(false);
    return character;
}

// The holder stays active and carries the component, while the frame inside it is what the show
// and hide methods switch and scale.
Bubble* AddBubble(GameObject& canvas, const char* name, ScreenKit::Rect at, const char* frameSprite) {
    GameObject* holder = canvas.CreateChild(name);
    ScreenKit::PlaceTopLeft(*holder, at.X, at.Y, at.Width, at.Height);
    auto* bubble = holder->AddComponent<Bubble>();
    GameObject* frame = holder->CreateChild("Frame");
    ScreenKit::Stretch(*frame);
    ScreenKit::Icon(*frame, frameSprite)->SetRaycastTarget(false);
    bubble->BubbleFrame = frame;
    // Leaves 18 at the sides and 14 above and below: in the 330 by 170 bubble the text gets 294 by
    // 142.
    bubble->Text = ScreenKit::AddLabel(*frame, "Text", {18.0f, 14.0f, at.Width - 36.0f, at.Height - 28.0f},
                                       BubbleText.WithSize(20));
    // Centres a 110 square: in the 150 by 130 bubble it starts at (20, 10). It shares the space
    // with the text, and the bubble's setters show one of them at a time.
    bubble->Image = ScreenKit::AddIcon(
        *frame, "Image", {(at.Width - 110.0f) / 2.0f, (at.Height - 110.0f) / 2.0f, 110.0f, 110.0f});
    bubble->Image->SetRaycastTarget(false);
    GameObject* pop = holder->CreateChild("Pop");
    ScreenKit::Stretch(*pop);
    auto* particles = pop->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& settings = particles->Main;
    settings.Sprite = "Plot/Pop";
    settings.Looping = false;
    settings.Duration = 0.3f;
    settings.Burst = 14;
    settings.Rate = 0.0f;
    settings.Lifetime = 0.6f;
    settings.Velocity = {0.0f, 60.0f};
    settings.Spread = {260.0f, 200.0f};
    settings.StartSize = 34.0f;
    settings.EndSize = 8.0f;
    // Hidden until a state shows the bubble.
    frame->SetActive(false);
    return bubble;
}

}  // namespace

// The story component is created early so that the buttons can refer to it, but it must not start
// before States is filled. With an empty list the first step would use up the permission to go on,
// and no completion would give it back.
void PlotSceneBuilder::Build(engine::Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    ScreenKit::Stretch(*canvas);
    ScreenKit::Icon(*canvas, "Plot/Room")->SetRaycastTarget(false);
    auto* story = canvas->AddComponent<PlotTutorial>();

    Character* father = AddFather(*canvas);
    Bubble* talk = AddBubble(*canvas, "TalkBubble", {30.0f, 90.0f, 330.0f, 170.0f}, "Plot/TalkBubble");
    Bubble* dream = AddBubble(*canvas, "DreamBubble", {230.0f, 280.0f, 150.0f, 130.0f}, "Plot/DreamBubble");
    story->Visualisator = father->Visualisator;
    // Given in the order head, left hand, right hand, and applied when the player's model matches.
    story->WhiteCharacter = {"Plot/FatherHeadLight", "Plot/HandLeftLight", "Plot/HandRightLight"};
    story->BlackCharacter = {"Plot/FatherHeadDark", "Plot/HandLeftDark", "Plot/HandRightDark"};

    // A tap anywhere under the bubbles goes on while the prompt shows.
    engine::widgets::Button* next =
        ScreenKit::AddButton(*canvas, "Continue", {0.0f, 460.0f, 390.0f, 384.0f}, "Plot/Clear");
    ScreenKit::Translate(*ScreenKit::AddLabel(next->GetGameObject(), "Label", {20.0f, 330.0f, 350.0f, 40.0f},
                                              BubbleText.WithSize(22)),
                         "Tutorial/PlotTapToContinue");
    // The captured pointer is valid as long as the canvas holding both the story and this button.
    // Taps during a running state are ignored by NextStep itself.
    next->OnClick.AddListener([story] { story->NextStep(); });
    story->ContinuePrompt = &next->GetGameObject();
    // The story shows the prompt after a state completes, so it must not be visible during the
    // first one.
    next->GetGameObject().SetActive(false);
    engine::widgets::Button* skip =
        ScreenKit::AddButton(*canvas, "Skip", {270.0f, 30.0f, 100.0f, 44.0f}, "button_secondary");
    ScreenKit::Translate(*ScreenKit::AddCaption(*skip, PromptText.WithSize(20)), "Tutorial/PlotSkip");
    story->SkipButton = skip;

    // The Talk states share this one object with the story, so the localization and arguments that
    // Init writes into it reach them. Putting a new object into the story later would leave these
    // states with the old one.
    const std::shared_ptr<const StoryTexts> texts = story->Texts;
    // Captures by reference, which is fine because it is called while Build is still running; the
    // states get their own key string, for example "Tutorial/Plot1".
    const auto say = [&](const char* key, bool left = false) -> StatePtr {
        return std::make_shared<Talk>(texts, talk, std::string("Tutorial/") + key, left);
    };
    // Each entry is one step: the first runs at the start and each later one needs a tap, so these
    // twelve take eleven taps. A MultiAction puts several states behind one tap, with false
    // running them together and true one after another. Hiding the talk bubble before the dream
    // clears it for the text that follows, and the emotion comes before its line so that the face
    // fits the words.
    story->States = {
        std::make_shared<Appear>(father, OffStage, OnStage),
        say("Plot1"),
        say("Plot2"),
        std::make_shared<HideBubble>(talk),
        std::make_shared<MultiAction>(
            std::vector<StatePtr>{std::make_shared<Dream>(dream, "Plot/Dream"), say("Plot3", true)}, false),
        std::make_shared<MultiAction>(std::vector<StatePtr>{std::make_shared<FastHideBubble>(talk),
                                                            std::make_shared<HitBubble>(father, dream)},
                                      false),
        std::make_shared<MultiAction>(
            std::vector<StatePtr>{std::make_shared<SetEmotion>(father, CharacterEmotion::Angry),
                                  say("Plot4")},
            true),
        std::make_shared<MultiAction>(
            std::vector<StatePtr>{std::make_shared<SetEmotion>(father, CharacterEmotion::Happy),
                                  say("Plot5")},
            true),
        say("Plot6"),
        say("Plot7"),
        std::make_shared<HideBubble>(talk),
        std::make_shared<Disappear>(father, OffStage),
    };
}

}  // namespace Tutorial::Plot
