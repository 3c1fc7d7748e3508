#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/navigation/InventorySection.h"
#include "shell/navigation/StoreSection.h"
#include "shell/navigation/StoreSectionsInfo.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/LayersManager.h"

namespace GameView {

// The one way features and buttons open a screen of the main view: a layer with a location in it,
// or the main view itself. A layer with no factory, or no scene, makes an operation do nothing.
class GameNavigator {
public:
    using Inject = di::Deps<LayersManager, StoreSectionsInfo>;
    GameNavigator(std::shared_ptr<LayersManager> layersManager, std::shared_ptr<StoreSectionsInfo> storeInfo);

    // The layer listing the category's group, on the category's section where the layer has no
    // tabs of its own choosing; nothing for a category no layer lists.
    void OpenCategory(std::string_view category);
    void OpenFoodStore();
    void OpenAccommodationStore();
    void OpenClothesStore();
    void OpenTransportStore();
    void OpenEducationStore();
    void OpenHealthStore();
    void OpenHappinessStore();
    void OpenJobStore();
    void OpenMaritalStore();
    void OpenCoinsStore();
    void OpenStarsStore();
    void OpenLifeTimeStore();
    void OpenTicketsStore();
    void OpenBestOffersStore();
    void OpenInvestmentsStore();
    // The names ending in "Scene" open layers of the main view, not scenes.
    void OpenInfoScene();
    void OpenAgeScene();
    void OpenSlotsScene();
    void OpenCardsScene();
    void OpenTicketsCardsScene();
    void OpenGuessCardScene();
    void OpenGuessCardStarsScene();
    void OpenMiniGamesScene();
    void OpenGoalsScene();
    void OpenBusinessScene();
    void OpenOffersScene();
    void OpenPetsScene();
    void OpenBankScene();
    void OpenCarsCollection();
    void OpenHouseCollection();
    void OpenVizorado();
    // Back to the main view.
    void OpenMainLayer();

    LayersManager& Layers() const { return *m_LayersManager; }

private:
    void OpenInventory(InventorySection section);
    void OpenStore(StoreSection section);

    std::shared_ptr<LayersManager> m_LayersManager;
    std::shared_ptr<StoreSectionsInfo> m_StoreInfo;
};

}  // namespace GameView
