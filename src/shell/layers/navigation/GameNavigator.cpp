/*
 * Maps item categories to layers and opens them through the layers manager. The sections are
 * collected from CategoryTable at compile time, and an InventorySection serves as an index into
 * them, so names, layers and reverse lookups all follow the table's order. OpenCategory turns a
 * category into a section by its group's name, and the named item stores go through it. The other
 * Open methods pass the manager a store section, a fixed layer or the main location.
 */
#include "shell/layers/navigation/GameNavigator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace GameView {

namespace {

using ItemsDefinition::CategoryInfo;
using ItemsDefinition::CategoryLayer;
using ItemsDefinition::CategoryTable;
using ItemsDefinition::ItemsCategory;

// A category that belongs to a group, or that has no layer, heads no list and gets no section.
constexpr bool IsSection(const CategoryInfo& info) {
    return info.Group.empty() && info.Layer != CategoryLayer::None;
}

// The categories that head a list on a layer, in the table's order: one a section.
constexpr std::size_t SectionsCount() {
    // The array below needs its size as a constant, so the table is walked twice. Both walks use
    // IsSection, which makes the filled entries match the size exactly.
    std::size_t count = 0;
    for (const CategoryInfo& info : CategoryTable) {
        count += IsSection(info) ? 1 : 0;
    }
    return count;
}

// An entry's position is the numeric value of its InventorySection. Adding, removing or reordering
// section rows in CategoryTable therefore needs the same change in the enum, or a section will get
// another one's name and layer.
constexpr std::array<const CategoryInfo*, SectionsCount()> Sections = [] {
    std::array<const CategoryInfo*, SectionsCount()> sections{};
    std::size_t at = 0;
    for (const CategoryInfo& info : CategoryTable) {
        if (IsSection(info)) {
            sections[at++] = &info;
        }
    }
    return sections;
}();

// A layer of a category's own bears its name.
GameLayer LayerOf(const CategoryInfo& info) {
    // A category on the shared inventory skips the name search. For the others, a name that
    // matches no layer also ends at Inventory.
    if (info.Layer != CategoryLayer::Inventory) {
        for (std::size_t i = 0; i < GameLayersCount; ++i) {
            // Relies on the layers being numbered from 0 to GameLayersCount - 1 without gaps.
            const auto layer = static_cast<GameLayer>(i);
            if (GameLayerName(layer) == info.Name) {
                return layer;
            }
        }
    }
    return GameLayer::Inventory;
}

}  // namespace

std::string_view InventorySectionName(InventorySection section) {
    // A negative value turns into a very large unsigned one, so the single upper check rejects it
    // too: -1 gives an empty name.
    const auto index = static_cast<std::size_t>(section);
    return index < Sections.size() ? Sections[index]->Name : std::string_view();
}

std::optional<InventorySection> InventorySectionFromName(std::string_view name) {
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        // The match is exact, including case.
        if (Sections[i]->Name == name) {
            return static_cast<InventorySection>(i);
        }
    }
    return std::nullopt;
}

GameLayer ToGameLayer(InventorySection section) {
    const auto index = static_cast<std::size_t>(section);
    return index < Sections.size() ? LayerOf(*Sections[index]) : GameLayer::Inventory;
}

std::vector<GameLayer> GetSectionLayers() {
    std::vector<GameLayer> layers;
    for (const CategoryInfo* info : Sections) {
        const GameLayer layer = LayerOf(*info);
        // Sections can share a layer. Searching what is already collected drops the repeats and
        // keeps the order of first appearance, which sorting would lose.
        if (std::find(layers.begin(), layers.end(), layer) == layers.end()) {
            layers.push_back(layer);
        }
    }
    return layers;
}

std::optional<InventorySection> FirstSectionOn(GameLayer layer) {
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        // When several sections share the layer, the earliest in the table wins.
        if (LayerOf(*Sections[i]) == layer) {
            return static_cast<InventorySection>(i);
        }
    }
    return std::nullopt;
}

