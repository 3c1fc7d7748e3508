/*
 * Builds the character's object trees in code and registers them by path. The main screen's tree
 * passes each new portrait from its provider to the selective behaviour, which hands it to the
 * static or the animated creator; the creators then make the character from one of the other
 * templates. In the animated tree, motion is split over two levels: animator states move "Rig",
 * while moods move the head and the body inside it, so both can run at once without overwriting
 * each other.
 */
#include "ui/character/CharacterTemplates.h"

#include <memory>
#include <string>

#include "core/items/ItemsCategory.h"
#include "engine/GameObject.h"
#include "engine/animator/Animator.h"
#include "engine/animator/SpriteResolver.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Image.h"
#include "ui/character/CharacterAnimatedBehaviour.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/CharacterFactory.h"
#include "ui/character/CharacterSelectiveCreatingBehaviour.h"
#include "ui/character/CharacterType.h"
#include "ui/character/animation/AnimationName.h"
#include "ui/character/animation/CharacterMoodAnimationBehaviour.h"
#include "ui/character/animation/CharacterMoodAnimationComponent.h"
#include "ui/character/animation/CharacterPlayAnimationBehaviour.h"
#include "ui/character/portrait/Portrait.h"
#include "ui/character/portrait/PortraitProviderBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace CharacterView {

