/*
 * Shows the cars as a strip and pages through it one car at a time. The installer builds the item
 * list, fills the strip and then hands the controller the list with a camera that forwards to the
 * strip. On a move the controller asks the camera first, and the duration it returns sets the
 * timing of the info panel, the buttons and the scene cars. The strip accepts items before its
 * factory has arrived and applies them in Init. Car indexes start at 0 throughout, and only the
 * strip turns them into rows by adding 1.
 */
#include "collections/cars/screens/CarsCollectionLayer.h"

#include <utility>

#include "collections/cars/model/ICarComponent.h"
#include "engine/routine/Instruction.h"
#include "engine/tween/Ease.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

// Keys of the two empty end rows. They must differ from the car names, or Create would find a car
// for a spacer.
constexpr const char* StripSpacerBefore = "<Spacer>";
constexpr const char* StripSpacerAfter = "</Spacer>";

}  // namespace

// Cells from the template, cars handed to theirs; spacers stay empty.
class CarCellsFactory final : public ProjectUtils::IItemsFactory<std::string> {
public:
    CarCellsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects, std::string path, float height)
        : m_Objects(std::move(objects)), m_Path(std::move(path)), m_Height(height) {}

    // Drops the previous cars first, so an old name can't supply a cell in the new list. The
    // pointers must not be null, which Apply sees to. If two cars share a name, emplace keeps the
    // first, and both rows would show it.
    void SetCars(const std::vector<ItemPtr>& cars) {
        m_Cars.clear();
        for (const ItemPtr& car : cars) {
            m_Cars.emplace(car->Name(), car);
        }
    }

    float GetHeight(const std::string&) override { return m_Height; }
    // The list chooses the width, the height is the same for every row, and the key decides
    // whether a car goes in. A template that yields no object gives null, before anything touches
    // the cell.
    engine::GameObject* Create(const std::string& key, float width) override {
        engine::GameObject* cell = m_Objects->Create(m_Path, nullptr);
        if (cell == nullptr) {
            return nullptr;
        }
        cell->SetName(key);
        cell->GetRectTransform().SetSizeDelta({width, m_Height});
        if (const auto car = m_Cars.find(key); car != m_Cars.end()) {
            CarComponents::SetItem(*cell, car->second);
        }
        return cell;
    }
    // Leaves the cell alone and reports false; this factory keeps no cells for reuse.
    bool Release(engine::GameObject*, const std::string&) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
    std::string m_Path;
    float m_Height;
    std::map<std::string, ItemPtr, std::less<>> m_Cars;
};

// The order matters: the members are stored first because the index is worked out from
// m_Collection, and the focus request is dropped last because it is read on the way. With three
// cars and a request for 2, the panel, camera and cars go to index 2, and a later call no longer
// sees the request.
void CarsCollectionLayerControllerBehaviour::Set(std::shared_ptr<IItemsList> collection,
                                                 std::shared_ptr<ICameraController> camera,
                                                 std::shared_ptr<IItemsView> cars) {
    DebugUtils::Assert::IsNotNull(collection);
    DebugUtils::Assert::IsNotNull(camera);
    DebugUtils::Assert::IsNotNull(cars);
    m_Collection = std::move(collection);
    m_Camera = std::move(camera);
    m_Cars = std::move(cars);
    UpdateInfoPanel(GetFocusedItemIndex());
    UpdateButtonsVisibility();
    ResetCamera();
    ResetCars();
    m_Collection->ResetFocusedItem();
}

void CarsCollectionLayerControllerBehaviour::OnEnable() {
    if (m_Collection) {
        UpdateInfoPanel(GetFocusedItemIndex());
        m_Collection->ResetFocusedItem();
    }
    // A move that was cut off never reached its last lines, so its flag and blocked buttons are
    // cleared here; otherwise Next and Back would go on refusing.
    m_Moving = false;
    UpdateButtonsVisibility();
    BlockButtons(false);
    if (m_Camera && m_Cars) {
        ResetCamera();
        ResetCars();
    }
}

// The first range test also guards against NoItem: it is the largest size_t, so adding 1 wraps to
// 0, which would pass the second test in a filled list.
bool CarsCollectionLayerControllerBehaviour::CouldMoveNext() const {
    // Written as + 1 below the count: with no car, count - 1 would wrap and the move read past it.
    return m_IsNavigationEnabled && m_CurrentItemIdx < Count() && m_CurrentItemIdx + 1 < Count();
}

bool CarsCollectionLayerControllerBehaviour::CouldMoveBack() const {
    return m_IsNavigationEnabled && m_CurrentItemIdx < Count() && m_CurrentItemIdx != 0;
}

// A press during a move is dropped, not queued.
void CarsCollectionLayerControllerBehaviour::Next() {
    if (!m_Moving && CouldMoveNext()) {
        StartMove(m_CurrentItemIdx + 1);
    }
}

