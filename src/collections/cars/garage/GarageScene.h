#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/ItemsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/space/Transform3D.h"
#include "engine/space/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/IDragHandler.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "online/bundles/RemoteHolders.h"
#include "util/views/IUpdateComponent.h"

namespace GameCollection {

// The garage's camera as the cars' screen drives it.
class IGarageCameraController {
public:
    virtual ~IGarageCameraController() = default;
    virtual void ResetPosition(std::uint32_t itemIdx) = 0;
    // Seconds the move takes.
    virtual float Move(std::uint32_t itemIdx) = 0;
};

// The garage's boxes as the cars' screen drives them.
class IGarageItemsView {
public:
    virtual ~IGarageItemsView() = default;
    virtual void FocusOn(std::uint32_t focusedCarIdx) = 0;
    virtual void StartTransitionTo(std::uint32_t focusedCarIdx) = 0;
};

// A car model: its pictures, each drawn in its own colours or, hidden, as a silhouette.
class GarageCarMaterialBehaviour final : public engine::Behaviour {
public:
    struct Fixture {
        engine::widgets::Image* m_Renderer = nullptr;
        engine::Rgba m_NormalMaterial{0xFF, 0xFF, 0xFF, 0xFF};
        engine::Rgba m_HiddenMaterial{0x1A, 0x1A, 0x1A, 0xFF};

        engine::Rgba GetMaterial(bool isHidden) const {
            return isHidden ? m_HiddenMaterial : m_NormalMaterial;
        }
    };

    std::vector<Fixture> m_Parts;

    void SetHidden(bool isHidden);
};

// A car's slow turn on its platform: a full turn in twenty seconds, without end.
class GarageCarAnimationBehaviour final : public engine::Behaviour {
public:
    static constexpr float AnimationDuration = 20.0f;

    engine::Transform3D* m_RotationTarget = nullptr;

    void PlayAnimation() { m_Animation = true; }
    void StopAnimation() { m_Animation = false; }
    bool IsAnimating() const { return m_Animation; }
    float GetAngle() const { return m_RotationTarget != nullptr ? m_RotationTarget->GetYaw() : 0.0f; }
    void SetAngle(float angle) {
        if (m_RotationTarget != nullptr) {
            m_RotationTarget->SetYaw(angle);
        }
    }

protected:
    void Update(float deltaTime) override;
    void OnDisable() override { m_Animation = false; }

private:
    bool m_Animation = false;
};

// Makes the model of a car from the art bundle.
class IGarageModelFactory {
public:
    virtual ~IGarageModelFactory() = default;
    // Null when there is no model.
    virtual GarageCarMaterialBehaviour* Create(const Item& item, engine::GameObject* parent) = 0;
};

// Car models are data of the art bundle, named after the base car: a table of fixtures with the
// columns Sprite, Normal and Hidden (colours as #RRGGBB or #RRGGBBAA). Only what the bundle lists is
// read, and a name that is no safe name is never asked for.
class GarageModelFactory final : public IGarageModelFactory {
public:
    using Inject = di::Deps<di::Optional<RemoteResourcesSystem::RemoteResources>, CarsUpgradeInfo>;
    GarageModelFactory(std::shared_ptr<const RemoteResourcesSystem::RemoteResources> resources,
                       std::shared_ptr<const CarsUpgradeInfo> upgrades);

    GarageCarMaterialBehaviour* Create(const Item& item, engine::GameObject* parent) override;
    // The fixtures of a model's data; none for data without a usable row.
    static std::optional<std::vector<GarageCarMaterialBehaviour::Fixture>> ParseModel(
        std::string_view data, std::vector<std::string>& sprites);

private:
    std::shared_ptr<const RemoteResourcesSystem::RemoteResources> m_Resources;
    std::shared_ptr<const CarsUpgradeInfo> m_Upgrades;
};

// One platform in a box: the car's model, hidden until the car is collected, turning while focused.
class GarageCarBehaviour final : public engine::Behaviour,
                                 public ProjectUtils::IUpdateComponent,
                                 public ProjectUtils::Injectable<GarageCarBehaviour> {
public:
    static constexpr float TimeToResumeAnimation = 1.0f;

    using Inject = di::Deps<di::Optional<IGarageModelFactory>>;
    void Init(di::Optional<IGarageModelFactory> factory) { m_ModelFactory = std::move(factory); }

    GarageCarAnimationBehaviour* m_Animation = nullptr;
    engine::GameObject* m_Platform = nullptr;

    void SetItem(ItemPtr item);
    const ItemPtr& GetItem() const { return m_Item; }
    GarageCarMaterialBehaviour* GetModel() const { return m_Model; }
    void UpdateView(bool animated) override;
    void SetFocused(bool focused);
    void ResetPosition();
    bool IsHidden() const { return !m_Item || !m_Item->IsCollected(); }
    bool IsAnimating() const { return m_IsFocused && !m_IsAnimationPaused && !IsHidden(); }
    void PauseAnimation();
    void ResumeAnimation();
    void Rotate(float angle);
    void ClearPause() { m_IsAnimationPaused = false; }

protected:
    void Update(float deltaTime) override;

private:
    void RebuildModel();
    void UpdateHidden();
    void UpdateAnimation();

    std::shared_ptr<IGarageModelFactory> m_ModelFactory;
    ItemPtr m_Item;
    GarageCarMaterialBehaviour* m_Model = nullptr;
    bool m_IsFocused = false;
    bool m_IsAnimationPaused = false;
    float m_TimeToResumeAnimation = 0.0f;
    float m_FixedAngle = 0.0f;
};

// The row of boxes: box 0 stands before the first car, box i + 1 holds car i, and one more box
// follows the last car's.
class GarageCarsBehaviour final : public engine::Behaviour, public IGarageItemsView {
public:
    static constexpr int NoBox = INT_MAX;

