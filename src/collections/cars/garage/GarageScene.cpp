/*
 * Runs the garage's row of car platforms: builds car models from bundle data, shows them in colour
 * or as silhouettes, turns the focused car and slides the camera along the row. The cars' screen
 * calls the row and the camera with the same car index; the row adds one to reach the box, the
 * camera multiplies its offset by it. Pointer input goes from the rotate behaviour through the row
 * to the focused box's car. Whether a car turns is decided in IsAnimating, from focus, pause and
 * collected state, and UpdateAnimation applies the answer.
 */
#include "collections/cars/garage/GarageScene.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "values/CSVTable.h"

namespace GameCollection {

void GarageCarMaterialBehaviour::SetHidden(bool isHidden) {
    for (const Fixture& part : m_Parts) {
        if (part.m_Renderer != nullptr) {
            part.m_Renderer->SetColour(part.GetMaterial(isHidden));
        }
    }
}

void GarageCarAnimationBehaviour::Update(float deltaTime) {
    if (m_Animation) {
        // 360 / 20 is 18 degrees a second, so a frame of 0.5 seconds adds 9. The step is added to
        // the target's present angle, so the turn goes on from wherever a drag left it.
        SetAngle(GetAngle() + 360.0f / AnimationDuration * deltaTime);
    }
}

GarageModelFactory::GarageModelFactory(
    std::shared_ptr<const RemoteResourcesSystem::RemoteResources> resources,
    std::shared_ptr<const CarsUpgradeInfo> upgrades)
    : m_Resources(std::move(resources)), m_Upgrades(std::move(upgrades)) {}

// The two results run in parallel: sprites[i] is the picture of fixture i. A row without a sprite
// or with an unreadable colour is left out of both, so three rows with a bad second one give two
// entries each. m_Renderer stays null until Create fills it.
std::optional<std::vector<GarageCarMaterialBehaviour::Fixture>> GarageModelFactory::ParseModel(
    std::string_view data, std::vector<std::string>& sprites) {
    const ProjectUtils::CSVTable table{std::string(data), ','};
    std::vector<GarageCarMaterialBehaviour::Fixture> fixtures;
    sprites.clear();
    for (const auto& row : table) {
        const std::string sprite(row.GetValue("Sprite"));
        const std::optional<engine::Rgba> normal = engine::ParseHexColour(row.GetValue("Normal"));
        const std::optional<engine::Rgba> hidden = engine::ParseHexColour(row.GetValue("Hidden"));
        if (sprite.empty() || !normal || !hidden) {
            continue;
        }
        GarageCarMaterialBehaviour::Fixture fixture;
        fixture.m_NormalMaterial = *normal;
        fixture.m_HiddenMaterial = *hidden;
        fixtures.push_back(fixture);
        sprites.push_back(sprite);
    }
    if (fixtures.empty()) {
        return std::nullopt;
    }
    return fixtures;
}

// The checks that can end in null come before the first CreateChild, so a failed call leaves
// nothing behind under the parent.
GarageCarMaterialBehaviour* GarageModelFactory::Create(const Item& item, engine::GameObject* parent) {
    if (m_Resources == nullptr || !m_Resources->IsAvailable() || parent == nullptr) {
        return nullptr;
    }
    // An upgraded car uses the model of its base car. Without upgrade data, or without a base name
    // for this item, the item's own name is tried.
    const std::string name =
        (m_Upgrades ? m_Upgrades->GetBaseName(item.Name()) : std::nullopt).value_or(item.Name());
    if (!engine::IsSafeName(name)) {
        engine::Log::Warning("Garage: no model for the name \"" + name + "\", which is no safe name");
        return nullptr;
    }
    const std::optional<std::string> data = m_Resources->Load(platform::BundleArchive::Kind::Data, name);
    if (!data) {
        engine::Log::Warning("Garage: the art bundle has no model " + name);
        return nullptr;
    }
    std::vector<std::string> sprites;
    std::optional<std::vector<GarageCarMaterialBehaviour::Fixture>> fixtures = ParseModel(*data, sprites);
    if (!fixtures) {
        engine::Log::Warning("Garage: the model " + name + " has no usable fixture");
        return nullptr;
    }
    engine::GameObject* model = parent->CreateChild(name);
    model->GetRectTransform().SetSizeDelta(parent->GetRectTransform().GetSizeDelta());
    auto* material = model->AddComponent<GarageCarMaterialBehaviour>();
    for (std::size_t i = 0; i < fixtures->size(); ++i) {
        engine::GameObject* part = model->CreateChild("Part" + std::to_string(i));
        // Anchors at 0 and 1 with no size delta stretch the part over the whole model, so the
        // pictures lie on one another in the order of the table's rows.
        engine::RectTransform& rt = part->GetRectTransform();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({0.0f, 0.0f});
        auto* image = part->AddComponent<engine::widgets::Image>();
        image->SetSprite(sprites[i]);
        image->SetRaycastTarget(false);
        (*fixtures)[i].m_Renderer = image;
    }
    material->m_Parts = std::move(*fixtures);
    return material;
}

// The order matters: the new model must exist before UpdateHidden can colour it, as Create leaves
// that undone. A null item empties the platform and counts as hidden.
void GarageCarBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    RebuildModel();
    UpdateHidden();
    UpdateAnimation();
}

