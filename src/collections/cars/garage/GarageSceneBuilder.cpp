/*
 * Lays out the garage scene on one canvas and binds it to the upgraded cars. Build creates the
 * drag area, the camera, the row of boxes, the info panel and the back button, and links them by
 * plain pointers. The platforms hold no car until the installer starts: it fills the row from the
 * list made in Init, then hands the list, the camera and the row to the layer controller, the last
 * two through adapters that convert the index type. Box places and camera steps both rest on
 * BoxSpacing, so they stay in line when it changes.
 */
#include "collections/cars/garage/GarageSceneBuilder.h"

#include <string>

#include "collections/cars/screens/CarsCollectionTemplates.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/space/Transform3D.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

constexpr engine::Rgba GarageBackground{0x23, 0x2B, 0x3A, 0xFF};
constexpr engine::Rgba GarageWhite{0xFF, 0xFF, 0xFF, 0xFF};
// Narrower than BoxSpacing: 300 wide at a step of 320 leaves 20 between neighbours.
constexpr float BoxWidth = 300.0f;
constexpr float BoxHeight = 220.0f;
constexpr float CarSize = 180.0f;
constexpr float InfoHeight = 150.0f;

void BuildBox(engine::GameObject& row, int index, bool withCar, engine::Camera3D& camera) {
    engine::GameObject* box = row.CreateChild("Box" + std::to_string(index));
    engine::RectTransform& rt = box->GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({BoxWidth, BoxHeight});
    // Box i stands at x = 320 * i, so box 1, the first with a car, is at the camera's starting x
    // of 320.
    box->AddComponent<engine::Transform3D>()->SetLocalPosition(
        {GarageSceneBuilder::BoxSpacing * static_cast<float>(index), 0.0f, 0.0f});
    box->AddComponent<engine::ProjectedPanel>()->m_Camera = &camera;
    auto* floor = ScreenKit::Icon(*box, "garage_box");
    // The floor is no raycast target, so a press on it is left to the canvas, whose drag area
    // turns the car.
    floor->SetRaycastTarget(false);
    if (!withCar) {
        return;
    }
    engine::GameObject* platform = box->CreateChild("Platform");
    engine::RectTransform& prt = platform->GetRectTransform();
    prt.SetAnchorMin({0.5f, 0.5f});
    prt.SetAnchorMax({0.5f, 0.5f});
    prt.SetSizeDelta({CarSize, CarSize});
    // The turning transform belongs to the platform, not the box, so the floor takes no part in
    // the turn.
    auto* turn = platform->AddComponent<engine::Transform3D>();
    platform->AddComponent<engine::TurningSprite>();
    auto* animation = platform->AddComponent<GarageCarAnimationBehaviour>();
    animation->m_RotationTarget = turn;
    auto* car = platform->AddComponent<GarageCarBehaviour>();
    car->m_Animation = animation;
    car->m_Platform = platform;
    platform->AddComponent<GameView::ScreenUpdaterBehaviour>();
}

}  // namespace

namespace {

// The layer controller's camera and cars over the garage's own.
class GarageCameraAdapter final : public ICameraController {
public:
    explicit GarageCameraAdapter(GarageCameraControllerBehaviour& camera) : m_Camera(camera) {}
    void ResetPosition(std::size_t itemIdx) override {
        m_Camera.ResetPosition(static_cast<std::uint32_t>(itemIdx));
    }
    float Move(std::size_t itemIdx) override { return m_Camera.Move(static_cast<std::uint32_t>(itemIdx)); }

private:
    // A plain reference that owns nothing: the adapter must not be called once the camera's
    // behaviour is gone.
    GarageCameraControllerBehaviour& m_Camera;
};

class GarageCarsAdapter final : public IItemsView {
public:
    explicit GarageCarsAdapter(GarageCarsBehaviour& cars) : m_Cars(cars) {}
    void FocusOn(std::size_t itemIdx) override { m_Cars.FocusOn(static_cast<std::uint32_t>(itemIdx)); }
    void StartTransitionTo(std::size_t itemIdx) override {
        m_Cars.StartTransitionTo(static_cast<std::uint32_t>(itemIdx));
    }

private:
    GarageCarsBehaviour& m_Cars;
};

}  // namespace

void CarsCollection3DInstallerBehaviour::Init(std::shared_ptr<const CarsCollection> collection,
                                              std::shared_ptr<FocusedItemInfo> focus,
                                              std::shared_ptr<const CarsUpgradeResolver> resolver) {
    DebugUtils::Assert::IsNotNull(collection);
    m_Items = ItemsList::Collection3D(*collection, std::move(focus), std::move(resolver));
}

