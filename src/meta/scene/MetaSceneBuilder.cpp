/*
 * Builds the whole meta scene in code: one canvas, with the sky, the world, the menus, the grade
 * panel and the replacement window beneath it. Small helpers make the repeated pieces; some are
 * called during the build, others are stored as factories for buttons that are made later.
 * Components are joined through public fields, so a field can be set only once the object it
 * points to exists, and that fixes much of the order in Build. Rectangles count y downwards from
 * the parent's top-left corner, while anchored positions count y upwards.
 */
#include "meta/scene/MetaSceneBuilder.h"
#include "meta/scene/TutorialMetaControlsBehaviour.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/GameObject.h"
#include "engine/SortingLayers.h"
#include "engine/ViewCamera.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/HorizontalLayoutGroup.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "meta/scene/CooldownPanel.h"
#include "meta/scene/DesignButton.h"
#include "meta/scene/FollowingCamera.h"
#include "meta/scene/GradeButton.h"
#include "meta/scene/HammerButton.h"
#include "meta/scene/MetaAnimator.h"
#include "meta/scene/MetaBackBehaviour.h"
#include "meta/scene/MetaLogic.h"
#include "meta/scene/MetaSceneTexts.h"
#include "meta/scene/MetaSky.h"
#include "meta/scene/MetaUI.h"
#include "meta/scene/ReplacementButton.h"
#include "meta/scene/ReplacementButtonUpdateBehaviour.h"
#include "meta/scene/ReplacementWindow.h"
#include "meta/scene/RocketAnimator.h"
#include "meta/scene/RocketLayout.h"
#include "meta/scene/SelectPanel.h"
#include "meta/scene/SelectPanelButton.h"
#include "meta/scene/SpriteLoader.h"
#include "meta/scene/ZoomAnimation.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/scene/GameSceneInstallBehaviour.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tasks/TasksQueuePresenterBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"

