#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "shell/layers/navigation/NavigationServices.h"
#include "shell/scene/GameLayers.h"
#include "shell/scene/LayersManager.h"

namespace GameView {

// The sections of the item layers: the categories that head a list on a layer, in the category
// table's order. Their names are the list names the layers' lists take.
enum class InventorySection : int {
    Food = 0,
    Accommodation = 1,
    Marital = 2,
    Clothes = 3,
    Transport = 4,
    Education = 5,
    Job = 6,
    Health = 7,
    Happiness = 8,
};

// A layer of item lists opened on one of its sections, optionally on one item.
class InventoryGameLocation final : public GameLocation {
public:
    InventoryGameLocation(GameLayer layer, std::string section, std::string item = {})
        : GameLocation(layer), m_Section(std::move(section)), m_Item(std::move(item)) {}
    const std::string& Section() const { return m_Section; }
    const std::string& Item() const { return m_Item; }

private:
    std::string m_Section;
    std::string m_Item;
};

// "Food", "Accommodation", ...; empty for a value outside the list.
std::string_view InventorySectionName(InventorySection section);
// The section of that name, or none.
std::optional<InventorySection> InventorySectionFromName(std::string_view name);
// The layer a section is shown on: the one named after it where the category table gives it a
// layer of its own (Marital, Job, Health, Happiness), else the shared inventory.
GameLayer ToGameLayer(InventorySection section);
// The layers of the sections, each once, in the sections' order.
std::vector<GameLayer> GetSectionLayers();
// The first section shown on the layer, or none.
std::optional<InventorySection> FirstSectionOn(GameLayer layer);
// A location on the section's layer, opened on that section with an item to focus (none when empty).
InventoryGameLocation MakeInventoryLocation(InventorySection section, std::string item = {});

// The store opened at one of its sections.
class StoreGameLocation final : public GameLocation {
public:
    explicit StoreGameLocation(StoreSection section) : GameLocation(GameLayer::Store), m_Section(section) {}
    StoreSection Section() const { return m_Section; }

private:
    StoreSection m_Section;
};

// Which of the store's coin sections the game offers: the stars section once stars can be bought,
// otherwise the main coins section.
class StoreSectionsInfo {
public:
    using Inject = di::Deps<di::Optional<IMetaGuard>>;
    explicit StoreSectionsInfo(di::Optional<IMetaGuard> metaGuard = {});

    bool IsStarsSectionAvailable() const;
    bool IsMainCoinsSectionAvailable() const { return !IsStarsSectionAvailable(); }

private:
    std::shared_ptr<IMetaGuard> m_MetaGuard;
};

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

// Binds the store sections info and the navigator, one each (with the layers at position 9 of the
// root list, after the layers manager).
class GameNavigatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
