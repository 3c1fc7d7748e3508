/*
 * Drives the house collection screen through its real layer, cards and bindings, and checks card
 * panels, prices and the wait between houses. HouseScreenWorld puts a small balance table, a
 * clock, a purse and an update dispatcher into the container, and the tests change these and then
 * run frames. A test sets coins and house states first, calls Open, and reads the cards through
 * paths under "List/Content". State in the models can change before the cards show it, so Refresh
 * comes between the two. The last test draws the same world offscreen and measures whether texts
 * fit.
 */
#include "collections/houses/view/HouseScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "collections/CollectionInstaller.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/houses/SimpleCollectionActivator.h"
#include "collections/houses/view/HouseTemplates.h"
#include "core/catalogue/BalanceLoader.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/testing/MemoryTextSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/game/GameState.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/testing/Texts.h"

namespace GameCollection {
namespace {

using ProjectUtils::BigNumber;

// Each row serves a case: House1 has a two-hour wait, House2 a zero wait, and the slash in the
// third name makes it unfit for an icon. The prices matter as well, since the coin tests sit
// exactly at and one below House1's 1000.
constexpr const char* HousesTable =
    "Name,Cost,Cooldown\n"
    "House1,1000,02:00:00\n"
    "House2,5000,00:00:00\n"
    "Bad/Name,9000,01:00:00\n";

// The house layer as the game composes it, over a table the test gives and a server clock it holds.
class HouseScreenWorld : public GameView::Testing::DialogWorld, public GameView::Testing::Texts {
public:
    // The members declared further down, such as Time, Coins and Updates, have default
    // initialisers, so they already exist when this body binds them. Everything is bound before
    // Open, which is the first step to create the layer.
    HouseScreenWorld() {
        // The console switch is static and so outlives this object; the destructor turns it on
        // again for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        LoadGameTexts();
        UseGameFormatters();
        Stretch(*Screen);
        auto resources = std::make_shared<engine::Resources>(LIFESIM_DATA_DIR);
        // The override goes onto the same Resources object that the balance loader and the icon
        // atlas receive, so the collection is built from the test's rows instead of the table in
        // the data directory.
        resources->AddOverride(std::make_shared<engine::testing::MemoryTextSource>(
            std::map<std::string, std::string, std::less<>>{{"Balance/HouseCollection", HousesTable}}));
        Container.Bind<engine::Resources>().FromInstance(resources);
        Container.Bind<ProjectUtils::BalanceLoader>().FromInstance(
            std::make_shared<ProjectUtils::BalanceLoader>(resources));
        Container.Bind<MetaIntegration::StarsItemsInfo>().FromInstance(
            std::make_shared<MetaIntegration::StarsItemsInfo>(std::make_shared<ProjectUtils::GameState>(),
                                                              2));
        // Uses the installer's own factory method, so the houses are made from the table the way
        // the installer makes them.
        Container.Bind<SimpleCollection>()
            .FromMethod(&CollectionInstaller::CreateSimpleCollection)
            .AsSingle();
        Container.Bind<SimpleCollectionDispatcher>().AsSingle();
        Container.Bind<SimpleCollectionActivator>().AsSingle();
        Container.Bind<HouseCollectionActivator>().AsSingle();
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Time);
        Container.Bind<HouseCollectionTimer>().AsSingle();
        Container.Bind<HouseCooldown>()
            .FromMethod([](di::Container& context) {
                return std::make_shared<HouseCooldown>(context.Resolve<HouseCollectionTimer>());
            })
            .AsSingle();
        Container.Bind<HouseBuyer>().AsSingle();
        Container.Bind<GameCore::Balance>().FromInstance(Coins);
        Container.Bind<HouseIconSpriteAtlas>()
            .FromMethod([resources] { return HouseIconSpriteAtlas::Create("HouseCollection", resources); })
            .AsSingle();
        // Both the concrete type and the interface lead to one dispatcher. With two separate
        // instances, a Post from Refresh would miss whoever subscribed through the interface.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Updates);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Updates);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        HouseTemplates::Register(Engine->GetTemplates());
    }
    ~HouseScreenWorld() { engine::Log::SetConsoleEnabled(true); }