void GarageCarBehaviour::RebuildModel() {
    if (m_Model != nullptr) {
        m_Model->GetGameObject().Destroy();
        // Cleared together with the object, so that a missing item or a failing Create leaves
        // null, which the other methods test for, and no dangling pointer.
        m_Model = nullptr;
    }
    if (m_Item && m_ModelFactory && m_Platform != nullptr) {
        m_Model = m_ModelFactory->Create(*m_Item, m_Platform);
    }
}

void GarageCarBehaviour::UpdateView(bool /*animated*/) {
    UpdateHidden();
    UpdateAnimation();
}

void GarageCarBehaviour::UpdateHidden() {
    const bool hidden = IsHidden();
    if (m_Model != nullptr) {
        m_Model->SetHidden(hidden);
    }
    if (hidden) {
        ResetPosition();
    }
}

void GarageCarBehaviour::UpdateAnimation() {
    if (m_Animation == nullptr) {
        return;
    }
    // Compared with the animation's own state, not with a copy kept here, because its OnDisable
    // stops it without telling the car.
    const bool turn = IsAnimating();
    if (turn != m_Animation->IsAnimating()) {
        if (turn) {
            m_Animation->PlayAnimation();
        } else {
            m_Animation->StopAnimation();
        }
    }
}

void GarageCarBehaviour::SetFocused(bool focused) {
    m_IsFocused = focused;
    UpdateAnimation();
}

void GarageCarBehaviour::ResetPosition() {
    if (m_Animation != nullptr) {
        m_Animation->SetAngle(0.0f);
    }
}

// Keeps the angle at the press as the base for Rotate, and drops a countdown still pending from an
// earlier drag.
void GarageCarBehaviour::PauseAnimation() {
    m_FixedAngle = m_Animation != nullptr ? m_Animation->GetAngle() : 0.0f;
    m_IsAnimationPaused = true;
    m_TimeToResumeAnimation = 0.0f;
    UpdateAnimation();
}

// Lifts the pause but does not call UpdateAnimation, so the car rests until Update has counted
// down one second. An UpdateView within that second starts a focused, collected car sooner.
void GarageCarBehaviour::ResumeAnimation() {
    m_IsAnimationPaused = false;
    m_TimeToResumeAnimation = TimeToResumeAnimation;
}

void GarageCarBehaviour::Rotate(float angle) {
    if (m_IsAnimationPaused && !IsHidden() && m_Animation != nullptr) {
        // The angle is the whole drag since the press, not the step since the last call: from a
        // fixed angle of 30, drags of 10 and then 15 give 40 and then 45.
        m_Animation->SetAngle(m_FixedAngle + angle);
    }
}

void GarageCarBehaviour::Update(float deltaTime) {
    if (m_TimeToResumeAnimation > 0.0f) {
        m_TimeToResumeAnimation -= deltaTime;
        if (m_TimeToResumeAnimation <= 0.0f) {
            m_TimeToResumeAnimation = 0.0f;
            // IsAnimating is asked afresh here, so a car that lost its focus during the countdown
            // stays still.
            UpdateAnimation();
        }
    }
}

void GarageCarsBehaviour::Box::SetActive(bool active) const {
    m_Target->SetActive(active);
    if (!active && m_Car != nullptr) {
        m_Car->ResetPosition();
    }
}

void GarageCarsBehaviour::Box::SetFocused(bool focused) const {
    if (m_Car != nullptr) {
        // The pause goes first, because SetFocused decides on the turn at once and a pause left by
        // a drag would hold the car still.
        m_Car->ClearPause();
        m_Car->SetFocused(focused);
    }
}

void GarageCarsBehaviour::Box::SetItem(ItemPtr item) const {
    if (m_Car != nullptr) {
        m_Car->SetItem(std::move(item));
    }
}

void GarageCarsBehaviour::Box::PauseAnimation() const {
    if (m_Car != nullptr) {
        m_Car->PauseAnimation();
    }
}

void GarageCarsBehaviour::Box::ResumeAnimation() const {
    if (m_Car != nullptr) {
        m_Car->ResumeAnimation();
    }
}

void GarageCarsBehaviour::Box::Rotate(float angle) const {
    if (m_Car != nullptr) {
        m_Car->Rotate(angle);
    }
}

// A child's place in the row is its box index, so the children must exist, in order, before this
// runs. A box without a car keeps a null car, which the Box methods pass over.
void GarageCarsBehaviour::Awake() {
    m_Boxes.clear();
    engine::GameObject& row = GetGameObject();
    for (int i = 0; i < row.GetChildCount(); ++i) {
        engine::GameObject* box = row.GetChild(i);
        m_Boxes.emplace_back(box, box->GetComponentInChildren<GarageCarBehaviour>(true));
    }
}