namespace MetaGame {

namespace {

using namespace Meta::UI;
using ScreenKit::Rect;

constexpr engine::Rgba Sky{0x1B, 0x27, 0x45, 0xFF};
constexpr engine::Rgba Space{0x05, 0x06, 0x12, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr engine::Rgba Ink{0x22, 0x22, 0x22, 0xFF};
// Both text styles switch raycasts off, so a label lying on a button doesn't take the tap meant
// for that button.
constexpr ScreenKit::TextStyle SceneText =
    ScreenKit::TextStyle{.Colour = White, .RaycastTarget = false}.Centred();
constexpr ScreenKit::TextStyle PanelText =
    ScreenKit::TextStyle{.Colour = Ink, .RaycastTarget = false}.Centred();

// Where the rocket stands, in the canvas's points from its top-left corner.
constexpr Rect RocketArea{120.0f, 230.0f, RocketLayout::RocketWidth, RocketLayout::RocketHeight};

// The tank's picture, its hammer and its countdown label are all placed from this rectangle, so
// moving it moves the three together.
constexpr Rect FuelTankArea{300.0f, 470.0f, 56.0f, 150.0f};
// Half of the 390 points that the ground and the bottom menu span, so this hammer stands on the
// middle line.
constexpr engine::Vector2 EngineOnHammer{195.0f, 700.0f};

// The result is in the same space as the rectangle, y down. For FuelTankArea it is 300 + 28 = 328
// across and 470 + 75 = 545 down.
engine::Vector2 Centre(Rect at) {
    return {at.X + at.Width / 2.0f, at.Y + at.Height / 2.0f};
}

// The mast's and the parts' states: only their lengths matter to the code.
std::shared_ptr<engine::AnimatorController> MastController() {
    // The first three names come from MetaAnimator's constants, so the states and the code that
    // names them can't drift apart.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(std::string(MetaAnimator::BuildAnimationName), 1.0f);
    controller->AddState(std::string(MetaAnimator::HideAnimationName), 0.2f);
    controller->AddState(std::string(MetaAnimator::TakeOffMastAnimation), 1.0f);
    // Numbering starts at one and includes seven, giving "Part_1" to "Part_7". A part with a
    // higher number would need the bound raised, or it would have no state in this controller.
    for (int part = 1; part <= 7; ++part) {
        controller->AddState("Part_" + std::to_string(part), 0.6f);
    }
    return controller;
}

// Used as MetaUI's hammer template, so it runs after the build, once for each hammer wanted. It
// settles only the size and the look; the place of a hammer comes from the HammerPosition of its
// part, tank or engine info.
engine::widgets::Button* MakeHammer(engine::GameObject& container) {
    engine::GameObject* hammer = container.CreateChild("Hammer");
    ScreenKit::PlaceTopLeft(*hammer, 0.0f, 0.0f, 48.0f, 48.0f);
    auto* button = ScreenKit::Button(*hammer, "meta_hammer_button");
    engine::widgets::Image* icon =
        ScreenKit::AddIcon(*hammer, "Icon", {6.0f, 6.0f, 36.0f, 36.0f}, SpriteLoader::GetSprite("hammer"));
    icon->SetRaycastTarget(false);
    // Swing gets the icon's transform and not the button's, so moving the icon leaves the 48-point
    // tap area where it is.
    hammer->AddComponent<HammerButton>()->Swing = &icon->GetRectTransform();
    return button;
}

// Makes one panel with two faces, the countdown and the notice of a missing connection. Build
// calls it once for the panel that MetaUI starts with, and MetaUI can call it again through its
// template for more.
CooldownPanel* MakeCooldownPanel(engine::GameObject& container) {
    engine::GameObject* object = container.CreateChild("CooldownPanel");
    ScreenKit::PlaceTopLeft(*object, 0.0f, 0.0f, 120.0f, 44.0f);
    ScreenKit::Icon(*object, "panel")->SetRaycastTarget(false);
    auto* panel = object->AddComponent<CooldownPanel>();
    engine::GameObject* cooldown = object->CreateChild("Cooldown");
    ScreenKit::Stretch(*cooldown);
    ScreenKit::AddIcon(*cooldown, "Clock", {6.0f, 10.0f, 24.0f, 24.0f}, SpriteLoader::GetSprite("clock"))
        ->SetRaycastTarget(false);
    panel->m_CooldownText =
        ScreenKit::AddLabel(*cooldown, "Time", {30.0f, 4.0f, 86.0f, 36.0f}, PanelText.WithSize(18));
    engine::GameObject* offline = object->CreateChild("NoInternet");
    ScreenKit::Stretch(*offline);
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*offline, "Label", {4.0f, 4.0f, 112.0f, 36.0f}, PanelText.WithSize(14)),
        Texts::NoInternet);
    // Both faces fill the same 120 by 44 panel, so one of them has to start hidden or their texts
    // would lie on top of each other.
    offline->SetActive(false);
    // The video button is a child of this part as well, so hiding the countdown hides the button
    // with it.
    panel->m_CooldownPart = cooldown;
    panel->m_NoInternetPart = offline;
    // The video that shortens the countdown, beside it; hidden without advertising.
    engine::widgets::Button* video =
        ScreenKit::AddButton(*cooldown, "VideoButton", {124.0f, 0.0f, 44.0f, 44.0f}, "button_green");
    ScreenKit::AddIcon(video->GetGameObject(), "Icon", {8.0f, 8.0f, 28.0f, 28.0f}, "rewarded_video")
        ->SetRaycastTarget(false);
    // AddTo returns the launch behaviour, but the panel needs the video component that sits on the
    // same object, hence the lookup.
    panel->m_VideoComponent =
        Ads::RewardedVideoLaunchBehaviour::AddTo(*video, Ads::RewardedVideoLocation::MetaSpeedUp)
            ->GetComponent<Ads::RewardedVideoComponent>();
    return panel;
}

// Stored as the grade panel's button factory. It gets only the container and knows nothing of the
// grade, so the icon has no sprite yet and the cost and time labels have no text; the caller fills
// them in.
GradeButton* MakeGradeButton(engine::GameObject& container) {
    engine::GameObject* object = container.CreateChild("Grade");
    ScreenKit::PlaceTopLeft(*object, 0.0f, 0.0f, 86.0f, 120.0f);
    auto* grade = object->AddComponent<GradeButton>();
    engine::GameObject* glow = object->CreateChild("Glow");
    // Four points wider than the button on each side: 86 + 8 = 94 across and 120 + 8 = 128 down.
    // Change the button's size and this has to follow.
    ScreenKit::PlaceTopLeft(*glow, -4.0f, -4.0f, 94.0f, 128.0f);
    ScreenKit::Icon(*glow, "meta_grade_glow")->SetRaycastTarget(false);
    glow->SetActive(false);
    grade->m_Glow = glow;
    grade->m_Button = ScreenKit::Button(*object, "panel");
    grade->m_ElementIcon = ScreenKit::AddIcon(*object, "Icon", {13.0f, 6.0f, 60.0f, 60.0f});
    grade->m_ElementIcon->SetRaycastTarget(false);
    // This layout has no title label, so code that uses the field must allow for null.
    grade->m_TitleText = nullptr;
    grade->m_CurrencyIcon = ScreenKit::AddIcon(*object, "Star", {12.0f, 70.0f, 22.0f, 22.0f}, "star");
    grade->m_CurrencyIcon->SetRaycastTarget(false);
    grade->m_CostText =
        ScreenKit::AddLabel(*object, "Cost", {34.0f, 68.0f, 46.0f, 26.0f}, PanelText.WithSize(20));
    grade->m_TimeText =
        ScreenKit::AddLabel(*object, "Time", {2.0f, 94.0f, 82.0f, 22.0f}, PanelText.WithSize(14));
    return grade;
}

// Stored as the replacement window's field factory. The object takes the quest's key as its name,
// so a row can be told from its neighbours by name.
engine::widgets::Button* MakeReplacementField(engine::GameObject& container,
                                              const ReplacementFieldInfo& info) {
    engine::GameObject* field = container.CreateChild(info.QuestKey);
    ScreenKit::PlaceTopLeft(*field, 0.0f, 0.0f, 300.0f, 56.0f);
    auto* button = ScreenKit::Button(*field, "button");
    ScreenKit::AddIcon(*field, "Icon", {8.0f, 4.0f, 48.0f, 48.0f}, info.Icon)->SetRaycastTarget(false);
    // The element's name is set as it stands and isn't looked up as a text key, so it has to
    // arrive ready to show.
    ScreenKit::AddLabel(*field, "Title", {64.0f, 4.0f, 228.0f, 48.0f}, SceneText.WithSize(20))
        ->SetText(info.ElementName);
    return button;
}

// The rectangle is relative to the parent, so a negative y puts the hint above it. The text keeps
// a margin of 8 points at the sides and 4 above and below: a hint of 250 by 60 gets a label of 234
// by 52.
GameView::PopUpHintAnimationBehaviour* AddHint(engine::GameObject& parent, Rect at, std::string_view key) {
    engine::GameObject* hint = parent.CreateChild("Hint");
    ScreenKit::PlaceTopLeft(*hint, at);
    ScreenKit::Icon(*hint, "panel")->SetRaycastTarget(false);
    auto* group = hint->AddComponent<engine::widgets::CanvasGroup>();
    ScreenKit::Translate(*ScreenKit::AddLabel(*hint, "Text", {8.0f, 4.0f, at.Width - 16.0f, at.Height - 8.0f},
                                              PanelText.WithSize(16).WithWrap(true)),
                         key);
    auto* animation = hint->AddComponent<GameView::PopUpHintAnimationBehaviour>();
    // The group sits on the hint's root, so what the animation does to it takes in the panel and
    // the text together.
    animation->m_Target = group;
    hint->SetActive(false);
    return animation;
}

// Works for a type that has the fields m_Button, m_CanvasGroup, m_Icon, m_Text and m_Hint; no
// common base is needed, and a type without one of them fails to compile.
template <class T>
T* AddMenuButton(engine::GameObject& menu, std::string name, Rect at, std::string_view icon,
                 std::string_view text, std::string_view hint) {
    engine::GameObject* object = menu.CreateChild(std::move(name));
    ScreenKit::PlaceTopLeft(*object, at);
    auto* button = object->AddComponent<T>();
    button->m_Button = ScreenKit::Button(*object, "button");
    button->m_CanvasGroup = object->AddComponent<engine::widgets::CanvasGroup>();
    button->m_Icon = ScreenKit::AddIcon(*object, "Icon", {8.0f, 8.0f, 40.0f, 40.0f}, icon);
    button->m_Icon->SetRaycastTarget(false);
    // The label starts right of the icon and ends 4 points before the button's edge: with a width
    // of 176 it is 120 wide and runs from 52 to 172. Longer texts shrink from size 18 down to 12.
    button->m_Text = ScreenKit::AddLabel(*object, "Label", {52.0f, 4.0f, at.Width - 56.0f, 48.0f},
                                         SceneText.WithSize(18).ShrinkingTo(12));
    ScreenKit::Translate(*button->m_Text, text);
    button->m_Hint = AddHint(*object, {0.0f, -70.0f, at.Width, 64.0f}, hint);
    return button;
}

}  // namespace