    // Creates the layer by its template path and runs two frames before returning, because the
    // tests read the cards straight after this call. Coins and house states that the first display
    // should show must be set earlier.
    engine::GameObject* Open() {
        Layer = Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
            GameView::GameLayerFactory::PathOf(GameView::GameLayer::HouseCollection), Screen);
        Stretch(*Layer);
        Tick(2);
        return Layer;
    }
    // Looks the card up on each call. A pointer kept from before the layer was hidden and shown
    // again must not be reused, since the list makes new cards then.
    engine::GameObject* Card(int index) const { return Layer->Find("List/Content")->GetChild(index); }
    // Indexes follow the table's rows from 0, and at() throws for an index past the last house.
    HousePtr House(std::size_t index) { return Container.Resolve<SimpleCollection>()->GetHouses().at(index); }
    HouseCooldown& Cooldown() { return *Container.Resolve<HouseCooldown>(); }
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }
    // Posts an update and then runs one frame, so that whatever reacts to the post has a frame to
    // act in before the test looks.
    void Refresh() {
        Updates->Post();
        Tick();
    }

    // The container holds these same objects, so a change made through the world, such as
    // advancing the clock or setting coins, reaches the screen without binding anything again.
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Null until Open has run, so Card must not be called earlier.
    engine::GameObject* Layer = nullptr;
};

// Follows House1's two hours in two halves: 3600 seconds, a close and reopen, then another 3600,
// which makes the full 7200.
TEST(HouseScreenTest, TheFirstCardStartsTheSharedWaitOnceAndCountsDown) {
    HouseScreenWorld world;
    world.Open();
    // Three rows give three cards; the row with the unfit name loses its icon but keeps its card.
    ASSERT_EQ(world.Layer->Find("List/Content")->GetChildCount(), 3);
    engine::GameObject* first = world.Card(0);
    EXPECT_TRUE(world.Cooldown().IsStarted());
    EXPECT_TRUE(first->Find("Cooldown")->IsActiveSelf());
    EXPECT_FALSE(first->Find("Active")->IsActiveSelf());
    EXPECT_TRUE(world.Card(1)->Find("Idle")->IsActiveSelf());
    EXPECT_EQ(HouseScreenWorld::Text(*first, "Cooldown/Label"), "For sale in 02:00:00");
    EXPECT_EQ(HouseScreenWorld::Text(*first, "Title"), "Cosy cottage");
    EXPECT_EQ(HouseScreenWorld::Text(*first, "Stars"), "+5 \u2605");
    EXPECT_EQ(first->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "HouseCollection/House1");
    EXPECT_FALSE(world.Card(2)->Find("Icon")->IsActiveSelf()) << "a name that is no safe name gets no icon";

    // One of the two hours passes before the layer is hidden and shown. If reopening started the
    // wait afresh, the remaining time below would be two hours instead of one.
    world.Time->Advance(3600);
    world.Layer->SetActive(false);
    world.Layer->SetActive(true);
    world.Tick(2);
    EXPECT_EQ(world.Cooldown().GetRemainTime(),
              std::chrono::duration_cast<platform::TimeSpan>(std::chrono::hours(1)))
        << "opening the screen again does not restart the wait";

    world.Time->Advance(3600);
    // The clock has now reached the end of the wait, but the countdown runs in frames, so some
    // frame time has to pass before the house's state is checked.
    world.TickSeconds(1.5f);
    EXPECT_EQ(world.House(0)->State(), SimpleItemState::Active);
    EXPECT_FALSE(world.Cooldown().IsStarted());
    world.Refresh();
    // The list builds its cards anew each time it shows.
    EXPECT_TRUE(world.Card(0)->Find("Active")->IsActiveSelf());
    EXPECT_TRUE(world.Card(0)->Find("Badge")->IsActiveSelf());
}

// House1 costs 1000 and the purse holds exactly 1000, so the purchase goes through and leaves 0.
// House2's cooldown of 00:00:00 then takes it to Active within the same tap, before the test
// refreshes anything itself.
TEST(HouseScreenTest, AZeroWaitTurnsTheHouseActiveAtTheCountdownsFirstTick) {
    HouseScreenWorld world;
    world.Coins->Set(BigNumber(1000));
    // Set before Open, so the first card comes up with its buy button and House1's two-hour wait
    // is skipped.
    world.House(0)->SetState(SimpleItemState::Active);
    world.Open();
    world.TapAt(*world.Card(0)->Find("Active/Buy"));
    EXPECT_EQ(world.House(0)->State(), SimpleItemState::Completed);
    EXPECT_EQ(world.Coins->Value(), BigNumber(0));
    // The purchase's refresh times the next house, and the first tick of a zero wait ends it.
    EXPECT_EQ(world.House(1)->State(), SimpleItemState::Active);
    EXPECT_FALSE(world.Cooldown().IsStarted());
    // The models have already been checked; this refresh is for the cards, whose panels are
    // compared next.
    world.Refresh();
    EXPECT_TRUE(world.Card(0)->Find("Completed")->IsActiveSelf());
    EXPECT_TRUE(world.Card(1)->Find("Active")->IsActiveSelf());
}

