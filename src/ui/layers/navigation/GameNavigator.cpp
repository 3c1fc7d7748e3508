/*
 * Turns requests for a named screen into locations and passes them to the LayersManager. Item
 * sections travel with their name and layer, store pages with a StoreSection, and the remaining
 * screens as a bare layer. The free functions convert between a section, its name and the layer
 * that shows it. The navigator does not track what is open, and its methods return nothing, so a
 * caller is not told whether a layer really opened.
 */
#include "ui/layers/navigation/GameNavigator.h"

#include <array>
#include <utility>

#include "frame/objects/TemplateSource.h"
#include "ui/layers/navigation/BottomNavigation.h"
#include "values/Assert.h"

namespace GameView {

namespace {

// The position of a name is the numeric value of its InventorySection, and both lookups below
// depend on that. Reordering one side without the other would give sections the wrong names with
// no error.
constexpr std::array<std::string_view, 9> SectionNames{
    "Food", "Accommodation", "Marital", "Clothes", "Transport", "Education", "Job", "Health", "Happiness"};

}  // namespace

// A value outside the table gives an empty view; a negative one becomes a huge index in the cast
// and is caught by the same test. The views refer to string literals, so callers may keep them.
std::string_view InventorySectionName(InventorySection section) {
    const auto index = static_cast<std::size_t>(section);
    return index < SectionNames.size() ? SectionNames[index] : std::string_view();
}

// The match is exact, including case: "Job" is found at index 6 and becomes InventorySection::Job,
// while "job" gives nullopt.
std::optional<InventorySection> InventorySectionFromName(std::string_view name) {
    for (std::size_t i = 0; i < SectionNames.size(); ++i) {
        if (SectionNames[i] == name) {
            return static_cast<InventorySection>(i);
        }
    }
    return std::nullopt;
}

// Four sections have a layer of their own. Food, Accommodation, Clothes, Transport and Education
// share the Inventory layer, so there only the section name in the location tells them apart. A
// value outside the known sections also gives Inventory.
GameLayer ToGameLayer(InventorySection section) {
    switch (section) {
        case InventorySection::Marital:
            return GameLayer::Marital;
        case InventorySection::Job:
            return GameLayer::Job;
        case InventorySection::Health:
            return GameLayer::Health;
        case InventorySection::Happiness:
            return GameLayer::Happiness;
        default:
            return GameLayer::Inventory;
    }
}

// Clothes, for example, becomes the Inventory layer with the section "Clothes", and Health becomes
// the Health layer with "Health".
InventoryGameLocation MakeInventoryLocation(InventorySection section, std::string item) {
    return InventoryGameLocation(ToGameLayer(section), std::string(InventorySectionName(section)),
                                 std::move(item));
}

StoreSectionsInfo::StoreSectionsInfo(di::Optional<IMetaGuard> metaGuard)
    : m_MetaGuard(std::move(metaGuard)) {}

bool StoreSectionsInfo::IsStarsSectionAvailable() const {
    // Without a guard the stars section counts as unavailable. The presence test must come first,
    // because it keeps the call from going through an empty optional.
    return m_MetaGuard && m_MetaGuard->IsStarsPurchasingAvailable();
}

GameNavigator::GameNavigator(std::shared_ptr<LayersManager> layersManager,
                             std::shared_ptr<StoreSectionsInfo> storeInfo)
    : m_LayersManager(std::move(layersManager)), m_StoreInfo(std::move(storeInfo)) {
    // The checks read the members because the parameters have been moved from by now and would be
    // null.
    DebugUtils::Assert::IsNotNull(m_LayersManager);
    DebugUtils::Assert::IsNotNull(m_StoreInfo);
}

void GameNavigator::OpenInventory(InventorySection section) {
    m_LayersManager->OpenLocation(MakeInventoryLocation(section));
}

void GameNavigator::OpenStore(StoreSection section) {
    m_LayersManager->OpenLocation(StoreGameLocation(section));
}

void GameNavigator::OpenFoodStore() {
    OpenInventory(InventorySection::Food);
}
void GameNavigator::OpenAccommodationStore() {
    OpenInventory(InventorySection::Accommodation);
}
void GameNavigator::OpenClothesStore() {
    OpenInventory(InventorySection::Clothes);
}
void GameNavigator::OpenTransportStore() {
    OpenInventory(InventorySection::Transport);
}
void GameNavigator::OpenEducationStore() {
    OpenInventory(InventorySection::Education);
}
// Takes the same route as the food store, but ToGameLayer leads it to the Health layer rather than
// Inventory.
void GameNavigator::OpenHealthStore() {
    OpenInventory(InventorySection::Health);
}
void GameNavigator::OpenHappinessStore() {
    OpenInventory(InventorySection::Happiness);
}
// Job and marital open by layer alone, with no section or item given here.
// InventoryLayerNavigator::SectionOf has a case for each of the two layers to find the section.
void GameNavigator::OpenJobStore() {
    m_LayersManager->OpenLocation(GameLayer::Job);
}
void GameNavigator::OpenMaritalStore() {
    m_LayersManager->OpenLocation(GameLayer::Marital);
}

// The availability is asked on each call, so a change takes effect the next time the store is
// opened. Without the main coins section the player lands on IncomeX2 instead.
void GameNavigator::OpenCoinsStore() {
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

// Returning to the main view has its own call, since the main view is not opened as a layer.
void GameNavigator::OpenMainLayer() {
    m_LayersManager->OpenMainLocation();
}

// GameNavigator also needs a LayersManager, which is not bound here and must come from another
// installer. StoreSectionsInfo takes its guard as optional, so it can do without that binding.
void GameNavigatorInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<BottomNavigationTemplate>(container);
    container.Bind<StoreSectionsInfo>().AsSingle();
    container.Bind<GameNavigator>().AsSingle();
}

}  // namespace GameView