// Children are created from back to front: sky, space, world, menus, grade panel, replacement
// window. A new layer belongs at its depth in this order, not simply at the end.
void MetaSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    // A part looked at closely comes over the mast and the other parts.
    canvas->GetEngine().GetModule<engine::SortingLayers>().SetLayers(
        {std::string(engine::SortingLayers::DefaultLayer), std::string(ZoomAnimation::ZoomedLayer)});
    Quenby::Audio::SoundLibrary::AddTo(*canvas);
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(Sky);
    background->SetRaycastTarget(false);
    // The flight and the following camera both get this one stepper, so the rocket and the view
    // that follows it advance on the same steps.
    auto* steps = canvas->AddComponent<engine::FixedStep>();
    BackgroundAnimator* sky = MetaSky::Build(*canvas);

    engine::GameObject* space = canvas->CreateChild("SpaceBackground");
    ScreenKit::Stretch(*space);
    ScreenKit::Icon(*space)->SetColour(Space);
    ScreenKit::Icon(*space)->SetRaycastTarget(false);
    ScreenKit::AddIcon(*space, "Stars", {40.0f, 80.0f, 310.0f, 300.0f}, SpriteLoader::GetSprite("space"))
        ->SetRaycastTarget(false);
    space->SetActive(false);

    engine::GameObject* world = canvas->CreateChild("World");
    ScreenKit::Stretch(*world);
    // The camera is put on World and not on the canvas. The mast, the rocket, the tank and the
    // hammers are under World, while the space backdrop, the title, the menus and the panels lie
    // outside it.
    auto* camera = world->AddComponent<engine::ViewCamera>();
    camera->SetUnitSize(30.0f);
    ScreenKit::AddIcon(*world, "Ground", {0.0f, 680.0f, 390.0f, 170.0f}, SpriteLoader::GetSprite("ground"))
        ->SetRaycastTarget(false);

    // The mast beside the rocket; its states time the builds and the take-off.
    engine::GameObject* mast = world->CreateChild("Mast");
    ScreenKit::PlaceTopLeft(*mast, 50.0f, 200.0f, 60.0f, 480.0f);
    ScreenKit::Icon(*mast, SpriteLoader::GetSprite("mast"))->SetRaycastTarget(false);
    // One animator serves both MetaAnimator and the flight, which is why its controller holds the
    // build states and the take-off state together.
    auto* mastAnimator = mast->AddComponent<engine::Animator>();
    mastAnimator->SetController(MastController());

    engine::GameObject* rocket = world->CreateChild("Rocket");
    ScreenKit::PlaceTopLeft(*rocket, RocketArea);
    // Both flames are children of the rocket, so they travel with it. They are created before
    // RocketLayout adds the parts, which puts them behind the hull, and they stay hidden until the
    // flight, which gets them below, needs them.
    engine::GameObject* startFlame = rocket->CreateChild("StartFlame");
    ScreenKit::PlaceTopLeft(*startFlame, 10.0f, 430.0f, 130.0f, 90.0f);
    ScreenKit::Icon(*startFlame, SpriteLoader::GetSprite("start_flame"))->SetRaycastTarget(false);
    startFlame->SetActive(false);
    engine::GameObject* flame = rocket->CreateChild("Flame");
    ScreenKit::PlaceTopLeft(*flame, 45.0f, 430.0f, 60.0f, 110.0f);
    ScreenKit::Icon(*flame, SpriteLoader::GetSprite("flame"))->SetRaycastTarget(false);
    flame->SetActive(false);

    // Added this early because RocketLayout writes straight into its part list. Its animator and
    // UI pointers stay null until those components exist further down.
    auto* logic = canvas->AddComponent<MetaLogic>();
    std::vector<HighlightedSpriteInfo> lamps;
    RocketLayout::Build(*rocket, logic->m_RocketPartInfos, lamps);
    // Turns positions measured from the rocket's corner into canvas points: (10, 20) becomes (130,
    // 250). It must run exactly once after the layout, since a second pass would add the offset
    // again. The tank's and the engine's hammers are given in canvas points already.
    for (RocketPartVisualisatorInfo& info : logic->m_RocketPartInfos) {
        info.HammerPosition = info.HammerPosition + engine::Vector2{RocketArea.X, RocketArea.Y};
    }
    logic->m_ZoomPoint = {20.0f, -150.0f};

    engine::GameObject* tank = world->CreateChild("FuelTank");
    ScreenKit::PlaceTopLeft(*tank, FuelTankArea);
    ScreenKit::Icon(*tank, SpriteLoader::GetSprite("fuel_tank"))->SetRaycastTarget(false);
    // Leaves a rim of 8 points inside the tank on every side: 8 + 40 + 8 = 56 and 8 + 134 + 8 =
    // 150.
    auto* fill =
        ScreenKit::AddIcon(*tank, "Fill", {8.0f, 8.0f, 40.0f, 134.0f}, SpriteLoader::GetSprite("fuel"));
    fill->SetRaycastTarget(false);
    // The three settings go together: a filled image shows a share of its height, and 0 shows
    // nothing. At 0.5 the fuel would stand 67 of 134 points high.
    fill->SetType(engine::widgets::Image::ImageType::Filled);
    fill->SetFillMethod(engine::widgets::Image::FillMethod::Vertical);
    fill->SetFillAmount(0.0f);
    logic->m_FuelTankInfo.Key = "FuelTank";
    logic->m_FuelTankInfo.FuelImage = fill;
    logic->m_FuelTankInfo.Animator = tank->AddComponent<engine::Animator>();
    logic->m_FuelTankInfo.HammerPosition = Centre(FuelTankArea);
    // Centred under the tank: it starts at 300 - 22 = 278 and is 100 wide, so its middle is 328,
    // the same as the tank's. Its top at 624 leaves 4 points below the tank's lower edge at 620.
    logic->m_FuelTankInfo.CooldownText = ScreenKit::AddLabel(
        *world, "FuelTankCooldown", {FuelTankArea.X - 22.0f, FuelTankArea.Y + 154.0f, 100.0f, 24.0f},
        SceneText.WithSize(16));
    logic->m_EngineOnInfo.Key = "EngineOn";
    logic->m_EngineOnInfo.HammerPosition = EngineOnHammer;
    // Moving empties the local list, so this has to come after RocketLayout::Build has filled it,
    // and lamps isn't to be read afterwards.
    logic->m_EngineOnInfo.HighlightedSprites = std::move(lamps);

    // Both containers stretch over World, so a child placed at canvas points lands where the parts
    // and the tank are. They are created after those, which keeps hammers and countdowns in front.
    engine::GameObject* hammers = world->CreateChild("Hammers");
    ScreenKit::Stretch(*hammers);
    engine::GameObject* cooldowns = world->CreateChild("Cooldowns");
    ScreenKit::Stretch(*cooldowns);

    auto* ui = canvas->AddComponent<MetaUI>();
    ui->m_HammersContainer = hammers;
    ui->m_HammerTemplate = MakeHammer;
    ui->m_CooldownPanel = MakeCooldownPanel(*cooldowns);
    // The lambda outlives this method, so it captures the container's pointer by value; the object
    // itself lives on in the scene. A capture by reference would refer to a local variable that is
    // gone.
    ui->m_CooldownTemplate = [cooldowns] { return MakeCooldownPanel(*cooldowns); };

    // The take-off.
    auto* animator = canvas->AddComponent<MetaAnimator>();
    animator->m_MastAnimator = mastAnimator;
    animator->Background = sky;
    auto* flight = canvas->AddComponent<Meta::Animation::RocketAnimator>();
    flight->m_Rocket = &rocket->GetRectTransform();
    flight->m_MastAnimator = mastAnimator;
    // Read after the rocket has been placed, because both targets and the camera's offset are
    // worked out from it.
    flight->m_StartPosition = rocket->GetRectTransform().GetAnchoredPosition();
    // Both targets are measured from the start, with y up: the second is 1800 points above the
    // pad, not 1800 above the first, so the second leg is 1200 points long.
    flight->m_FirstTarget = flight->m_StartPosition + engine::Vector2{0.0f, 600.0f};
    flight->m_SecondTarget = flight->m_StartPosition + engine::Vector2{0.0f, 1800.0f};
    flight->m_SpaceBackground = space;
    flight->m_Flame = flame;
    flight->m_StartFlame = startFlame;
    flight->m_Shake = camera;
    flight->m_Steps = steps;
    flight->m_Speed = 160.0f;
    auto* following = canvas->AddComponent<FollowingCamera>();
    following->m_Target = &rocket->GetRectTransform();
    following->m_Camera = camera;
    following->m_Steps = steps;
    // The start position negated. Added to the rocket's position it gives (0, 0) on the pad and
    // (0, 600) at the first target, so the view has no shift before take-off.
    following->m_CameraOffset = engine::Vector2{0.0f, 0.0f} - flight->m_StartPosition;
    animator->m_RocketAnimator = flight;
    animator->m_FollowingCamera = following;
    logic->m_MetaAnimator = animator;
    logic->m_MetaUI = ui;

    ScreenKit::Translate(
        *ScreenKit::AddLabel(*canvas, "Title", {80.0f, 90.0f, 230.0f, 60.0f}, SceneText.WithSize(36)),
        "GUI/MetaSceneTitle");
    engine::GameObject* back = canvas->CreateChild("BackButton");
    ScreenKit::PlaceTopLeft(*back, 16.0f, 24.0f, 56.0f, 56.0f);
    auto* button = ScreenKit::Button(*back, "nav_back_button");
    ScreenKit::AddIcon(*back, "Icon", {10.0f, 10.0f, 36.0f, 36.0f}, "nav_back")->SetRaycastTarget(false);
    auto* behaviour = back->AddComponent<MetaBackBehaviour>();
    // The behaviour is on the same object as the button, so the captured pointer lives as long as
    // the button that calls it.
    button->OnClick.AddListener([behaviour] { behaviour->Back(); });
    // The rocket lessons name the scene's controls: the way back to the game, the part changes and
    // the grade panel's buttons.
    Tutorial::TutorialMarkerBehaviour::AddTo(*back, "Core", button, Tutorial::PointerLocation::Bottom);
    // The title is looked up by its object's name, so this text and the name given to its label
    // above have to stay the same.
    ui->m_TopMenu = {canvas->Find("Title"), back};

