/*
 * Moves the player between the car list, the garage, the yacht and the houses. The car list and
 * the houses are layers of the game scene, while the garage and the yacht are scenes of their own,
 * so most methods first ask which scene is open. A focus is set before the view is opened, so that
 * the view finds it. Scene changes finish later through completions, which call back into this
 * object.
 */
#include "collections/transfer/Transfer.h"

#include <optional>
#include <utility>

#include "engine/routine/Instruction.h"
#include "values/Assert.h"

namespace GameCollection {

using GameView::GameLayer;

Transfer::Transfer(di::Optional<ICollectionScenes> scenes, std::shared_ptr<GameView::LayersManager> layers,
                   std::shared_ptr<FocusedItemInfo> focus, std::shared_ptr<const CarsUpgradeInfo> upgradeInfo,
                   di::Optional<ProjectUtils::Worker> worker)
    : m_Scenes(std::move(scenes)),
      m_Layers(std::move(layers)),
      m_Focus(std::move(focus)),
      m_UpgradeInfo(std::move(upgradeInfo)),
      m_Worker(std::move(worker)) {
    // Scenes and worker may be missing and are tested before use; the other three are needed
    // throughout.
    DebugUtils::Assert::IsNotNull(m_Layers);
    DebugUtils::Assert::IsNotNull(m_Focus);
    DebugUtils::Assert::IsNotNull(m_UpgradeInfo);
}

bool Transfer::IsCarsCollectionOpened() const {
    const std::optional<GameLayer> layer = m_Layers->GetCurrentLayer();
    // In the garage no layer on top means that the cars are in view; another layer over it, such
    // as the houses, does not count.
    return layer == GameLayer::CarsCollection || (!layer && IsGarageSceneOpened());
}

bool Transfer::IsHouseCollectionOpened() const {
    return m_Layers->GetCurrentLayer() == GameLayer::HouseCollection;
}

bool Transfer::IsYachtCollectionOpened() const {
    return IsYachtSceneOpened() && !m_Layers->GetCurrentLayer();
}

void Transfer::CloseCollection() {
    if (IsCollectionOpened()) {
        // An open collection implies that m_Scenes is set. The completion passed here is empty,
        // and calling an empty std::function throws.
        m_Scenes->OpenGameScene({});
        return;
    }
    m_Layers->OpenMainLocation();
}

engine::Routine Transfer::TransferDelay() {
    co_yield engine::WaitForSecondsRealtime{TransferDelaySeconds};
    m_IsTransferring = false;
}

void Transfer::Open2DCarsCollection() {
    // From the garage this runs twice: first it asks for the game scene and returns, then the
    // completion calls it again with the garage closed, and the list opens.
    if (IsGarageSceneOpened()) {
        m_IsTransferring = true;
        m_Scenes->OpenGameScene([this] { Open2DCarsCollection(); });
        return;
    }
    if (m_Worker) {
        // The routine clears the flag after the delay. From the game scene the flag was not set by
        // this call, so an opening there is not reported as a transfer.
        m_Worker->Start(TransferDelayTask, TransferDelay());
    } else {
        m_IsTransferring = false;
    }
    m_Layers->OpenLocation(GameLayer::CarsCollection);
}

void Transfer::Open2DCarsCollection(std::string_view itemName) {
    // CarsCollectionUpgrade2 focuses CarsCollection2; a name without a base car is used as given.
    Focus(m_UpgradeInfo->GetBaseName(itemName).value_or(std::string(itemName)));
    Open2DCarsCollection();
}

bool Transfer::Open3DCarsCollectionIfAvailable(std::string_view itemName, bool waitIfNotAvailable) {
    // The other way round: CarsCollection1 focuses CarsCollectionUpgrade1, and a name without an
    // upgrade is used as given.
    Focus(m_UpgradeInfo->GetUpgradeName(itemName).value_or(std::string(itemName)));
    return Open3DCarsCollectionIfAvailable(waitIfNotAvailable);
}

bool Transfer::Open3DCarsCollectionIfAvailable(bool waitIfNotAvailable) {
    if (IsGarageSceneOpened()) {
        m_Layers->OpenMainLocation();
        return true;
    }
    if (Is3DCarsCollectionAvailable()) {
        m_Scenes->OpenGarageScene();
        return true;
    }
    // The focus is taken back while the garage can't open, so that another view opened meanwhile
    // doesn't use it. The copy lets the completion set it again before the scene opens.
    const std::optional<std::string> focused = m_Focus->ItemName();
    m_Focus->Reset();
    if (waitIfNotAvailable && m_Scenes) {
        m_Scenes->OpenLoadingDialog([this, focused] {
            if (focused) {
                Focus(*focused);
            }
            m_Scenes->OpenGarageScene();
        });
    }
    // False means not opened now, even when the loading dialog will lead to the garage later.
    return false;
}

bool Transfer::OpenYachtCollectionIfAvailable(bool waitIfNotAvailable) {
    if (IsYachtSceneOpened()) {
        m_Layers->OpenMainLocation();
        return true;
    }
    if (IsYachtCollectionAvailable()) {
        m_Scenes->OpenYachtScene();
        return true;
    }
    if (waitIfNotAvailable && m_Scenes) {
        m_Scenes->OpenLoadingDialog([this] { m_Scenes->OpenYachtScene(); });
    }
    return false;
}

void Transfer::OpenYachtScene() {
    // Opens without asking whether the bundle is held, unlike the method above.
    if (m_Scenes) {
        m_Scenes->OpenYachtScene();
    }
}

void Transfer::OpenHouseCollection() {
    m_Layers->OpenLocation(GameLayer::HouseCollection);
}

void Transfer::OpenCarsCollection() {
    // Stays in the garage and shows its main view, where Open2DCarsCollection would leave for the
    // game scene.
    if (IsGarageSceneOpened()) {
        m_Layers->OpenMainLocation();
        return;
    }
    m_Layers->OpenLocation(GameLayer::CarsCollection);
}

bool Transfer::OpenCarsCollectionIfAvailable(std::string_view itemName) {
    // An upgraded car without the bundle gives false and leaves no focus, as nothing waits here. A
    // base car gives true.
    if (m_UpgradeInfo->IsUpgrade(itemName)) {
        return Open3DCarsCollectionIfAvailable(itemName, false);
    }
    Focus(std::string(itemName));
    Open2DCarsCollection();
    return true;
}

}  // namespace GameCollection