InventoryGameLocation MakeInventoryLocation(InventorySection section, std::string item) {
    // A section outside the list yields the Inventory layer with an empty section name. The name
    // is copied because the location owns its strings.
    return InventoryGameLocation(ToGameLayer(section), std::string(InventorySectionName(section)),
                                 std::move(item));
}

StoreSectionsInfo::StoreSectionsInfo(di::Optional<IMetaGuard> metaGuard)
    : m_MetaGuard(std::move(metaGuard)) {}

bool StoreSectionsInfo::IsStarsSectionAvailable() const {
    // Without a guard the answer is false, which in turn makes the main coins section available.
    return m_MetaGuard && m_MetaGuard->IsStarsPurchasingAvailable();
}

GameNavigator::GameNavigator(std::shared_ptr<LayersManager> layersManager,
                             std::shared_ptr<StoreSectionsInfo> storeInfo)
    : m_LayersManager(std::move(layersManager)), m_StoreInfo(std::move(storeInfo)) {
    // The Open methods use both pointers without checking them again.
    DebugUtils::Assert::IsNotNull(m_LayersManager);
    DebugUtils::Assert::IsNotNull(m_StoreInfo);
}

void GameNavigator::OpenInventory(InventorySection section) {
    m_LayersManager->OpenLocation(MakeInventoryLocation(section));
}

void GameNavigator::OpenStore(StoreSection section) {
    m_LayersManager->OpenLocation(StoreGameLocation(section));
}

void GameNavigator::OpenCategory(std::string_view category) {
    // The lookup goes by group, so a category inside a group opens the section of that group.
    const std::optional<InventorySection> section =
        InventorySectionFromName(ItemsCategory::GroupOf(category));
    if (!section) {
        return;
    }
    // A layer of tabs chooses its tab itself.
    const CategoryLayer layer = Sections[static_cast<std::size_t>(*section)]->Layer;
    // Only the layer is passed here, with no section name. Other layers get an
    // InventoryGameLocation that names the section to open on.
    if (layer == CategoryLayer::Tabs || layer == CategoryLayer::Levels) {
        m_LayersManager->OpenLocation(ToGameLayer(*section));
    } else {
        OpenInventory(*section);
    }
}

// This and the following item stores use OpenCategory rather than OpenInventory, so the category
// table decides whether a section name is passed.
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
    // Coins is opened while stars cannot be bought. Once they can, the main coins section is not
    // offered and IncomeX2 is opened in its place.
    OpenStore(m_StoreInfo->IsMainCoinsSectionAvailable() ? StoreSection::Coins : StoreSection::IncomeX2);
}
// The section is fixed: unlike OpenCoinsStore, this does not consult m_StoreInfo.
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

// The info screen is the Balance layer.
void GameNavigator::OpenInfoScene() {
    m_LayersManager->OpenLocation(GameLayer::Balance);
}
void GameNavigator::OpenAgeScene() {
    m_LayersManager->OpenLocation(GameLayer::Age);
}
void GameNavigator::OpenSlotsScene() {
    m_LayersManager->OpenLocation(GameLayer::Slots);
}
// Opens the stars variant of the two-card layer; OpenTicketsCardsScene opens the tickets one.
void GameNavigator::OpenCardsScene() {
    m_LayersManager->OpenLocation(GameLayer::StarsTwoCards);
}
void GameNavigator::OpenTicketsCardsScene() {
    m_LayersManager->OpenLocation(GameLayer::TicketsTwoCards);
}
// Opens the coins variant; OpenGuessCardStarsScene opens the stars one.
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

void GameNavigator::OpenMainLayer() {
    m_LayersManager->OpenMainLocation();
}

void GameNavigatorInstaller::InstallBindings(di::Container& container) {
    // The navigator takes this same single StoreSectionsInfo. It also needs a LayersManager, which
    // is not bound here.
    container.Bind<StoreSectionsInfo>().AsSingle();
    container.Bind<GameNavigator>().AsSingle();
}

}  // namespace GameView
