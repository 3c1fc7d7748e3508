#pragma once

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/resources/Rgba.h"
#include "shell/scene/GameSceneContent.h"

namespace GameView {

// The game scene's frame: the main view, the container its layers open in, and the overlays the
// scene's set-up adds over them. Paths others attach to:
//   "Canvas"                  root: GameViewLayersManagerBehaviour, GameSceneInstallBehaviour
//   "Canvas/MainView"         the main view (RewardAnimationIconsProviderBehaviour, empty icons)
//   "Canvas/MainView/TopBar"  the strip along the top for the top bar
//   "Canvas/MainView/Content" the middle, for the character and the screen's parts
//   "Canvas/MainView/Bottom"  the strip along the bottom for the section buttons
//   "Canvas/Layers"           where layers open (GameViewLayersContainerBehaviour, "Blocker")
//   "Canvas/GameOverLayer/PopUpLayer", "Canvas/DialogLayer/PopUpLayer", "Canvas/HintsLayer/PopUpHint",
//   "Canvas/AnimationLayer", "Canvas/TutorialLayer/PopUpLayer", "Canvas/LoadIndicator"
struct GameScene {
    static constexpr engine::Rgba BackgroundColour{0xF0, 0xEC, 0xE2, 0xFF};
    static constexpr engine::Rgba TextColour{0x30, 0x30, 0x30, 0xFF};
    static constexpr float TopBarHeight = 90.0f;
    static constexpr float BottomHeight = 110.0f;

    // The overlay templates: "Prefabs/GameOverLayer", "Prefabs/DialogLayer", "Prefabs/TutorialLayer",
    // "Prefabs/LoadIndicator". The hints layer comes with the hints.
    static void Register(engine::Templates& templates);

    // Builds the scene's root tree with the content in its places; returns the main view. The
    // overlays are added when the scene's objects are injected and wake.
    static engine::GameObject& Build(engine::Scene& scene, const GameSceneContent& content = {});
};

}  // namespace GameView
