/*
 * Builds the yacht scene's object tree and the templates for its two models. The scene itself
 * holds only empty place holders for yacht and water; the models are separate templates whose
 * picture strips differ just in their frame prefix. Dragging reaches the turntable through the
 * rotate behaviour, and the header carries the way out and the collection tabs.
 */
#include "collections/yacht/YachtScene.h"

#include <string>

#include "collections/cars/screens/CarsCollectionViews.h"
#include "collections/yacht/CollectionSectionTabs.h"
#include "collections/yacht/YachtView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameCollection {

namespace {

using engine::GameObject;
using engine::widgets::Image;

constexpr float SceneWidth = 390.0f;
constexpr engine::Rgba Sea{0x7F, 0xC8, 0xF8, 0xFF};
constexpr ScreenKit::TextStyle YachtText = GameView::PanelParts::PanelText;

// A picture over the whole model place holder, following the stand's angle.
void BuildModel(GameObject& root, std::string_view frames) {
    ScreenKit::Stretch(root);
    auto* strip = root.AddComponent<AnglePictureStripBehaviour>();
    // The prefix is all that tells the two models apart; the strip gets its own copy.
    strip->FramePrefix = std::string(frames);
    strip->Picture = ScreenKit::Icon(root);
    strip->Picture->SetRaycastTarget(false);
}

// Registration takes a function of the root alone, so each model has a small wrapper that fixes
// its prefix.
void BuildYachtModel(GameObject& root) {
    BuildModel(root, YachtModelTemplates::YachtFrames);
}
void BuildWaterModel(GameObject& root) {
    BuildModel(root, YachtModelTemplates::WaterFrames);
}

}  // namespace

void YachtModelTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(YachtPath), &BuildYachtModel);
    templates.Register(std::string(WaterPath), &BuildWaterModel);
}

void YachtSceneBuilder::Build(engine::Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    ScreenKit::Stretch(*canvas);
    Image* sea = ScreenKit::Icon(*canvas);
    sea->SetColour(Sea);
    sea->SetRaycastTarget(false);

    GameObject* background = canvas->CreateChild("Background");
    ScreenKit::PlaceAt(*background, {0.5f, 0.5f}, {0.0f, 0.0f}, {SceneWidth, 844.0f});
    // An alpha of 0x20 is 32 of 255, about 13 percent, so the sea colour behind shows through
    // strongly.
    ScreenKit::Icon(*background, "Icons/HouseCollection/Yacht")->SetColour({0xFF, 0xFF, 0xFF, 0x20});
    background->GetComponent<Image>()->SetRaycastTarget(false);
    background->AddComponent<YachtBackgroundScaleBehaviour>()->Target = &background->GetRectTransform();

    GameObject* stand = canvas->CreateChild("Stand");
    ScreenKit::PlaceAt(*stand, {0.5f, 0.5f}, {0.0f, -40.0f}, {320.0f, 320.0f});
    // Kept for the drag area below, which is a sibling of the stand and so needs the pointer
    // handed to it.
    auto* turntable = stand->AddComponent<YachtTurntableBehaviour>();
    GameObject* water = stand->CreateChild("Water");
    ScreenKit::Stretch(*water);
    GameObject* yacht = stand->CreateChild("Yacht");
    ScreenKit::Stretch(*yacht);
    auto* models = stand->AddComponent<YachtModelCreatingBehaviour>();
    // The place holders are stretched over the stand, and the model roots stretch in turn, so both
    // models fill the same 320 by 320 square.
    models->YachtPlaceholder = yacht;
    models->WaterPlaceholder = water;

    GameObject* drag = canvas->CreateChild("DragArea");
    ScreenKit::Stretch(*drag);
    // Fully transparent, yet unlike the other pictures here its raycast target is not switched
    // off: it exists to receive drags. It is created before the header so that the header's
    // buttons come after it.
    ScreenKit::Icon(*drag)->SetColour({0, 0, 0, 0});
    auto* rotate = drag->AddComponent<YachtRotateBehaviour>();
    rotate->Turntable = turntable;

    GameObject* header = canvas->CreateChild("Header");
    // Spans the canvas less 16 on each side and is 100 - 8 = 92 high. The tabs end at 52 + 40 =
    // 92, so they fill it to the bottom.
    ScreenKit::Place(*header, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -100.0f}, {-16.0f, -8.0f});
    auto* leave = header->AddComponent<CarsCollectionTransferBehaviour>();
    ScreenKit::AddButton(*header, "Close", {0.0f, 4.0f, 40.0f, 40.0f}, "nav_back")
        ->OnClick.AddListener([leave] { leave->CloseCollection(); });
    GameObject* title = header->CreateChild("Title");
    // The inset of 48 on both sides clears the 40-point close button and keeps the title centred.
    ScreenKit::Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {48.0f, -48.0f}, {-48.0f, 0.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, YachtText.WithSize(28).WithWrap(false).ShrinkingTo(18)),
                         "ItemsTitles/Yacht");
    // On a 390-wide canvas the header is 358 wide; tabs of 278 starting at 40 end at 318, leaving
    // 40 on the right too.
    CollectionSectionTabs::Add(*header, {40.0f, 52.0f, SceneWidth - 112.0f, 40.0f});

    auto* install = canvas->AddComponent<GameView::GameSceneInstallBehaviour>();
    install->m_Target = canvas;
}

}  // namespace GameCollection
