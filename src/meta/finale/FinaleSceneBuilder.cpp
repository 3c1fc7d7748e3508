/*
 * Builds the finale's object tree and wires its behaviours by raw pointers between objects of the
 * same scene. World holds the background and the rocket and carries the camera that shakes; the
 * characters hang on the canvas beside it. The frame table feeds the film, which drives the rocket
 * behaviour and finally activates the characters. Both flames and the characters start inactive,
 * so nothing of them shows until the film or its final picture asks for it.
 */
#include "meta/finale/FinaleSceneBuilder.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ViewCamera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "meta/finale/FinaleNewGameBehaviour.h"
#include "meta/finale/FinaleSceneAnimationBehaviour.h"
#include "meta/finale/FinaleSceneCrossPromoBehaviour.h"
#include "meta/finale/FinaleSceneRocketBehaviour.h"
#include "meta/scene/RocketLayout.h"
#include "meta/scene/SpriteLoader.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"

namespace FinaleScene {

namespace {

using Meta::UI::RocketLayout;
using Meta::UI::SpriteLoader;

constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr engine::Rgba Ink{0x22, 0x22, 0x22, 0xFF};
// Neither text style takes raycasts, so a tap on a label reaches the button it lies on.
constexpr ScreenKit::TextStyle SceneText =
    ScreenKit::TextStyle{.Colour = White, .RaycastTarget = false}.Centred();
constexpr ScreenKit::TextStyle PanelText =
    ScreenKit::TextStyle{.Colour = Ink, .RaycastTarget = false}.Centred();

// Through the sky, out into space, past a planet, and down onto it. Positions from the view's
// centre, y up.
const Frame Frames[] = {
    {"Finale/Sky", {0.0f, -620.0f}, {0.0f, 620.0f}, 0.0f, 0.6f, 1.6f},
    {"Finale/Clouds", {-260.0f, -560.0f}, {260.0f, 560.0f}, -25.0f, 0.5f, 1.4f},
    {"Finale/Space", {-320.0f, -320.0f}, {320.0f, 320.0f}, -45.0f, 0.35f, 1.6f},
    {"Finale/Planet", {320.0f, 200.0f}, {-320.0f, -120.0f}, 65.0f, 0.3f, 1.6f},
    {"Finale/Landing", {0.0f, 640.0f}, {0.0f, -150.0f}, 0.0f, 0.45f, 2.5f},
};

// Returns the particles on an object that is still inactive. AnimateLanding activates the object
// before it calls Play.
engine::ParticleSystem* AddLandingFlame(engine::GameObject& rocket) {
    engine::GameObject* object = rocket.CreateChild("LandingFlame");
    // Placed within the rocket: 25 + 100 / 2 = 75 is the flame's middle, the same as the flight
    // flame's 45 + 60 / 2 = 75. Moving one means moving the other to keep both under the same
    // point.
    ScreenKit::PlaceTopLeft(*object, 25.0f, 430.0f, 100.0f, 40.0f);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& settings = particles->Main;
    settings.Sprite = "Finale/landing_flame";
    settings.Looping = true;
    settings.Rate = 40.0f;
    settings.Burst = 6;
    settings.Lifetime = 0.6f;
    settings.Velocity = {0.0f, -160.0f};
    settings.Spread = {140.0f, 60.0f};
    settings.StartSize = 40.0f;
    settings.EndSize = 90.0f;
    object->SetActive(false);
    return particles;
}

// Builds the closing group with its texts, figures, promotion and new-life button, and returns it
// inactive. Film and ShowFinalState look only at this root, so whatever is added below it appears
// together with the rest.
engine::GameObject* AddCharacters(engine::GameObject& canvas) {
    engine::GameObject* characters = canvas.CreateChild("Characters");
    ScreenKit::Stretch(*characters);
    // The film fades the group in through this component; without it the characters would only
    // grow.
    characters->AddComponent<engine::widgets::CanvasGroup>();
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*characters, "Title", {20.0f, 90.0f, 350.0f, 60.0f}, SceneText.WithSize(40)),
        "GUI/FinaleSceneTitle");
    ScreenKit::Translate(*ScreenKit::AddLabel(*characters, "Landed", {30.0f, 150.0f, 330.0f, 60.0f},
                                              SceneText.WithSize(20).WithWrap(true)),
                         "GUI/FinaleLanded");
    ScreenKit::AddIcon(*characters, "Astronaut", {40.0f, 520.0f, 110.0f, 110.0f}, "Finale/Astronaut")
        ->SetRaycastTarget(false);
    ScreenKit::AddIcon(*characters, "Friend", {240.0f, 520.0f, 110.0f, 110.0f}, "Finale/Friend")
        ->SetRaycastTarget(false);