void CarsCollection3DInstallerBehaviour::Start() {
    if (Controller == nullptr || Camera == nullptr || Cars == nullptr || !m_Items) {
        return;
    }
    // The row is filled before the controller gets the views, so a focus set through them finds
    // the cars in place.
    Cars->SetItems(*m_Items);
    // The adapters live as long as the scene's behaviours they wrap.
    Controller->Set(m_Items, std::make_shared<GarageCameraAdapter>(*Camera),
                    std::make_shared<GarageCarsAdapter>(*Cars));
    Controller->EnableNavigation(false);
}

void GarageBackBehaviour::Back() const {
    // The transfer is optional; without one the button does nothing.
    if (m_Transfer) {
        m_Transfer->CloseCollection();
    }
}

void GarageSceneBuilder::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(GarageBackground);

    // Taps and drags anywhere but on the buttons turn the focused car.
    auto* rotate = canvas->AddComponent<GarageRotateBehaviour>();
    // m_Cars follows further down, once the row exists; while it is null the pointer handlers do
    // nothing.
    rotate->m_Sensitivity = DragSensitivity;

    engine::GameObject* rig = canvas->CreateChild("Camera");
    auto* camera = rig->AddComponent<engine::Camera3D>();
    // With a focal length of 600 and the camera at z -600, boxes at z 0 lie right at the focal
    // distance, where a scene unit is a point.
    camera->SetFocalLength(CameraDepth);
    auto* controller = rig->AddComponent<GarageCameraControllerBehaviour>();
    controller->m_StartPosition = CameraStart;
    // One box per car: for car 2 the camera goes to x = 320 + 2 * 320 = 960, which is where box 3
    // stands.
    controller->m_Offset = {BoxSpacing, 0.0f, 0.0f};
    controller->m_Target = camera;
    controller->m_AnimationDuration = MoveSeconds;
    // Set here as well, because the controller's Awake places the camera only if m_Target is
    // already set when it runs.
    camera->SetPosition(CameraStart);

    engine::GameObject* row = canvas->CreateChild("Row");
    ScreenKit::Stretch(*row);
    const int cars = m_Collection ? static_cast<int>(m_Collection->Get3DCollection().size()) : 0;
    // Three cars make five boxes, 0 to 4, with platforms in 1 to 3. Without a collection, or with
    // an empty one, two bare boxes remain.
    for (int i = 0; i < cars + 2; ++i) {
        BuildBox(*row, i, i > 0 && i <= cars, *camera);
    }
    // Added after the boxes, since its Awake gathers the row's children and does not look again.
    auto* boxes = row->AddComponent<GarageCarsBehaviour>();
    rotate->m_Cars = boxes;
    // The focused car's name and properties under the boxes.
    constexpr float InfoWidth = engine::Engine::ReferenceCanvasSize.X - 32.0f;
    engine::GameObject* info = canvas->CreateChild("Info");
    // The side margins of 16 match the 32 taken off InfoWidth; upwards the panel runs from 24 to
    // 174.
    ScreenKit::Place(*info, {0.0f, 0.0f}, {1.0f, 0.0f}, {16.0f, 24.0f}, {-16.0f, 24.0f + InfoHeight});
    CarsCollectionTemplates::BuildCarSummary(*info, InfoWidth);
    auto* layer = canvas->AddComponent<CarsCollectionLayerControllerBehaviour>();
    layer->InfoPanel = info;
    auto* installer = canvas->AddComponent<CarsCollection3DInstallerBehaviour>();
    installer->Controller = layer;
    installer->Camera = controller;
    installer->Cars = boxes;

    engine::widgets::Button* back =
        ScreenKit::AddButton(*canvas, "Back", {16.0f, 24.0f, 120.0f, 48.0f}, "button");
    ScreenKit::Translate(
        *ScreenKit::AddCaption(
            *back,
            ScreenKit::TextStyle{.Colour = GarageWhite, .RaycastTarget = false}.Centred().WithSize(20)),
        "GUI/GarageBack");
    auto* leave = back->GetGameObject().AddComponent<GarageBackBehaviour>();
    // The listener holds a bare pointer to a component of the button, so it is tied to the
    // lifetime of the canvas that carries the button.
    back->OnClick.AddListener(canvas->GetLifetime(), [leave] { leave->Back(); });
}

}  // namespace GameCollection