    class Box {
    public:
        Box(engine::GameObject* target, GarageCarBehaviour* car) : m_Target(target), m_Car(car) {}

        void SetActive(bool active) const;
        void SetFocused(bool focused) const;
        void SetItem(ItemPtr item) const;
        void PauseAnimation() const;
        void ResumeAnimation() const;
        void Rotate(float angle) const;
        engine::GameObject* Target() const { return m_Target; }
        GarageCarBehaviour* Car() const { return m_Car; }

    private:
        engine::GameObject* m_Target;
        GarageCarBehaviour* m_Car;
    };

    static int ConvertToBoxIndex(std::uint32_t carIdx) { return static_cast<int>(carIdx) + 1; }

    void SetItems(const IItemsList& items);
    void FocusOn(std::uint32_t focusedCarIdx) override { FocusOnBox(ConvertToBoxIndex(focusedCarIdx)); }
    void FocusOnBox(int focused);
    void StartTransitionTo(std::uint32_t focusedCarIdx) override {
        StartTransitionToBox(ConvertToBoxIndex(focusedCarIdx));
    }
    void StartTransitionToBox(int focused);
    void StartManualRotation();
    void FinishManualRotation();
    void Rotate(float angle);
    int GetFocusedBox() const { return m_CurrentFocusedBoxIdx; }
    const std::vector<Box>& GetBoxes() const { return m_Boxes; }

protected:
    void Awake() override;

private:
    bool IsBox(int index) const { return index >= 0 && index < static_cast<int>(m_Boxes.size()); }
    const Box* Focused() const {
        return IsBox(m_CurrentFocusedBoxIdx) ? &m_Boxes[m_CurrentFocusedBoxIdx] : nullptr;
    }

    std::vector<Box> m_Boxes;
    int m_CurrentFocusedBoxIdx = NoBox;
};

// The camera's target travels along the row of boxes, with a slight overshoot at both ends.
class GarageCameraControllerBehaviour final : public engine::Behaviour, public IGarageCameraController {
public:
    engine::Vector3 m_StartPosition{};
    engine::Vector3 m_Offset{};
    engine::Camera3D* m_Target = nullptr;
    float m_AnimationDuration = 1.0f;

    engine::Vector3 GetTargetPosition(std::uint32_t idx) const {
        return m_StartPosition + m_Offset * static_cast<float>(idx);
    }
    void ResetPosition(std::uint32_t idx) override;
    float Move(std::uint32_t idx) override;

protected:
    void Awake() override;
    void OnDisable() override { StopMove(); }

private:
    void StopMove();

    engine::tween::Tween m_Animation;
    engine::Vector3 m_From{};
    engine::Vector3 m_To{};
    float m_Progress = 0.0f;
};

// Drags over the garage turn the focused car: to the left by a positive angle.
class GarageRotateBehaviour final : public engine::Behaviour,
                                    public engine::widgets::IPointerDownHandler,
                                    public engine::widgets::IPointerUpHandler,
                                    public engine::widgets::IDragHandler {
public:
    // Screen units per degree.
    float m_Sensitivity = 5.0f;
    GarageCarsBehaviour* m_Cars = nullptr;

    void OnPointerDown(const engine::widgets::PointerEventData& e) override;
    void OnPointerUp(const engine::widgets::PointerEventData& e) override;
    void OnDrag(const engine::widgets::PointerEventData& e) override;
};

}  // namespace GameCollection