void GarageCarsBehaviour::SetItems(const IItemsList& items) {
    for (std::size_t i = 0; i < items.GetAvailableItemsCount(); ++i) {
        // Car 0 goes to box 1. Cars beyond the end of the row are skipped.
        const int box = ConvertToBoxIndex(static_cast<std::uint32_t>(i));
        if (IsBox(box)) {
            m_Boxes[static_cast<std::size_t>(box)].SetItem(items.GetItem(i));
        }
    }
}

// Settles the row on one box. Focus on box 2 of six leaves 2 and 3 active and switches off the
// rest, those shown for a transition included.
void GarageCarsBehaviour::FocusOnBox(int focused) {
    if (focused == m_CurrentFocusedBoxIdx || !IsBox(focused)) {
        return;
    }
    if (const Box* previous = Focused()) {
        previous->SetFocused(false);
    }
    m_Boxes[static_cast<std::size_t>(focused)].SetFocused(true);
    m_CurrentFocusedBoxIdx = focused;
    // The focused box and the next one show; the last box has no next one, and nothing beyond it
    // is asked for.
    for (int i = 0; i < static_cast<int>(m_Boxes.size()); ++i) {
        m_Boxes[static_cast<std::size_t>(i)].SetActive(i == focused || i == focused + 1);
    }
}

// Leaves m_CurrentFocusedBoxIdx as it is, so that the later FocusOnBox for the target is not taken
// for a repeat and can finish the change.
void GarageCarsBehaviour::StartTransitionToBox(int focused) {
    const Box* current = Focused();
    if (focused == m_CurrentFocusedBoxIdx || !IsBox(focused) || current == nullptr) {
        return;
    }
    current->SetFocused(false);
    // Both directions show the same stretch: from box 2 to 4, or 4 to 2, of six boxes it is 2 to
    // 5, with the one after the farther box. NoBox cannot overflow the + 1, since a row without
    // focus has returned above.
    const int from = std::min(m_CurrentFocusedBoxIdx, focused);
    const int to =
        std::min(std::max(m_CurrentFocusedBoxIdx, focused) + 1, static_cast<int>(m_Boxes.size()) - 1);
    for (int i = from; i <= to; ++i) {
        m_Boxes[static_cast<std::size_t>(i)].SetActive(true);
    }
}

void GarageCarsBehaviour::StartManualRotation() {
    if (const Box* box = Focused()) {
        box->PauseAnimation();
    }
}

void GarageCarsBehaviour::FinishManualRotation() {
    if (const Box* box = Focused()) {
        box->ResumeAnimation();
    }
}

void GarageCarsBehaviour::Rotate(float angle) {
    if (const Box* box = Focused()) {
        box->Rotate(angle);
    }
}

void GarageCameraControllerBehaviour::Awake() {
    if (m_Target != nullptr) {
        m_Target->SetPosition(m_StartPosition);
    }
}

void GarageCameraControllerBehaviour::StopMove() {
    m_Animation.Kill();
}

void GarageCameraControllerBehaviour::ResetPosition(std::uint32_t idx) {
    // A running tween has to end first, or its next step would overwrite the position set here.
    StopMove();
    if (m_Target != nullptr) {
        m_Target->SetPosition(GetTargetPosition(idx));
    }
}

// Killing the old tween before reading the position lets a new move go on from where the
// broken-off one had come. Without a target there is nothing to wait for, hence 0.
float GarageCameraControllerBehaviour::Move(std::uint32_t idx) {
    StopMove();
    if (m_Target == nullptr) {
        return 0.0f;
    }
    m_From = m_Target->GetPosition();
    m_To = GetTargetPosition(idx);
    m_Progress = 0.0f;
    // InOutBack takes the progress slightly below 0 and above 1, which makes the overshoot. The
    // setter uses m_Target unchecked and relies on the test above.
    m_Animation = engine::tween::FloatTo(
                      *this, [](const GarageCameraControllerBehaviour& self) { return self.m_Progress; },
                      [](GarageCameraControllerBehaviour& self, float progress) {
                          self.m_Progress = progress;
                          self.m_Target->SetPosition(engine::Vector3::Lerp(self.m_From, self.m_To, progress));
                      },
                      1.0f, m_AnimationDuration)
                      .SetEase(engine::tween::Ease::InOutBack);
    return m_AnimationDuration;
}

void GarageRotateBehaviour::OnPointerDown(const engine::widgets::PointerEventData& /*e*/) {
    if (m_Cars != nullptr) {
        m_Cars->StartManualRotation();
    }
}

void GarageRotateBehaviour::OnPointerUp(const engine::widgets::PointerEventData& /*e*/) {
    if (m_Cars != nullptr) {
        m_Cars->FinishManualRotation();
    }
}

void GarageRotateBehaviour::OnDrag(const engine::widgets::PointerEventData& e) {
    if (m_Cars != nullptr && m_Sensitivity > 0.0f) {
        // Measured from the press point: pressed at X 200 and dragged to 150, a sensitivity of 5
        // gives 10 degrees. The test above also keeps out a division by zero.
        m_Cars->Rotate((e.PressPosition.X - e.Position.X) / m_Sensitivity);
    }
}

}  // namespace GameCollection
