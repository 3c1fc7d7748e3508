/*
 * Runs the navigator inside a test scene and checks which layer and location each operation ends
 * up showing. A recording layer navigator answers for all layers and stores what it was asked to
 * open; the tests compare those records with expected values. NavigatorWorld does the usual
 * set-up: templates and bindings first, then the scene, the navigator's installer, the build and
 * one tick. The last test does its own set-up, since it needs the time before the build and a
 * store without a template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/navigation/GameNavigatorInstaller.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/StoreGameLocation.h"
#include "shell/navigation/StoreSectionsInfo.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameView {
namespace {

using engine::GameObject;

// What a layer's navigator was asked to show.
struct Shown {
    GameLayer Layer;
    // "" for a plain location.
    std::string Kind;
    // Section and Item are filled for an inventory location alone.
    std::string Section;
    std::string Item;
    // The numeric value of the store section. The default is -1 because 0 is a real section, the
    // one OpenBestOffersStore opens.
    int StoreSection = -1;
};

// Answers for every layer, so whichever one opens leaves a record here, in the order of the
// openings.
class RecordingNavigator final : public IGameLayerNavigator {
public:
    std::vector<GameLayer> GetLayers() const override {
        std::vector<GameLayer> layers;
        // Walks the enum by number, which relies on its values running from 0 to GameLayersCount -
        // 1 without gaps.
        for (std::size_t i = 0; i < GameLayersCount; ++i) {
            layers.push_back(static_cast<GameLayer>(i));
        }
        return layers;
    }
    void OpenLocation(engine::RectTransform& transform, GameLayerState,
                      const GameLocation& location) override {
        Shown shown{location.Layer(), "", "", "", -1};
        // The location arrives as a reference to its base, so the casts find out its kind. A plain
        // location matches neither and keeps the empty Kind and the -1.
        if (const auto* inventory = dynamic_cast<const InventoryGameLocation*>(&location)) {
            shown.Kind = "inventory";
            shown.Section = inventory->Section();
            shown.Item = inventory->Item();
        } else if (const auto* store = dynamic_cast<const StoreGameLocation*>(&location)) {
            shown.Kind = "store";
            shown.StoreSection = static_cast<int>(store->Section());
        }
        Calls.push_back(shown);
        // Calls and Objects grow together, so one index in both describes the same opening. The
        // pointers own nothing and the tests only compare them.
        Objects.push_back(&transform.GetGameObject());
    }
    std::vector<Shown> Calls;
    std::vector<GameObject*> Objects;
};

// Gives a fixed answer, so a test decides whether stars can be bought.
class FixedMetaGuard final : public IMetaGuard {
public:
    explicit FixedMetaGuard(bool available) : m_Available(available) {}
    bool IsStarsPurchasingAvailable() const override { return m_Available; }

private:
    bool m_Available;
};

// A minimal layer template: anchors from 0 to 1 on both axes stretch it over its parent, and an
// image is its only added component.
void EmptyLayer(GameObject& root) {
    root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    root.AddComponent<engine::widgets::Image>();
}

// The game scene where every layer has a template and one navigator records every location.
class NavigatorWorld {
public:
    // A null guard leaves IMetaGuard unbound, which is a different case from a guard that answers
    // false; the coins store test covers both.
    explicit NavigatorWorld(std::shared_ptr<IMetaGuard> metaGuard = nullptr) {
        // Without a template a layer does not open and nothing is recorded, so each layer's path
        // gets one.
        for (std::size_t i = 0; i < GameLayersCount; ++i) {
            World.Engine->GetTemplates().Register(GameLayerFactory::PathOf(static_cast<GameLayer>(i)),
                                                  &EmptyLayer);
        }
        // The welfare factory has a path constant of its own, so it is registered apart from the
        // loop.
        World.Engine->GetTemplates().Register(WelfareLayerFactory::Path, &EmptyLayer);
        // Member initializers run before the constructor's body, so Navigator already points at
        // the recorder here.
        World.Container.Bind<IGameLayerNavigator>().FromInstance(Navigator);
        if (metaGuard) {
            World.Container.Bind<IMetaGuard>().FromInstance(metaGuard);
        }
        World.InstallScene();
        World.Container.Install<GameNavigatorInstaller>();
        World.Build();
        World.Tick();
        Navigator_ = World.Container.Resolve<GameNavigator>();
    }

    Testing::SceneWorld World;
    std::shared_ptr<RecordingNavigator> Navigator = std::make_shared<RecordingNavigator>();
    // The navigator under test. Navigator, without the underscore, is the recorder.
    std::shared_ptr<GameNavigator> Navigator_;
};

// Name is used for the failure trace, so a failing row can be told from the others in the loop.
struct OperationCase {
    const char* Name;
    void (GameNavigator::*Operation)();
    Shown Expected;
};

// Trailing fields left out of a row keep their defaults: {L::Job} expects an empty Kind and a
// StoreSection of -1, that is a plain location. Store rows spell out the two empty strings to
// reach the number, so the row with 4 expects the Coins section. These numbers also pin the enum:
// reordering StoreSection fails the rows.
const std::vector<OperationCase>& Operations() {
    using L = GameLayer;
    static const std::vector<OperationCase> cases{
        {"OpenFoodStore", &GameNavigator::OpenFoodStore, {L::Inventory, "inventory", "Food"}},
        {"OpenAccommodationStore",
         &GameNavigator::OpenAccommodationStore,
         {L::Inventory, "inventory", "Accommodation"}},
        {"OpenClothesStore", &GameNavigator::OpenClothesStore, {L::Inventory, "inventory", "Clothes"}},
        {"OpenTransportStore", &GameNavigator::OpenTransportStore, {L::Inventory, "inventory", "Transport"}},
        {"OpenEducationStore", &GameNavigator::OpenEducationStore, {L::Inventory, "inventory", "Education"}},
        {"OpenHealthStore", &GameNavigator::OpenHealthStore, {L::Health, "inventory", "Health"}},
        {"OpenHappinessStore", &GameNavigator::OpenHappinessStore, {L::Happiness, "inventory", "Happiness"}},
        {"OpenJobStore", &GameNavigator::OpenJobStore, {L::Job}},
        {"OpenMaritalStore", &GameNavigator::OpenMaritalStore, {L::Marital}},
        {"OpenCoinsStore", &GameNavigator::OpenCoinsStore, {L::Store, "store", "", "", 4}},
        {"OpenStarsStore", &GameNavigator::OpenStarsStore, {L::Store, "store", "", "", 3}},
        {"OpenLifeTimeStore", &GameNavigator::OpenLifeTimeStore, {L::Store, "store", "", "", 7}},
        {"OpenTicketsStore", &GameNavigator::OpenTicketsStore, {L::Store, "store", "", "", 5}},
        {"OpenBestOffersStore", &GameNavigator::OpenBestOffersStore, {L::Store, "store", "", "", 0}},
        {"OpenInvestmentsStore", &GameNavigator::OpenInvestmentsStore, {L::Store, "store", "", "", 6}},
        {"OpenInfoScene", &GameNavigator::OpenInfoScene, {L::Balance}},
        {"OpenAgeScene", &GameNavigator::OpenAgeScene, {L::Age}},
        {"OpenSlotsScene", &GameNavigator::OpenSlotsScene, {L::Slots}},
        {"OpenCardsScene", &GameNavigator::OpenCardsScene, {L::StarsTwoCards}},
        {"OpenTicketsCardsScene", &GameNavigator::OpenTicketsCardsScene, {L::TicketsTwoCards}},
        {"OpenGuessCardScene", &GameNavigator::OpenGuessCardScene, {L::CoinsGuessCard}},
        {"OpenGuessCardStarsScene", &GameNavigator::OpenGuessCardStarsScene, {L::StarsGuessCard}},
        {"OpenMiniGamesScene", &GameNavigator::OpenMiniGamesScene, {L::MiniGames}},
        {"OpenGoalsScene", &GameNavigator::OpenGoalsScene, {L::Goals}},
        {"OpenBusinessScene", &GameNavigator::OpenBusinessScene, {L::Business}},
        {"OpenOffersScene", &GameNavigator::OpenOffersScene, {L::Offers}},
        {"OpenPetsScene", &GameNavigator::OpenPetsScene, {L::Pets}},
        {"OpenBankScene", &GameNavigator::OpenBankScene, {L::Bank}},
        {"OpenCarsCollection", &GameNavigator::OpenCarsCollection, {L::CarsCollection}},
        {"OpenHouseCollection", &GameNavigator::OpenHouseCollection, {L::HouseCollection}},
        {"OpenVizorado", &GameNavigator::OpenVizorado, {L::Vizorado}},
    };
    return cases;
}

// All operations run in one world, so each row after the first also checks the move from the layer
// opened before it.
TEST(GameNavigatorTest, EveryOperationOpensItsLayerAtItsLocation) {
    NavigatorWorld world;
    auto& navigator = *world.Navigator_;
    for (const OperationCase& c : Operations()) {
        SCOPED_TRACE(c.Name);
        const std::size_t before = world.Navigator->Calls.size();
        (navigator.*c.Operation)();
        // Exactly one new record: an operation that opened nothing would otherwise be compared
        // with the record of the row before. A failed ASSERT ends the whole test, not just this
        // row.
        ASSERT_EQ(world.Navigator->Calls.size(), before + 1);
        const Shown& shown = world.Navigator->Calls.back();
        EXPECT_EQ(shown.Layer, c.Expected.Layer);
        EXPECT_EQ(shown.Kind, c.Expected.Kind);
        EXPECT_EQ(shown.Section, c.Expected.Section);
        // No navigator operation asks for an item, so the table has no rows that fill it.
        EXPECT_EQ(shown.Item, "");
        EXPECT_EQ(shown.StoreSection, c.Expected.StoreSection);
        // The record shows what was passed on; this shows that the manager also made the layer
        // current.
        EXPECT_EQ(navigator.Layers().GetCurrentLayer(), c.Expected.Layer);
    }

    // Back to the main view: no layer is current, the main view shows again.
    navigator.OpenMainLayer();
    EXPECT_EQ(navigator.Layers().GetCurrentLayer(), std::nullopt);
    EXPECT_TRUE(world.World.Find("Canvas/MainView")->IsActiveSelf());
}

TEST(GameNavigatorTest, HealthAndHappinessAreTwoObjectsOfOneTemplate) {
    NavigatorWorld world;
    world.Navigator_->OpenHealthStore();
    world.World.TickSeconds(0.3f);
    world.Navigator_->OpenHappinessStore();
    world.World.TickSeconds(0.3f);
    ASSERT_EQ(world.Navigator->Objects.size(), 2u);
    // Compares addresses: one object reused for both layers would make them equal.
    EXPECT_NE(world.Navigator->Objects[0], world.Navigator->Objects[1]);
    EXPECT_EQ(world.Navigator->Calls[0].Section, "Health");
    EXPECT_EQ(world.Navigator->Calls[1].Section, "Happiness");
}

TEST(GameNavigatorTest, CoinsStoreOpensOnIncomeOnceStarsAreSold) {
    struct Case {
        std::shared_ptr<IMetaGuard> Guard;
        StoreSection Expected;
    };
    // No guard and a refusing guard both open Coins; a guard that allows buying stars moves the
    // request to IncomeX2.
    const std::vector<Case> cases{{nullptr, StoreSection::Coins},
                                  {std::make_shared<FixedMetaGuard>(false), StoreSection::Coins},
                                  {std::make_shared<FixedMetaGuard>(true), StoreSection::IncomeX2}};
    for (const Case& c : cases) {
        // The guard is bound while the world is being constructed, so each case needs a new world.
        // That also starts Calls empty, hence the expected size of 1.
        NavigatorWorld world(c.Guard);
        world.Navigator_->OpenCoinsStore();
        ASSERT_EQ(world.Navigator->Calls.size(), 1u);
        EXPECT_EQ(world.Navigator->Calls[0].StoreSection, static_cast<int>(c.Expected));
        StoreSectionsInfo info(c.Guard);
        EXPECT_EQ(info.IsStarsSectionAvailable(), c.Expected == StoreSection::IncomeX2);
        // The two sections exclude each other: with the guard at true, stars are available and the
        // main coins section is not; otherwise it is the reverse.
        EXPECT_NE(info.IsStarsSectionAvailable(), info.IsMainCoinsSectionAvailable());
    }
}

TEST(GameNavigatorTest, ALayerWithoutTemplateOrWithoutSceneOpensNothing) {
    Testing::SceneWorld world;
    auto navigator = std::make_shared<RecordingNavigator>();
    world.Container.Bind<IGameLayerNavigator>().FromInstance(navigator);
    world.InstallScene();
    world.Container.Install<GameNavigatorInstaller>();
    // Resolved before the build on purpose: the same navigator is then used without a scene and
    // with one, so it must cope with the scene appearing later.
    auto gameNavigator = world.Container.Resolve<GameNavigator>();
    // No scene yet.
    gameNavigator->OpenFoodStore();
    gameNavigator->OpenMainLayer();
    EXPECT_TRUE(navigator->Calls.empty());

    world.Build();
    world.Tick();
    // The store has no template here.
    gameNavigator->OpenCoinsStore();
    EXPECT_TRUE(navigator->Calls.empty());
    // The refused opening must not leave the store marked as current either.
    EXPECT_EQ(gameNavigator->Layers().GetCurrentLayer(), std::nullopt);
}

}  // namespace
}  // namespace GameView
