#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/cars/model/ItemsList.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Selectable.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "util/ui/LazyListBehaviour.h"

namespace GameCollection {

// Puts a collection screen's view on a car: at once, or moving there.
class ICameraController {
public:
    virtual ~ICameraController() = default;
    virtual void ResetPosition(std::size_t itemIdx) = 0;
    // The move's length in seconds; 0 for an instant one.
    virtual float Move(std::size_t itemIdx) = 0;
};

// The scene objects of a collection screen that follow the focused car.
class IItemsView {
public:
    virtual ~IItemsView() = default;
    virtual void FocusOn(std::size_t itemIdx) = 0;
    virtual void StartTransitionTo(std::size_t itemIdx) = 0;
};

// Pages a collection screen one car at a time with its back and next buttons, and shows the
// focused car in the info panel. The current car changes only once a move has ended.
class CarsCollectionLayerControllerBehaviour final : public engine::Behaviour {
public:
    static constexpr float StartWaitDuration = 0.75f;
    static constexpr float EndWaitDuration = 0.25f;
    static constexpr std::size_t NoItem = std::numeric_limits<std::size_t>::max();

    // Set with the screen; each may be absent.
    engine::GameObject* InfoPanel = nullptr;
    engine::widgets::Selectable* BackButton = nullptr;
    engine::widgets::Selectable* NextButton = nullptr;

    // All three must be given; the focus request is used once.
    void Set(std::shared_ptr<IItemsList> collection, std::shared_ptr<ICameraController> camera,
             std::shared_ptr<IItemsView> cars);
    void Next();
    void Back();
    bool CouldMoveNext() const;
    bool CouldMoveBack() const;
    void EnableNavigation(bool enabled);
    bool IsMoving() const { return m_Moving; }

    std::size_t GetCurrentItemIndex() const { return m_CurrentItemIdx; }
    ItemPtr GetCurrentItem() const;

protected:
    void OnEnable() override;

private:
    std::size_t Count() const { return m_Collection ? m_Collection->GetAvailableItemsCount() : 0; }
    std::size_t GetFocusedItemIndex() const;
    void UpdateInfoPanel(std::size_t idx);
    void UpdateButtonsVisibility();
    void ResetCamera();
    void ResetCars();
    void BlockButtons(bool blocked);
    void StartMove(std::size_t idx);
    engine::Routine MoveSequence(std::size_t idx);

    std::shared_ptr<IItemsList> m_Collection;
    std::shared_ptr<ICameraController> m_Camera;
    std::shared_ptr<IItemsView> m_Cars;
    std::size_t m_CurrentItemIdx = NoItem;
    bool m_IsNavigationEnabled = true;
    bool m_Moving = false;
};

class CarCellsFactory;

// The strip of car cells: a lazy list the player does not scroll by hand, moved a car at a time.
// A spacer cell stands before the first car and after the last, so car i is row i + 1.
class CarsCollectionListBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<CarsCollectionListBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    // Set with the screen.
    ProjectUtils::LazyListBehaviour<std::string>* List = nullptr;
    std::string CellTemplate;
    float CellHeight = 0.0f;
    float AnimationDuration = 0.0f;

    void SetItems(const std::vector<ItemPtr>& items);
    void ResetPosition(std::size_t itemIdx);
    float Move(std::size_t itemIdx);
    bool IsInitialized() const { return m_IsInitialized; }
    // The cell of car itemIdx while it exists.
    engine::GameObject* GetCell(std::size_t itemIdx) const;

private:
    void Apply(const std::vector<ItemPtr>& items);

    std::shared_ptr<CarCellsFactory> m_Factory;
    bool m_IsInitialized = false;
    std::vector<ItemPtr> m_Waiting;
    bool m_HasWaiting = false;
    engine::tween::Tween m_Move;
};

// Binds the car list layer to the base cars when it starts.
class CarsCollection2DInstallerBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CarsCollection2DInstallerBehaviour> {
public:
    using Inject = di::Deps<CarsCollection, FocusedItemInfo, CarsUpgradeResolver>;
    void Init(std::shared_ptr<const CarsCollection> collection, std::shared_ptr<FocusedItemInfo> focus,
              std::shared_ptr<const CarsUpgradeResolver> resolver);

    // Set with the screen; without a strip nothing is bound.
    CarsCollectionListBehaviour* Strip = nullptr;
    CarsCollectionLayerControllerBehaviour* Controller = nullptr;

    const std::shared_ptr<ItemsList>& Items() const { return m_Items; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<ItemsList> m_Items;
};

}  // namespace GameCollection
