/*
 * Turns each open request into a location and hands it to the layers manager. Item categories go
 * through OpenCategory, which finds the section and its layer from the category's group; store
 * requests name a store section; the other layers are passed bare, and the main view has a call of
 * its own. The navigator does not remember what is open: that is the layers manager's knowledge.
 */
#include "shell/navigation/GameNavigator.h"

#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"
#include "shell/navigation/StoreGameLocation.h"
#include "shell/navigation/StoreSectionsInfo.h"
#include "values/Assert.h"

namespace GameView {

using ItemsDefinition::CategoryLayer;
using ItemsDefinition::ItemsCategory;

GameNavigator::GameNavigator(std::shared_ptr<LayersManager> layersManager,
                             std::shared_ptr<StoreSectionsInfo> storeInfo)
    : m_LayersManager(std::move(layersManager)), m_StoreInfo(std::move(storeInfo)) {
    // Checked at construction because the methods below dereference both pointers without testing
    // them.
    DebugUtils::Assert::IsNotNull(m_LayersManager);
    DebugUtils::Assert::IsNotNull(m_StoreInfo);
}

// No item is given, so the location names a section and leaves its item empty.
void GameNavigator::OpenInventory(InventorySection section) {
    m_LayersManager->OpenLocation(MakeInventoryLocation(section));
}

void GameNavigator::OpenStore(StoreSection section) {
    m_LayersManager->OpenLocation(StoreGameLocation(section));
}

void GameNavigator::OpenCategory(std::string_view category) {
    // Sections are named after the category that heads a group, so the category is taken to its
    // group before the lookup. A name that matches no section ends the request with the current
    // layer untouched.
    const std::optional<InventorySection> section =
        InventorySectionFromName(ItemsCategory::GroupOf(category));
    if (!section) {
        return;
    }
    // A layer of tabs chooses its tab itself.
    const CategoryLayer layer = ItemsDefinition::FindCategory(InventorySectionName(*section))->Layer;
    // A bare layer carries no section. Job and Marital open this way, while Food takes the other
    // branch and arrives as the Inventory layer with section "Food".
    if (layer == CategoryLayer::Tabs || layer == CategoryLayer::Levels) {
        m_LayersManager->OpenLocation(ToGameLayer(*section));
    } else {
        OpenInventory(*section);
    }
}

// The category shortcuts hold no layer of their own, so a category moved to another layer in the
// table takes its shortcut along.
void GameNavigator::OpenFoodStore() {
    OpenCategory(ItemsCategory::Food);
}
void GameNavigator::OpenAccommodationStore() {
    OpenCategory(ItemsCategory::Accommodation);
}
void GameNavigator::OpenClothesStore() {
    OpenCategory(ItemsCategory::Clothes);
}
void GameNavigator::OpenTransportStore() {
    OpenCategory(ItemsCategory::Transport);
}
void GameNavigator::OpenEducationStore() {
    OpenCategory(ItemsCategory::Education);
}
void GameNavigator::OpenHealthStore() {
    OpenCategory(ItemsCategory::Health);
}
void GameNavigator::OpenHappinessStore() {
    OpenCategory(ItemsCategory::Happiness);
}
void GameNavigator::OpenJobStore() {
    OpenCategory(ItemsCategory::Job);
}
void GameNavigator::OpenMaritalStore() {
    OpenCategory(ItemsCategory::Marital);
}

void GameNavigator::OpenCoinsStore() {
    // Asked at each call and not kept, so a change in availability takes effect at the next
    // opening.
    OpenStore(m_StoreInfo->IsMainCoinsSectionAvailable() ? StoreSection::Coins : StoreSection::IncomeX2);
}
void GameNavigator::OpenStarsStore() {
    OpenStore(StoreSection::Stars);
}
void GameNavigator::OpenLifeTimeStore() {
    OpenStore(StoreSection::AgeStore);
}
void GameNavigator::OpenTicketsStore() {
    OpenStore(StoreSection::Tickets);
}
void GameNavigator::OpenBestOffersStore() {
    OpenStore(StoreSection::BestOffers);
}
void GameNavigator::OpenInvestmentsStore() {
    OpenStore(StoreSection::Investments);
}

void GameNavigator::OpenInfoScene() {
    m_LayersManager->OpenLocation(GameLayer::Balance);
}
void GameNavigator::OpenAgeScene() {
    m_LayersManager->OpenLocation(GameLayer::Age);
}
void GameNavigator::OpenSlotsScene() {
    m_LayersManager->OpenLocation(GameLayer::Slots);
}
// Plain "Cards" means the stars variant, whereas plain "GuessCard" further down means the coins
// one; the other currency is spelled out in each pair.
void GameNavigator::OpenCardsScene() {
    m_LayersManager->OpenLocation(GameLayer::StarsTwoCards);
}
void GameNavigator::OpenTicketsCardsScene() {
    m_LayersManager->OpenLocation(GameLayer::TicketsTwoCards);
}
void GameNavigator::OpenGuessCardScene() {
    m_LayersManager->OpenLocation(GameLayer::CoinsGuessCard);
}
void GameNavigator::OpenGuessCardStarsScene() {
    m_LayersManager->OpenLocation(GameLayer::StarsGuessCard);
}
void GameNavigator::OpenMiniGamesScene() {
    m_LayersManager->OpenLocation(GameLayer::MiniGames);
}
void GameNavigator::OpenGoalsScene() {
    m_LayersManager->OpenLocation(GameLayer::Goals);
}
void GameNavigator::OpenBusinessScene() {
    m_LayersManager->OpenLocation(GameLayer::Business);
}
void GameNavigator::OpenOffersScene() {
    m_LayersManager->OpenLocation(GameLayer::Offers);
}
void GameNavigator::OpenPetsScene() {
    m_LayersManager->OpenLocation(GameLayer::Pets);
}
void GameNavigator::OpenBankScene() {
    m_LayersManager->OpenLocation(GameLayer::Bank);
}
void GameNavigator::OpenCarsCollection() {
    m_LayersManager->OpenLocation(GameLayer::CarsCollection);
}
void GameNavigator::OpenHouseCollection() {
    m_LayersManager->OpenLocation(GameLayer::HouseCollection);
}
void GameNavigator::OpenVizorado() {
    m_LayersManager->OpenLocation(GameLayer::Vizorado);
}

// The main view is not a layer, so it is reached by a separate call and leaves no layer current.
void GameNavigator::OpenMainLayer() {
    m_LayersManager->OpenMainLocation();
}

}  // namespace GameView
