/*
 * Builds the sky's elements in code and gives each an animator whose states drive tweens. Build
 * makes the "Sky" child and hands the stars, the airplane and the falling stars to the
 * BackgroundAnimator it returns. Each element supplies three functions, for its resting look, a
 * variant's length and a variant's motion, and Controller turns them into one idle state and one
 * state per variant. Entering a variant builds a tween sequence whose last callback plays idle,
 * and entering idle restores the resting look. The children and components that a resting look
 * touches must exist before Animate starts idle.
 */
#include "meta/scene/MetaSky.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "meta/scene/SpriteLoader.h"
#include "shell/animations/AirplaneAnimation.h"
#include "shell/animations/FallingStarsAnimation.h"
#include "shell/animations/StarAnimation.h"
#include "util/ui/kit/ScreenKit.h"

namespace Meta::UI {

namespace {

namespace tw = engine::tween;

using Motion = std::function<void(engine::GameObject& element, tw::Sequence& sequence)>;

// Held by its centre at a point measured from the parent's top-left corner (y down).
void PlaceByCentre(engine::GameObject& object, engine::Vector2 at, float size) {
    // Anchored y grows upwards from the top-left corner, so the sky point {28, 170} becomes the
    // anchored position {28, -170}.
    ScreenKit::PlaceAt(object, {0.0f, 1.0f}, {at.X, -at.Y}, {size, size});
    // With the pivot in the middle, a shining star grows around its own point instead of away from
    // a corner.
    object.GetRectTransform().SetPivot({0.5f, 0.5f});
}

// The clip takes the state's own name, so Controller has to add a clip under the same name as each
// state.
engine::AnimatorState State(std::string name, std::function<void(engine::GameObject&, float)> onEnter) {
    engine::AnimatorState state;
    state.Name = std::move(name);
    state.Clip = state.Name;
    state.OnEnter = std::move(onEnter);
    return state;
}

// The idle state rests the element; each variant plays its motion and then goes back to idle, so
// the loop may play the element again.
template <class Animation>
std::shared_ptr<engine::AnimatorController> Controller(std::function<void(engine::GameObject&)> rest,
                                                       const std::function<float(int)>& length,
                                                       const std::function<Motion(int)>& motion) {
    auto controller = std::make_shared<engine::AnimatorController>();
    const std::string idle(Animation::IdleState);
    controller->AddClip({idle, 1.0f});
    engine::AnimatorState resting = State(idle, [rest](engine::GameObject& object, float) { rest(object); });
    resting.Loop = true;
    controller->AddState(std::move(resting));
    // Variants count from FirstVariant up to, but not including, EndVariant, while the tables in
    // MetaSky count from 0: with FirstVariant 1, variant 3 reads entry 2. Each table needs at
    // least EndVariant - FirstVariant entries.
    for (int variant = Animation::FirstVariant; variant < Animation::EndVariant; ++variant) {
        const std::string name = std::string(Animation::VariantState) + std::to_string(variant);
        const int index = variant - Animation::FirstVariant;
        controller->AddClip({name, length(index)});
        // motion(index) runs once, while the controller is built; the state keeps the Motion it
        // returns, and only that runs on each entry.
        controller->AddState(
            State(name, [idle, rest, play = motion(index)](engine::GameObject& object, float) {
                tw::TweenManager& tweens = tw::TweenManager::For(object.GetEngine());
                tweens.Kill(&object);
                // Resting first gives a variant the same start even when it cuts into another one.
                // It has to come before play, since rest would hide the picture that play has just
                // shown.
                rest(object);
                tw::Sequence sequence = tweens.CreateSequence();
                play(object, sequence);
                // Fires once the motion has run. Playing idle calls rest again, which is what
                // hides the airplane at the end of a flight.
                sequence.AppendCallback([&object, idle] {
                    if (auto* animator = object.GetComponent<engine::Animator>()) {
                        animator->Play(idle);
                    }
                });
                // Gone with the scene, never played on an element that no longer exists.
                sequence.SetLink(object);
            }));
    }
    return controller;
}

// The controller goes in before Play, because the idle state is one of its states.
template <class Animation>
Animation* Animate(engine::GameObject& object, std::shared_ptr<engine::AnimatorController> controller) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(std::move(controller));
    animator->Play(Animation::IdleState);
    return object.AddComponent<Animation>();
}

// Names count from 1, so number 0 makes "Star1". The number indexes StarPositions and must stay
// below its size.
StarAnimation* AddStar(engine::GameObject& sky, std::size_t number) {
    engine::GameObject* star = sky.CreateChild("Star" + std::to_string(number + 1));
    PlaceByCentre(*star, MetaSky::StarPositions[number], MetaSky::StarSize);
    ScreenKit::Icon(*star, SpriteLoader::GetSprite("sky_star"))->SetRaycastTarget(false);
    auto rest = [](engine::GameObject& object) { object.GetRectTransform().SetLocalScale({1.0f, 1.0f}); };
    auto length = [](int index) { return MetaSky::ShineLengths[static_cast<std::size_t>(index)]; };
    auto shine = [](int index) -> Motion {
        const auto at = static_cast<std::size_t>(index);
        return [at](engine::GameObject& object, tw::Sequence& sequence) {
            engine::RectTransform& rt = object.GetRectTransform();
            // A pulse is one growth and one shrink, so the length is split into twice as many
            // parts as there are pulses. Entry 1 lasts 1.0 s with 2 pulses: half is 1.0 / 4 = 0.25
            // s, and four tweens fill the 1.0 s.
            const float half = MetaSky::ShineLengths[at] / static_cast<float>(2 * MetaSky::ShinePulses[at]);
            for (int pulse = 0; pulse < MetaSky::ShinePulses[at]; ++pulse) {
                sequence.Append(tw::ScaleTo(rt, MetaSky::ShineScales[at], half).SetEase(tw::Ease::OutSine));
                sequence.Append(tw::ScaleTo(rt, 1.0f, half).SetEase(tw::Ease::InSine));
            }
        };
    };
    return Animate<StarAnimation>(*star, Controller<StarAnimation>(rest, length, shine));
}

// An element that crosses the sky: a holder over the whole sky for its animator, with the picture
// that moves; the picture, placed by its centre.
engine::GameObject& AddCrossing(engine::GameObject& sky, std::string name, std::string picture, float size,
                                std::string_view sprite) {
    // The animator goes on the holder, which stays active while rest switches the picture off.
    // Callers reach the holder as the returned picture's parent.
    engine::GameObject* holder = sky.CreateChild(std::move(name));
    ScreenKit::Stretch(*holder);
    engine::GameObject* moving = holder->CreateChild(std::move(picture));
    // Only a first place: each motion sets the anchored position before it shows the picture.
    PlaceByCentre(*moving, {0.0f, 0.0f}, size);
    ScreenKit::Icon(*moving, SpriteLoader::GetSprite(sprite))->SetRaycastTarget(false);
    return *moving;
}

AirplaneAnimation* AddAirplane(engine::GameObject& sky) {
    engine::GameObject& plane = AddCrossing(sky, "Airplane", "Plane", MetaSky::AirplaneSize, "sky_airplane");
    auto rest = [](engine::GameObject& object) { object.FindChild("Plane")->SetActive(false); };
    auto length = [](int index) { return MetaSky::FlightLengths[static_cast<std::size_t>(index)]; };
    auto fly = [](int index) -> Motion {
        const auto at = static_cast<std::size_t>(index);
        return [at](engine::GameObject& object, tw::Sequence& sequence) {
            engine::GameObject* plane = object.FindChild("Plane");
            engine::RectTransform& rt = plane->GetRectTransform();
            const float height = MetaSky::FlightHeights[at];
            // Two airplane sizes keep the picture out of sight at both ends. On a sky 390 wide,
            // off is 26 * 2 = 52 and the first flight goes from {-52, -64} to {442, -24} in 7 s.
            const float off = MetaSky::AirplaneSize * 2.0f;
            rt.SetAnchoredPosition({-off, -height});
            plane->SetActive(true);
            // The width is read as the flight starts, not when the sky is built, so the way fits
            // the holder's size at that moment.
            const float across = object.GetRectTransform().GetRect().Width + off;
            sequence.Append(
                tw::MoveAnchored(rt, {across, MetaSky::FlightClimb - height}, MetaSky::FlightLengths[at])
                    .SetEase(tw::Ease::Linear));
        };
    };
    return Animate<AirplaneAnimation>(*plane.GetParent(), Controller<AirplaneAnimation>(rest, length, fly));
}

FallingStarsAnimation* AddFallingStars(engine::GameObject& sky) {
    engine::GameObject& star =
        AddCrossing(sky, "FallingStars", "Star", MetaSky::FallingStarSize, "sky_falling_star");
    // Added before Animate, since both rest and fall use the group without checking for it.
    star.AddComponent<engine::widgets::CanvasGroup>();
    auto rest = [](engine::GameObject& object) {
        engine::GameObject* element = object.FindChild("Star");
        element->SetActive(false);
        // The fade ends at alpha 0; without this the next fall would be invisible.
        element->GetComponent<engine::widgets::CanvasGroup>()->SetAlpha(1.0f);
    };
    auto length = [](int) { return MetaSky::FallLength; };
    auto fall = [](int index) -> Motion {
        const engine::Vector2 start = MetaSky::FallStarts[static_cast<std::size_t>(index)];
        return [start](engine::GameObject& object, tw::Sequence& sequence) {
            engine::GameObject* element = object.FindChild("Star");
            engine::RectTransform& rt = element->GetRectTransform();
            rt.SetAnchoredPosition({start.X, -start.Y});
            element->SetActive(true);
            // The start {230, 10} and the way {-120, 60} give {110, -70}: to the left and down,
            // with y negated after the sum.
            const engine::Vector2 end{start.X + MetaSky::FallWay.X, -(start.Y + MetaSky::FallWay.Y)};
            sequence.Append(tw::MoveAnchored(rt, end, MetaSky::FallLength).SetEase(tw::Ease::InQuad));
            // It burns out over the second half of its way.
            auto* group = element->GetComponent<engine::widgets::CanvasGroup>();
            // Insert places the fade at a set time, so it overlaps the move instead of following
            // it: it runs from 0.6 s to 1.2 s and makes the sequence no longer.
            sequence.Insert(
                MetaSky::FallLength / 2.0f,
                tw::FadeTo(*group, &engine::widgets::CanvasGroup::GetAlpha,
                           &engine::widgets::CanvasGroup::SetAlpha, 0.0f, MetaSky::FallLength / 2.0f));
        };
    };
    return Animate<FallingStarsAnimation>(*star.GetParent(),
                                          Controller<FallingStarsAnimation>(rest, length, fall));
}

}  // namespace

BackgroundAnimator* MetaSky::Build(engine::GameObject& parent) {
    engine::GameObject* sky = parent.CreateChild("Sky");
    ScreenKit::Stretch(*sky);
    auto* animator = sky->AddComponent<BackgroundAnimator>();
    for (std::size_t number = 0; number < StarPositions.size(); ++number) {
        animator->m_Stars.push_back(AddStar(*sky, number));
    }
    animator->m_AirplaneAnimation = AddAirplane(*sky);
    animator->m_FallingStarsAnimation = AddFallingStars(*sky);
    return animator;
}

}  // namespace Meta::UI