#if LIFESIM_DEVELOPMENT_TOOLS
    // Shown only where the scene's controller makes the cheats' controller.
    engine::GameObject* cheat = canvas->CreateChild("CheatButton");
    ScreenKit::PlaceTopLeft(*cheat, 318.0f, 24.0f, 56.0f, 56.0f);
    ScreenKit::Button(*cheat, "nav_back_button");
    ScreenKit::AddIcon(*cheat, "Icon", {10.0f, 10.0f, 36.0f, 36.0f}, SpriteLoader::GetSprite("hammer"))
        ->SetRaycastTarget(false);
    cheat->SetActive(false);
    ui->m_CheatButton = cheat;
#endif

    engine::GameObject* bottom = canvas->CreateChild("BottomMenu");
    // The two buttons fill the width evenly: 12 to 188 and 202 to 378, with 14 points between them
    // and 12 at either edge.
    ScreenKit::PlaceTopLeft(*bottom, 0.0f, 770.0f, 390.0f, 74.0f);
    auto* design = AddMenuButton<DesignButton>(*bottom, "DesignButton", {12.0f, 6.0f, 176.0f, 56.0f},
                                               SpriteLoader::GetSprite("design_interior"), Texts::Interior,
                                               Texts::DesignHint);
    design->m_InteriorIcon = SpriteLoader::GetSprite("design_interior");
    design->m_ExteriorIcon = SpriteLoader::GetSprite("design_exterior");
    // The interior text is the label AddMenuButton has already made and translated, so m_Text and
    // m_InteriorText are one object and only the exterior label is extra.
    design->m_InteriorText = design->m_Text;
    // Takes the same rectangle as the first label, 176 - 56 = 120 points wide, so that changing
    // the design swaps the text in place. It is hidden below because just one of the two may show
    // at a time.
    design->m_ExteriorText =
        ScreenKit::AddLabel(design->GetGameObject(), "ExteriorLabel", {52.0f, 4.0f, 120.0f, 48.0f},
                            SceneText.WithSize(18).ShrinkingTo(12));
    ScreenKit::Translate(*design->m_ExteriorText, Texts::Exterior);
    design->m_ExteriorText->GetGameObject().SetActive(false);
    auto* replace = AddMenuButton<ReplacementButton>(
        *bottom, "ReplacementButton", {202.0f, 6.0f, 176.0f, 56.0f}, SpriteLoader::GetSprite("replace"),
        Texts::Replace, Texts::ReplaceHint);
    // Sits on the menu and not on the button, so switching the button's object off doesn't switch
    // this behaviour off too.
    bottom->AddComponent<ReplacementButtonUpdateBehaviour>()->m_Button = replace;
    Tutorial::TutorialMarkerBehaviour::AddTo(replace->GetGameObject(), "MetaUpgrade", replace->m_Button,
                                             Tutorial::PointerLocation::Up);
    ui->m_BottomMenu = bottom;
    ui->m_DesignButton = design;
    ui->m_ReplacementButton = replace;

    // No click listener is attached to this button in Build; MetaUI gets the button and the
    // listener is added from outside. The back button is the one that gets its listener directly
    // in this method.
    engine::GameObject* start = canvas->CreateChild("StartButton");
    ScreenKit::PlaceTopLeft(*start, 125.0f, 700.0f, 140.0f, 60.0f);
    ui->m_StartButton = ScreenKit::Button(*start, "meta_start_button");
    ScreenKit::Translate(*ScreenKit::AddCaption(*ui->m_StartButton, SceneText.WithSize(24)), Texts::Start);

    // The grade panel over the bottom of the screen.
    engine::GameObject* panelObject = canvas->CreateChild("SelectPanel");
    // Reaches from 560 down to 844, the lower edge of the bottom menu, so the open panel lies over
    // both that menu and the start button.
    ScreenKit::PlaceTopLeft(*panelObject, 0.0f, 560.0f, 390.0f, 284.0f);
    auto* panel = panelObject->AddComponent<SelectPanel>();
    engine::GameObject* bubble = panelObject->CreateChild("Bubble");
    ScreenKit::PlaceTopLeft(*bubble, 20.0f, 0.0f, 350.0f, 44.0f);
    ScreenKit::Icon(*bubble, "panel")->SetRaycastTarget(false);
    panel->m_BubbleText =
        ScreenKit::AddLabel(*bubble, "Text", {8.0f, 2.0f, 334.0f, 40.0f}, PanelText.WithSize(20));
    // The names must be at least as many as SelectPanel::BubbleParts, or the loop would read past
    // the end of the array. The tails stand at 60, 167 and 274 along the bubble and start hidden,
    // so the panel can show the one that fits the chosen element.
    const char* tails[] = {"Left", "Middle", "Right"};
    for (int i = 0; i < SelectPanel::BubbleParts; ++i) {
        engine::GameObject* tail = bubble->CreateChild(tails[i]);
        ScreenKit::PlaceTopLeft(*tail, 60.0f + 107.0f * static_cast<float>(i), 40.0f, 20.0f, 14.0f);
        ScreenKit::Icon(*tail, SpriteLoader::GetSprite("bubble_tail"))->SetRaycastTarget(false);
        tail->SetActive(false);
        panel->m_BubbleParts[i] = tail;
    }
    bubble->SetActive(false);
    panel->m_Bubble = bubble;
    engine::GameObject* grades = panelObject->CreateChild("Grades");
    ScreenKit::PlaceTopLeft(*grades, 0.0f, 56.0f, 390.0f, 130.0f);
    auto* row = grades->AddComponent<engine::widgets::HorizontalLayoutGroup>();
    // The row only places the buttons and leaves them the 86 by 120 that MakeGradeButton sets.
    // With gaps of 10, four buttons take 374 of the 390 points; a fifth would run over the edge.
    row->SetChildControlSize(false, false);
    row->SetSpacing(10.0f);
    row->SetChildAlignment(engine::widgets::ChildAlignment::MiddleCenter);
    grades->SetActive(false);
    panel->m_Container = grades;
    panel->m_ButtonFactory = MakeGradeButton;
    // Captures by reference, which holds because it is called only within this method and isn't
    // stored.
    auto sideButton = [&](std::string name, float x, std::string_view sprite, std::string_view text) {
        engine::GameObject* object = panelObject->CreateChild(std::move(name));
        ScreenKit::PlaceTopLeft(*object, x, 200.0f, 160.0f, 56.0f);
        auto* side = object->AddComponent<SelectPanelButton>();
        side->m_Button = ScreenKit::Button(*object, sprite);
        ScreenKit::Translate(*ScreenKit::AddCaption(*side->m_Button, SceneText.WithSize(22)), text);
        // The resting place has to be read before the button is moved. Taken after the move, it
        // would equal the hidden place and the button would have nowhere to slide to. The hidden
        // place is 400 points lower: 560 + 200 + 400 = 1160, well below the panel's end at 844.
        side->m_EndPosition = object->GetRectTransform().GetAnchoredPosition();
        side->m_StartPosition = side->m_EndPosition + engine::Vector2{0.0f, -400.0f};
        object->GetRectTransform().SetAnchoredPosition(side->m_StartPosition);
        return side;
    };
    // The sprite sets only the look; Cancel is made by the same lambda as Apply and is no less a
    // working button.
    panel->m_CancelButton = sideButton("Cancel", 25.0f, "button_disabled", Texts::Cancel);
    panel->m_ApplyButton = sideButton("Apply", 205.0f, "button", Texts::Apply);
    Tutorial::TutorialMarkerBehaviour::AddTo(panel->m_ApplyButton->GetGameObject(), "MetaBuildApply",
                                             panel->m_ApplyButton->m_Button, Tutorial::PointerLocation::Up);
    Tutorial::TutorialMarkerBehaviour::AddTo(panel->m_CancelButton->GetGameObject(), "MetaUpgradeCancel",
                                             panel->m_CancelButton->m_Button, Tutorial::PointerLocation::Up);
    panel->m_NotEnoughHint = AddHint(*panelObject, {70.0f, -70.0f, 250.0f, 60.0f}, Texts::NotEnoughStars);
    ui->m_SelectPanel = panel;
    // The rocket lessons' way into the scene's menus.
    auto* lessons = canvas->AddComponent<TutorialMetaControlsBehaviour>();
    lessons->m_MetaLogic = canvas->GetComponent<MetaLogic>();
    // The lessons get containers because the hammers and the grade buttons don't exist yet;
    // factories make them later.
    lessons->m_BuildButtons = ui->m_HammersContainer;
    lessons->m_BuildVariants = panel->m_Container;
    // The lessons object isn't complete at this point: its m_UpgradeItems is set below, once the
    // replacement window has its list of fields.
    canvas->AddComponent<TutorialMetaControlsInstallBehaviour>()->m_Controls = lessons;

    engine::GameObject* replacement = canvas->CreateChild("ReplacementWindow");
    ScreenKit::Stretch(*replacement);
    // The component sits on a root that stays active, while the shade and the frame beneath it are
    // switched off. The window can therefore be reached and opened when nothing of it shows.
    auto* window = replacement->AddComponent<ReplacementWindow>();
    engine::GameObject* shade = replacement->CreateChild("Background");
    ScreenKit::Stretch(*shade);
    // Black at 0x99, which is 153 of 255 or 60 percent. Unlike the decorative images, the shade
    // keeps its raycasts, so a tap beside the window doesn't go through to the scene.
    ScreenKit::Icon(*shade)->SetColour({0x00, 0x00, 0x00, 0x99});
    shade->SetActive(false);
    engine::GameObject* frame = replacement->CreateChild("Window");
    ScreenKit::PlaceTopLeft(*frame, 30.0f, 160.0f, 330.0f, 560.0f);
    ScreenKit::Icon(*frame, "panel");
    engine::GameObject* fields = frame->CreateChild("Fields");
    ScreenKit::PlaceTopLeft(*fields, 15.0f, 20.0f, 300.0f, 460.0f);
    auto* column = fields->AddComponent<engine::widgets::VerticalLayoutGroup>();
    column->SetChildControlSize(false, false);
    // Rows are 56 points high, as MakeReplacementField sets them. Seven with their gaps take 428
    // of the 460 points; an eighth would need 490 and reach into the close button.
    column->SetSpacing(6.0f);
    window->m_FieldContainer = fields;
    // The parts whose variant can be changed: what the lessons call the upgrade menu.
    lessons->m_UpgradeItems = fields;
    window->m_CloseButton = ScreenKit::AddButton(*frame, "Close", {85.0f, 490.0f, 160.0f, 52.0f}, "button");
    ScreenKit::Translate(*ScreenKit::AddCaption(*window->m_CloseButton, SceneText.WithSize(22)),
                         Texts::Close);
    frame->SetActive(false);
    window->m_Background = shade;
    window->m_Window = frame;
    window->m_FieldFactory = MakeReplacementField;
    ui->m_ReplacementWindow = window;

    // The spaceport and the rocket's other tasks run from these reports.
    canvas->AddComponent<GameTasks::TasksQueuePresentOnEnterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::MetaOnEnter));
    // This presenter and the one for closed dialogs share the Meta location, while entering the
    // scene has a location of its own. Tasks meant only for the entry therefore belong under
    // MetaOnEnter.
    canvas->AddComponent<GameTasks::TasksQueuePresenterBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Meta));
    canvas->AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>()->SetLocation(
        std::string(GameTasks::TasksLocation::Meta));

    // Added last, so that its target already holds the objects and components made above. A new
    // component belongs before this line.
    auto* install = canvas->AddComponent<GameView::GameSceneInstallBehaviour>();
    install->m_Target = canvas;
}

}  // namespace MetaGame