void CarsCollectionLayerControllerBehaviour::Back() {
    if (!m_Moving && CouldMoveBack()) {
        StartMove(m_CurrentItemIdx - 1);
    }
}

// Stops new moves and hides the buttons, but a move already running goes on to its end.
void CarsCollectionLayerControllerBehaviour::EnableNavigation(bool enabled) {
    m_IsNavigationEnabled = enabled;
    UpdateButtonsVisibility();
}

// A pending request wins, and a negative value means there is none. Otherwise the current car is
// kept while it is in range, and 0 replaces NoItem or an index the list no longer reaches. An
// empty list gives 0 too, for which GetCurrentItem answers null.
std::size_t CarsCollectionLayerControllerBehaviour::GetFocusedItemIndex() const {
    const int focused = m_Collection ? m_Collection->GetFocusedItemIndex() : -1;
    if (focused >= 0) {
        return static_cast<std::size_t>(focused);
    }
    return m_CurrentItemIdx < Count() ? m_CurrentItemIdx : 0;
}

ItemPtr CarsCollectionLayerControllerBehaviour::GetCurrentItem() const {
    // Count is 0 without a collection, so the range test covers a null m_Collection as well.
    return m_CurrentItemIdx < Count() ? m_Collection->GetItem(m_CurrentItemIdx) : nullptr;
}

void CarsCollectionLayerControllerBehaviour::UpdateInfoPanel(std::size_t idx) {
    // The index starts as NoItem, so the first call gets through even for car 0 and fills the
    // panel.
    if (idx == m_CurrentItemIdx) {
        return;
    }
    // Stored before the panel is filled, since GetCurrentItem reads it.
    m_CurrentItemIdx = idx;
    if (InfoPanel != nullptr) {
        CarComponents::SetItem(*InfoPanel, GetCurrentItem());
    }
}

void CarsCollectionLayerControllerBehaviour::UpdateButtonsVisibility() {
    if (NextButton != nullptr) {
        NextButton->GetGameObject().SetActive(CouldMoveNext());
    }
    if (BackButton != nullptr) {
        BackButton->GetGameObject().SetActive(CouldMoveBack());
    }
}

void CarsCollectionLayerControllerBehaviour::ResetCamera() {
    if (m_Camera && m_CurrentItemIdx < Count()) {
        m_Camera->ResetPosition(m_CurrentItemIdx);
    }
}

void CarsCollectionLayerControllerBehaviour::ResetCars() {
    if (m_Cars && m_CurrentItemIdx < Count()) {
        m_Cars->FocusOn(m_CurrentItemIdx);
    }
}

// Changes only whether the buttons react; whether they show is up to UpdateButtonsVisibility.
void CarsCollectionLayerControllerBehaviour::BlockButtons(bool blocked) {
    for (engine::widgets::Selectable* button : {BackButton, NextButton}) {
        if (button != nullptr) {
            button->SetInteractable(!blocked);
        }
    }
}

void CarsCollectionLayerControllerBehaviour::StartMove(std::size_t idx) {
    // MoveSequence uses the camera and the cars without testing them, so they are checked before
    // it starts.
    if (!m_Camera || !m_Cars || !IsActiveAndEnabled()) {
        return;
    }
    StartRoutine(MoveSequence(idx));
}

// For a 2 s move the cars start their transition at 0.75 s and the panel is hidden until 1.75 s,
// when the index, buttons and cars are updated; the buttons react again at 2 s.
engine::Routine CarsCollectionLayerControllerBehaviour::MoveSequence(std::size_t idx) {
    m_Moving = true;
    BlockButtons(true);
    const float duration = m_Camera->Move(idx);
    // Strictly longer than the two waits, which total 1 s, so the middle wait is above zero. A
    // move of exactly 1 s takes the other branch and keeps the panel shown.
    if (InfoPanel != nullptr && duration > StartWaitDuration + EndWaitDuration) {
        co_yield engine::WaitForSeconds{StartWaitDuration};
        m_Cars->StartTransitionTo(idx);
        InfoPanel->SetActive(false);
        co_yield engine::WaitForSeconds{duration - (StartWaitDuration + EndWaitDuration)};
        InfoPanel->SetActive(true);
        UpdateInfoPanel(idx);
        UpdateButtonsVisibility();
        ResetCars();
        co_yield engine::WaitForSeconds{EndWaitDuration};
    } else {
        m_Cars->StartTransitionTo(idx);
        if (duration > 0.0f) {
            co_yield engine::WaitForSeconds{duration};
        }
        UpdateInfoPanel(idx);
        UpdateButtonsVisibility();
        ResetCars();
    }
    BlockButtons(false);
    m_Moving = false;
}

void CarsCollectionListBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory) {
    // Returning early leaves m_IsInitialized false, so SetItems goes on storing lists, and moves
    // do nothing.
    if (List == nullptr || CellTemplate.empty() || factory == nullptr) {
        return;
    }
    m_IsInitialized = true;
    m_Factory = std::make_shared<CarCellsFactory>(std::move(factory), CellTemplate, CellHeight);
    List->SetFactory(m_Factory);
    // A flag of its own, as an empty list may be waiting too and must still be applied, leaving
    // just the two spacers.
    if (m_HasWaiting) {
        Apply(m_Waiting);
        m_Waiting.clear();
        m_HasWaiting = false;
    }
}

void CarsCollectionListBehaviour::SetItems(const std::vector<ItemPtr>& items) {
    if (!m_IsInitialized) {
        // Only the latest list is kept; an earlier waiting one is replaced.
        m_Waiting = items;
        m_HasWaiting = true;
        return;
    }
    Apply(items);
}

// Null items get no row. For cars A and B the rows are spacer, A, B, spacer, so B, car 1, is row
// 2.
void CarsCollectionListBehaviour::Apply(const std::vector<ItemPtr>& items) {
    std::vector<std::string> keys{StripSpacerBefore};
    std::vector<ItemPtr> cars;
    for (const ItemPtr& item : items) {
        if (item != nullptr) {
            keys.push_back(item->Name());
            cars.push_back(item);
        }
    }
    keys.emplace_back(StripSpacerAfter);
    // The factory must know the cars before the list gets the keys, or a cell created at once
    // would find no car.
    m_Factory->SetCars(cars);
    List->SetItems(keys, 0);
}

void CarsCollectionListBehaviour::ResetPosition(std::size_t itemIdx) {
    // A move still running would pull the strip away again after the jump.
    m_Move.Kill();
    if (m_IsInitialized) {
        List->FocusOnItemWithIndex(static_cast<int>(itemIdx + 1));
    }
}

// Returns the time the controller waits for. It is 0 when there is no list yet or when no
// animation is wanted, and in the second case the strip has already jumped.
float CarsCollectionListBehaviour::Move(std::size_t itemIdx) {
    m_Move.Kill();
    if (!m_IsInitialized) {
        return 0.0f;
    }
    if (AnimationDuration <= 0.0f) {
        ResetPosition(itemIdx);
        return 0.0f;
    }
    m_Move = List->GetFocusOnItemWithIndexAnimation(static_cast<int>(itemIdx + 1), AnimationDuration);
    // This ease runs slightly past both ends, so the strip backs up before it starts and
    // overshoots before it settles.
    m_Move.SetEase(engine::tween::Ease::InOutBack);
    return m_Move.GetDuration();
}

engine::GameObject* CarsCollectionListBehaviour::GetCell(std::size_t itemIdx) const {
    return m_IsInitialized ? List->GetItem(static_cast<int>(itemIdx + 1)) : nullptr;
}

namespace {

// The strip is the 2D screen's camera; it has no scene objects to move.
class StripCamera final : public ICameraController {
public:
    // Keeps a reference only, so the strip must outlive the camera and the controller that holds
    // it.
    explicit StripCamera(CarsCollectionListBehaviour& strip) : m_Strip(strip) {}
    void ResetPosition(std::size_t itemIdx) override { m_Strip.ResetPosition(itemIdx); }
    float Move(std::size_t itemIdx) override { return m_Strip.Move(itemIdx); }

private:
    CarsCollectionListBehaviour& m_Strip;
};

// Stands in for scene cars, because the controller refuses to start a move without an IItemsView.
class NoSceneCars final : public IItemsView {
public:
    void FocusOn(std::size_t) override {}
    void StartTransitionTo(std::size_t) override {}
};

}  // namespace

void CarsCollection2DInstallerBehaviour::Init(std::shared_ptr<const CarsCollection> collection,
                                              std::shared_ptr<FocusedItemInfo> focus,
                                              std::shared_ptr<const CarsUpgradeResolver> resolver) {
    DebugUtils::Assert::IsNotNull(collection);
    m_Items = ItemsList::Collection2D(*collection, std::move(focus), std::move(resolver));
}

void CarsCollection2DInstallerBehaviour::Awake() {
    if (Strip != nullptr && Strip->List != nullptr) {
        Strip->List->SetScrollEnabled(false);
    }
}

void CarsCollection2DInstallerBehaviour::Start() {
    if (Strip == nullptr || !m_Items) {
        return;
    }
    // The strip is filled before the controller is set, as Set at once moves the view to a car's
    // row.
    Strip->SetItems(std::vector<ItemPtr>(m_Items->begin(), m_Items->end()));
    if (Controller != nullptr) {
        Controller->Set(m_Items, std::make_shared<StripCamera>(*Strip), std::make_shared<NoSceneCars>());
    }
}

}  // namespace GameCollection