    // The maker's other game: shown with the characters, opened from its button.
    engine::GameObject* promo = characters->CreateChild("CrossPromo");
    ScreenKit::PlaceTopLeft(*promo, 30.0f, 650.0f, 330.0f, 70.0f);
    ScreenKit::Icon(*promo, "panel")->SetRaycastTarget(false);
    // This behaviour reports its impression in OnEnable, so it belongs under the hidden
    // characters: the offer counts when they appear, not when the scene is built.
    auto* crossPromo = promo->AddComponent<FinaleSceneCrossPromoBehaviour>();
    // The button covers the whole 330 by 70 panel. The icon and the label above it ignore
    // raycasts, so the full area stays tappable.
    engine::widgets::Button* open =
        ScreenKit::AddButton(*promo, "Button", {0.0f, 0.0f, 330.0f, 70.0f}, "panel");
    ScreenKit::AddIcon(*promo, "Icon", {10.0f, 10.0f, 50.0f, 50.0f}, "Finale/Pellwick")
        ->SetRaycastTarget(false);
    ScreenKit::Translate(*ScreenKit::AddLabel(*promo, "Label", {64.0f, 5.0f, 256.0f, 60.0f},
                                              PanelText.WithSize(20).ShrinkingTo(12)),
                         "GUI/FinaleCrossPromo");
    open->OnClick.AddListener([crossPromo] { crossPromo->Activate(); });

    // Its middle is 60 + 270 / 2 = 195, in line with the title (20 + 350 / 2) and the promotion
    // (30 + 330 / 2).
    engine::widgets::Button* newLife =
        ScreenKit::AddButton(*characters, "NewLifeButton", {60.0f, 740.0f, 270.0f, 64.0f}, "button");
    auto* behaviour = newLife->GetGameObject().AddComponent<FinaleNewGameBehaviour>();
    newLife->OnClick.AddListener([behaviour] { behaviour->StartNewGame(); });
    ScreenKit::Translate(*ScreenKit::AddCaption(*newLife, SceneText.WithSize(24)), "GUI/NewLife");
    // Has to stay off here, as the film activates the group only after the last frame and a pause.
    characters->SetActive(false);
    return characters;
}

}  // namespace

void FinaleSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Quenby::Audio::SoundLibrary::AddTo(*canvas);
    ScreenKit::Stretch(*canvas);

    engine::GameObject* world = canvas->CreateChild("World");
    ScreenKit::Stretch(*world);
    // The camera sits on World, so its shake takes the background and the rocket along, while the
    // characters outside World keep still.
    auto* camera = world->AddComponent<engine::ViewCamera>();
    camera->SetUnitSize(30.0f);
    engine::GameObject* backgroundObject = world->CreateChild("Background");
    ScreenKit::Stretch(*backgroundObject);
    // Starts with the first frame's background, so the right picture is there before the film
    // applies a frame.
    engine::widgets::Image* background = ScreenKit::Icon(*backgroundObject, std::begin(Frames)->Background);
    background->SetRaycastTarget(false);

    // The rocket turns and scales about its centre, placed from the view's centre.
    engine::GameObject* rocketObject = world->CreateChild("Rocket");
    engine::RectTransform& rocketTransform = rocketObject->GetRectTransform();
    rocketTransform.SetSizeDelta({RocketLayout::RocketWidth, RocketLayout::RocketHeight});
    auto* rocket = rocketObject->AddComponent<FinaleSceneRocketBehaviour>();
    engine::GameObject* flame = rocketObject->CreateChild("FlightFlame");
    ScreenKit::PlaceTopLeft(*flame, 45.0f, 430.0f, 60.0f, 110.0f);
    ScreenKit::Icon(*flame, SpriteLoader::GetSprite("flame"))->SetRaycastTarget(false);
    flame->SetActive(false);
    std::vector<Meta::UI::HighlightedSpriteInfo> lamps;
    // Fills the part infos the rocket behaviour reads in its Start, and the lamps, which are moved
    // into the engine's info below. The move therefore has to follow this call.
    RocketLayout::Build(*rocketObject, rocket->RocketPartInfos, lamps);
    rocket->EngineOnInfo.Key = "EngineOn";
    rocket->EngineOnInfo.HighlightedSprites = std::move(lamps);
    rocket->FlightFlame = flame;
    rocket->LandingFlame = AddLandingFlame(*rocketObject);
    rocket->Shake = camera;

    auto* film = canvas->AddComponent<FinaleSceneAnimationBehaviour>();
    // The film gets its own copy of the table. The frames last 1.6 + 1.4 + 1.6 + 1.6 + 2.5 = 8.7
    // seconds; with the pause and the characters' half second each, the whole film takes 9.7.
    film->Frames.assign(std::begin(Frames), std::end(Frames));
    film->Background = background;
    film->Rocket = rocket;
    film->Characters = AddCharacters(*canvas);
}

}  // namespace FinaleScene