namespace {

namespace tw = engine::tween;
using ScreenKit::AddCentred;
using ScreenKit::PlaceCentred;

// Shared by all the templates here, so a static and an animated character take the same place when
// one replaces the other.
constexpr float Width = 240.0f;
constexpr float Height = 300.0f;

// The body and the head by their centres: the moods move them about these places.
constexpr float BodyY = -60.0f;
constexpr float BodySize = 170.0f;
constexpr float HeadY = 80.0f;
// With these numbers the body spans -145 to 25 and the head 15 to 145: they overlap by 10, and
// both stay within the frame's -150 to 150.
constexpr float HeadSize = 130.0f;

// The body and the head start without a picture; CharacterBehaviour fills them in from the
// portrait. Only the background has a fixed one.
void BuildStatic(engine::GameObject& root) {
    PlaceCentred(root, 0.0f, 0.0f, Width, Height);
    engine::widgets::Image* background =
        ScreenKit::Icon(AddCentred(root, "Background", 0.0f, 0.0f, Width, Height), "character_background");
    // None of the pictures takes pointer input, so the character does not block what lies behind
    // it.
    background->SetRaycastTarget(false);
    engine::widgets::Image* body = ScreenKit::Icon(AddCentred(root, "Body", 0.0f, BodyY, BodySize, BodySize));
    body->SetRaycastTarget(false);
    engine::widgets::Image* head = ScreenKit::Icon(AddCentred(root, "Head", 0.0f, HeadY, HeadSize, HeadSize));
    head->SetRaycastTarget(false);
    auto* character = root.AddComponent<CharacterBehaviour>();
    character->m_Head = head;
    character->m_Body = body;
    // Given as an object, not as an image, because the background is switched on and off as a
    // whole and its picture stays the same.
    character->m_Background = &background->GetGameObject();
}

// Maps the labels the resolvers ask for to sprite paths of one model, for example "Head" and "Old"
// for Man to "Images/Man/Head/OldHappy". Heads are keyed by age alone and use the happy face for
// every mood, since the animated character shows its mood by moving.
std::shared_ptr<const engine::SpriteLibrary> MakeLibrary(const std::string& model) {
    auto library = std::make_shared<engine::SpriteLibrary>();
    for (std::string_view age : {"Young", "Mature", "Old"}) {
        library->Add("Head", std::string(age), "Images/" + model + "/Head/" + std::string(age) + "Happy");
    }
    // Clothes0 is thus reachable by two labels: the default one for a character without clothes,
    // and its own name from the loop below.
    library->Add("Body", std::string(CharacterAnimatedBehaviour::ClothesDefaultLabel),
                 "Images/" + model + "/Body/Clothes0");
    for (int i = 0; i <= 9; ++i) {
        const std::string clothes = std::string(ItemsDefinition::ItemsCategory::Clothes) + std::to_string(i);
        library->Add("Body", clothes, "Images/" + model + "/Body/" + clothes);
    }
    // Outside the numbered series, so the loop does not cover it.
    library->Add("Body", "PremiumClothes1", "Images/" + model + "/Body/PremiumClothes1");
    return library;
}

// The motion of a state: the rig's tweens, replaced by the next state's.
using Motion = std::function<void(engine::RectTransform& rig)>;

// Makes a state whose clip has the state's own name, so MakeController has to add a clip of that
// name too. The clip only gives the length; what is seen comes from the tweens that motion starts
// on entry.
engine::AnimatorState State(std::string_view name, bool loop, Motion motion) {
    engine::AnimatorState state;
    state.Name = std::string(name);
    state.Clip = std::string(name);
    state.Loop = loop;
    state.OnEnter = [motion = std::move(motion)](engine::GameObject& object, float) {
        engine::GameObject* rig = object.FindChild("Rig");
        // An object without a rig still runs through the state, only without movement.
        if (!rig) {
            return;
        }
        engine::RectTransform& rt = rig->GetRectTransform();
        // Comes before the reset: a tween still running, such as the endless breathing, would
        // write its own values over the rest pose. It is keyed by the rig's transform, so the mood
        // tweens on the head and the body go on.
        tw::TweenManager::For(object.GetEngine()).Kill(&rt);
        // The motions start from the current pose, and the stopped tween may have left the rig
        // halfway. Without the reset a gesture could begin and end tilted or stretched.
        rt.SetAnchoredPosition({0.0f, 0.0f});
        rt.SetLocalRotation(0.0f);
        rt.SetLocalScale({1.0f, 1.0f});
        motion(rt);
    };
    return state;
}

// The tween lengths are fractions of the clip lengths, so a change to a constant keeps movement
// and clip in step. The controller holds nothing of a single character: a motion receives its rig
// when the state is entered.
std::shared_ptr<const engine::AnimatorController> MakeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    using T = CharacterTemplates;
    controller->AddClip({std::string(AnimationName::Idle), T::IdleLength});
    controller->AddClip({std::string(AnimationName::AlertLevel1Animation), T::HealthLength});
    controller->AddClip({std::string(AnimationName::AlertLevel2Animation), T::HealthLength});
    // Clips are added for the whole list, but the states below are written one by one; a new
    // gesture needs a state of its own as well.
    for (std::string_view gesture : AnimationName::DefaultAnimations) {
        controller->AddClip({std::string(gesture), T::GestureLength});
    }
    // Breathing.
    controller->AddState(State(AnimationName::Idle, true, [](engine::RectTransform& rig) {
        // One second up and one down fill the 2 second clip. The tween repeats without end, until
        // the next state kills it.
        tw::ScaleTo(rig, engine::Vector2{1.0f, 1.03f}, T::IdleLength / 2.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(-1, tw::LoopType::Yoyo);
    }));
    // Weak: sags and sways.
    controller->AddState(State(AnimationName::AlertLevel1Animation, false, [](engine::RectTransform& rig) {
        // Two legs of 0.8 seconds, down and back, fill the 1.6 second clip and leave the rig at
        // rest.
        tw::MoveAnchoredY(rig, -12.0f, T::HealthLength / 2.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(2, tw::LoopType::Yoyo);
    }));
    // Very weak: sags lower and tilts.
    controller->AddState(State(AnimationName::AlertLevel2Animation, false, [](engine::RectTransform& rig) {
        tw::MoveAnchoredY(rig, -24.0f, T::HealthLength / 2.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(2, tw::LoopType::Yoyo);
        // Runs beside the sag with the same length and ease, so the lowest point and the greatest
        // tilt come together.
        tw::RotateTo(rig, -8.0f, T::HealthLength / 2.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(2, tw::LoopType::Yoyo);
    }));
    // Scratching: a quick wobble.
    controller->AddState(State(AnimationName::DefaultAnimations[0], false, [](engine::RectTransform& rig) {
        // Six legs of 0.2 seconds fill the 1.2 second clip. The number has to be even: after an
        // odd one the rig would end at 6 degrees instead of upright.
        tw::RotateTo(rig, 6.0f, T::GestureLength / 6.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(6, tw::LoopType::Yoyo);
    }));
    // The same rhythm as the wobble, but sideways: 8 units out and back, three times.
    controller->AddState(State(AnimationName::DefaultAnimations[1], false, [](engine::RectTransform& rig) {
        tw::MoveAnchoredX(rig, 8.0f, T::GestureLength / 6.0f)
            .SetEase(tw::Ease::InOutSine)
            .SetLoops(6, tw::LoopType::Yoyo);
    }));
    return controller;
}

// The background is settled when the object is built and is not handed to
// CharacterAnimatedBehaviour. Going to or from a special outfit therefore takes another template,
// while ordinary clothes only change a label.
void BuildAnimated(engine::GameObject& root, const std::string& model, bool withBackground) {
    // Made at the first call and shared by all animated characters of every model.
    static const std::shared_ptr<const engine::AnimatorController> controller = MakeController();
    PlaceCentred(root, 0.0f, 0.0f, Width, Height);
    if (withBackground) {
        // A child of the root, not of the rig, so the stage stands still while the character
        // moves.
        ScreenKit::Icon(AddCentred(root, "Background", 0.0f, 0.0f, Width, Height), "character_background")
            ->SetRaycastTarget(false);
    }
    engine::GameObject& rig = AddCentred(root, "Rig", 0.0f, 0.0f, Width, Height);
    auto library = MakeLibrary(model);
    engine::widgets::Image* body = ScreenKit::Icon(AddCentred(rig, "Body", 0.0f, BodyY, BodySize, BodySize));
    body->SetRaycastTarget(false);
    engine::widgets::Image* head = ScreenKit::Icon(AddCentred(rig, "Head", 0.0f, HeadY, HeadSize, HeadSize));
    head->SetRaycastTarget(false);
    auto* bodyResolver = body->GetGameObject().AddComponent<engine::SpriteResolver>();
    bodyResolver->SetLibrary(library);
    // First looks, until a portrait arrives and sets the real clothes and age.
    bodyResolver->SetCategoryAndLabel("Body", std::string(CharacterAnimatedBehaviour::ClothesDefaultLabel));
    auto* headResolver = head->GetGameObject().AddComponent<engine::SpriteResolver>();
    headResolver->SetLibrary(library);
    headResolver->SetCategoryAndLabel("Head", "Young");

    // Moods: the head droops when sad and lifts when happy.
    auto* headMood = head->GetGameObject().AddComponent<CharacterMoodAnimationComponent>();
    // Position, rotation and scale. The normal pose must repeat the place given to the part above,
    // otherwise a neutral character would shift from its layout.
    headMood->NormalEmotion = {{0.0f, HeadY}, 0.0f, {1.0f, 1.0f}};
    // From the normal height of 80 the head rises by 8 when happy and sinks by 10 when sad; the
    // body follows by 4 either way.
    headMood->HappyEmotion = {{0.0f, 88.0f}, 4.0f, {1.08f, 1.08f}};
    headMood->SadEmotion = {{0.0f, 70.0f}, -10.0f, {0.95f, 0.95f}};
    auto* bodyMood = body->GetGameObject().AddComponent<CharacterMoodAnimationComponent>();
    bodyMood->NormalEmotion = {{0.0f, BodyY}, 0.0f, {1.0f, 1.0f}};
    bodyMood->HappyEmotion = {{0.0f, -56.0f}, 0.0f, {1.0f, 1.04f}};
    bodyMood->SadEmotion = {{0.0f, -64.0f}, 0.0f, {1.0f, 0.96f}};
    auto* mood = root.AddComponent<CharacterMoodAnimationBehaviour>();
    mood->m_CharacterElements = {headMood, bodyMood};

    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* player = root.AddComponent<CharacterPlayAnimationBehaviour>();
    player->m_Animator = animator;

    auto* character = root.AddComponent<CharacterAnimatedBehaviour>();
    // The age acts on the head's resolver and the clothes on the body's; both read the same
    // library under different categories.
    character->m_Age.m_SpriteResolvers = {headResolver};
    character->m_Clothes.m_SpriteResolvers = {bodyResolver};
    character->m_Mood = mood;
}

// Holds no picture itself. Each creator has a child object of its own, so clearing one leaves the
// other's character alone.
void BuildCharacter(engine::GameObject& root) {
    PlaceCentred(root, 0.0f, 0.0f, Width, Height);
    auto* provider = root.AddComponent<CharacterViewIntegration::PortraitProviderBehaviour>();
    engine::GameObject* staticObject = root.CreateChild("Static");
    PlaceCentred(*staticObject, 0.0f, 0.0f, Width, Height);
    auto* staticCharacter = staticObject->AddComponent<CharacterCreatingBehaviour>();
    staticCharacter->m_Type = CharacterType::Static;
    engine::GameObject* animatedObject = root.CreateChild("Animated");
    PlaceCentred(*animatedObject, 0.0f, 0.0f, Width, Height);
    auto* animatedCharacter = animatedObject->AddComponent<CharacterCreatingBehaviour>();
    animatedCharacter->m_Type = CharacterType::Animated;
    auto* selective = root.AddComponent<CharacterSelectiveCreatingBehaviour>();
    selective->m_StaticCharacter = staticCharacter;
    selective->m_AnimatedCharacter = animatedCharacter;
    // Capturing the bare pointer is enough: the selective behaviour belongs to the same root whose
    // lifetime bounds the listener.
    provider->m_OnValueChanged.AddListener(
        root.GetLifetime(), [selective](const Portrait& portrait) { selective->Set(portrait); });
}

}  // namespace

// For Man this gives "Prefabs/Man", "Characters/AnimatedMan" and one more per special outfit, such
// as "Characters/AnimatedManClothes9". The creators find templates by these exact names, so both
// sides have to change together.
void CharacterTemplates::Register(engine::Templates& templates) {
    for (std::string_view name : Models) {
        const std::string model(name);
        templates.Register("Prefabs/" + model, &BuildStatic);
        const std::string animated = std::string(AnimatedFolder) + "Animated" + model;
        templates.Register(animated,
                           [model](engine::GameObject& root) { BuildAnimated(root, model, false); });
        for (const std::string& clothes : CharacterFactory::SpecialClothes()) {
            templates.Register(animated + clothes,
                               [model](engine::GameObject& root) { BuildAnimated(root, model, true); });
        }
    }
    templates.Register(std::string(CharacterPath), &BuildCharacter);
}

}  // namespace CharacterView
