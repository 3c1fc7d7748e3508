#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/model/FocusedItemInfo.h"
#include "collections/transfer/ICollectionScenes.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/Worker.h"
#include "shell/scene/layers/LayersManager.h"

namespace GameCollection {

// The one way features open and close the car list, the garage, the yacht and the houses, and
// pick the car the opened view focuses on.
class Transfer {
public:
    static constexpr float TransferDelaySeconds = 1.0f;
    static constexpr const char* TransferDelayTask = "CollectionTransferDelay";

    using Inject = di::Deps<di::Optional<ICollectionScenes>, GameView::LayersManager, FocusedItemInfo,
                            CarsUpgradeInfo, di::Optional<ProjectUtils::Worker>>;
    Transfer(di::Optional<ICollectionScenes> scenes, std::shared_ptr<GameView::LayersManager> layers,
             std::shared_ptr<FocusedItemInfo> focus, std::shared_ptr<const CarsUpgradeInfo> upgradeInfo,
             di::Optional<ProjectUtils::Worker> worker);

    bool IsGarageSceneOpened() const { return m_Scenes && m_Scenes->IsGarageSceneOpened(); }
    bool IsYachtSceneOpened() const { return m_Scenes && m_Scenes->IsYachtSceneOpened(); }
    bool IsCollectionOpened() const { return IsGarageSceneOpened() || IsYachtSceneOpened(); }
    bool IsCarsCollectionOpened() const;
    bool IsHouseCollectionOpened() const;
    bool IsYachtCollectionOpened() const;
    bool Is3DCarsCollectionAvailable() const { return m_Scenes && m_Scenes->IsResourcesAvailable(); }
    bool IsYachtCollectionAvailable() const { return Is3DCarsCollectionAvailable(); }

    void CloseCollection();
    // From the garage through the game scene; IsTransferring until a second after the list opened.
    void Open2DCarsCollection();
    // Focused on the base car of itemName.
    void Open2DCarsCollection(std::string_view itemName);
    // Focused on the upgraded car of itemName. Without the art bundle false: while waiting the
    // bundle's loading dialog opens and the garage follows it, focused as asked.
    bool Open3DCarsCollectionIfAvailable(std::string_view itemName, bool waitIfNotAvailable);
    bool Open3DCarsCollectionIfAvailable(bool waitIfNotAvailable);
    bool OpenYachtCollectionIfAvailable(bool waitIfNotAvailable);
    void OpenYachtScene();
    void OpenHouseCollection();
    void OpenCarsCollection();
    // An upgraded car in the garage, a base car in the list.
    bool OpenCarsCollectionIfAvailable(std::string_view itemName);

    bool IsTransferring() const { return m_IsTransferring; }

private:
    void Focus(std::string name) { m_Focus->SetItemName(std::move(name)); }
    engine::Routine TransferDelay();

    di::Optional<ICollectionScenes> m_Scenes;
    std::shared_ptr<GameView::LayersManager> m_Layers;
    std::shared_ptr<FocusedItemInfo> m_Focus;
    std::shared_ptr<const CarsUpgradeInfo> m_UpgradeInfo;
    di::Optional<ProjectUtils::Worker> m_Worker;
    bool m_IsTransferring = false;
};

}  // namespace GameCollection