// Tests both sides of the price: 999 coins are one too few for House1, and 1000 are just enough.
TEST(HouseScreenTest, WithoutTheCoinsTheButtonLooksDisabledAndATapBuysNothing) {
    HouseScreenWorld world;
    world.Coins->Set(BigNumber(999));
    world.House(0)->SetState(SimpleItemState::Active);
    world.Open();
    auto* buy = world.Card(0)->Find("Active/Buy")->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    EXPECT_TRUE(buy->IsDisabled());
    // The look of the button and the refusal to sell are checked separately: a tap on the disabled
    // button must leave both the house and the 999 coins as they were.
    world.TapAt(*world.Card(0)->Find("Active/Buy"));
    EXPECT_EQ(world.House(0)->State(), SimpleItemState::Active);
    EXPECT_EQ(world.Coins->Value(), BigNumber(999));
    world.Coins->Set(BigNumber(1000));
    world.Refresh();
    // The pointer taken before the refresh is still used here, because the layer was not hidden in
    // between and the card stays the same object.
    EXPECT_FALSE(buy->IsDisabled());
}

// Without a clock the house still enters the Cooldown state, but two seconds of frames and a
// refresh must not end it.
TEST(HouseScreenTest, WithoutAServerClockTheWaitNeverEndsOnItsOwn) {
    HouseScreenWorld world;
    world.Time->Available = false;
    world.Open();
    world.TickSeconds(2.0f);
    world.Refresh();
    EXPECT_EQ(world.House(0)->State(), SimpleItemState::Cooldown);
    world.Time->Available = true;
    world.Refresh();
    EXPECT_TRUE(world.Cooldown().IsStarted()) << "the card asks again once the clock is synchronised";
    // Regaining the clock starts the wait and does not count the earlier frames towards it. The
    // test never advances the clock, so House1's two hours are still ahead.
    EXPECT_EQ(world.House(0)->State(), SimpleItemState::Cooldown);
}

// Needs no open layer, since FocusIndex works from the list of houses alone. With three houses,
// none owned gives 0, the first owned gives 1, and all owned gives 2, the last index, where one
// past the last house would be 3. An empty list gives 0.
TEST(HouseScreenTest, TheListOpensJustAfterTheLastHouseOwned) {
    HouseScreenWorld world;
    const std::vector<HousePtr> houses = world.Container.Resolve<SimpleCollection>()->GetHouses();
    EXPECT_EQ(HouseCollectionItemsListBehaviour::FocusIndex(houses), 0);
    houses[0]->SetState(SimpleItemState::Completed);
    EXPECT_EQ(HouseCollectionItemsListBehaviour::FocusIndex(houses), 1);
    for (const HousePtr& house : houses) {
        house->SetState(SimpleItemState::Completed);
    }
    EXPECT_EQ(HouseCollectionItemsListBehaviour::FocusIndex(houses), 2);
    EXPECT_EQ(HouseCollectionItemsListBehaviour::FocusIndex({}), 0);
}

}  // namespace
}  // namespace GameCollection

namespace GameCollection {
namespace {

// Supplies m_Renderer and m_Widgets, which the plain tests above do without.
class HouseScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_HOUSES_SCREENSHOT=<file.png> to keep the picture of the house list.
TEST_F(HouseScreenshotTest, OwnedWaitingAndBuyableCardsFitTheirTexts) {
    HouseScreenWorld world;
    // The callback refers to both the fixture and the world, so it must not be called once either
    // is gone. It draws whatever scenes the engine holds at that moment.
    world.Engine->SetRenderer([this, &world] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(world.Engine->GetScenes());
    });
    world.Coins->Set(BigNumber(1000));
    world.House(0)->SetState(SimpleItemState::Completed);
    world.House(1)->SetState(SimpleItemState::Active);
    engine::GameObject* layer = world.Open();
    // Further frames let the finished cards be drawn before the pixels are read back.
    world.Tick(3);
    auto pixels = m_Renderer->ReadPixels();
    // With the variable unset, getenv gives null and no file is written; the fit checks below run
    // either way.
    if (const char* out = std::getenv("LIFESIM_HOUSES_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }
    for (int i = 0; i < 2; ++i) {
        for (const char* part : {"Title", "Stars"}) {
            // Adds the part's name to a failure message, which would otherwise not tell which pass
            // of the loop failed.
            SCOPED_TRACE(part);
            engine::render::testing::ExpectFits(*layer, *world.Card(i)->Find(part), *m_Widgets);
        }
    }
    engine::render::testing::ExpectFits(*layer, *world.Card(1)->Find("Active/Buy"), *m_Widgets);
    // Takes the callback away while everything it refers to is still alive; the world is destroyed
    // right after this line.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace GameCollection
