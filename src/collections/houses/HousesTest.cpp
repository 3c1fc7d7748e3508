/*
 * Checks the houses from balance table to save record: reading rows, building the collection,
 * buying, waiting, speeding up and loading. The fixture gives each test its own collection, coins,
 * timer and buyer, wired to one another, so a change made through one object is read back through
 * another. Waiting is played by advancing a manual clock, and switching off its Available flag
 * stands for a clock that isn't synchronised. No house card runs here, so the tests call
 * StartTimer and OpenForSale in its place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/houses/CooldownStateSaveHandler.h"
#include "collections/houses/HouseBuyer.h"
#include "collections/houses/HouseCollectionRemoteBalanceValidator.h"
#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleCollectionActivator.h"
#include "collections/houses/SimpleCollectionSaveHandler.h"
#include "collections/houses/SimpleItemsReader.h"
#include "core/catalogue/BalanceLoader.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/testing/MemoryTextSource.h"
#include "frame/game/GameState.h"

namespace GameCollection {
namespace {

using namespace std::chrono_literals;
using platform::TimeSpan;
using ProjectUtils::BigNumber;

// Each row has its own cost and wait, so a mixed-up row shows at once. The waits are 2 hours, 6
// hours and one day, the day written before the dot.
constexpr const char* ThreeHouses =
    "Name,Cost,Cooldown\n"
    "House1,1000,02:00:00\n"
    "House2,5000,06:00:00\n"
    "House3,9000,1.00:00:00\n";

std::shared_ptr<const ProjectUtils::CSVTable> Table(const std::string& text) {
    return std::make_shared<ProjectUtils::CSVTable>(text, ',');
}

// Lets a test write 2h or 30min and still compare against the exact type the timer returns, also
// inside a pair.
TimeSpan Span(std::chrono::seconds seconds) {
    return std::chrono::duration_cast<TimeSpan>(seconds);
}

// Notes the names it is asked to grant stars for, so a test can check who was rewarded and how
// often.
class StarsGrant final : public Meta::IItemsStarUserAction {
public:
    void Activate(std::string_view itemName) override { Granted.emplace_back(itemName); }
    std::vector<std::string> Granted;
};

// Listens on the dispatcher and keeps the names of collected items in order, so a repeated
// announcement would show as a second entry.
class Journal final : public ISimpleCollectionHandler {
public:
    void OnCollected(const ISimpleItem& item) override { Items.push_back(item.Name()); }
    std::vector<std::string> Items;
};

// The houses as the game builds them from a table, with their buyer over a clock the test moves.
class HousesTest : public testing::Test {
protected:
    // Several tests feed damaged input on purpose, so the console is muted. SetUp runs after the
    // fixture is constructed, so the first Build of the collection is not covered by it.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // The member initialisers below have all run by the time this body does, so both the
    // dispatcher and the journal exist.
    HousesTest() { Dispatcher->AddHandler(Heard); }

    static std::shared_ptr<SimpleCollection> Build(const std::string& table,
                                                   std::shared_ptr<MetaIntegration::StarsItemsInfo> stars) {
        // The override supplies the house table from memory under its resource name, on top of the
        // resources in the data folder. Each call has its own container, so collections built in
        // one test share only the stars passed in.
        auto resources = std::make_shared<engine::Resources>(LIFESIM_DATA_DIR);
        resources->AddOverride(std::make_shared<engine::testing::MemoryTextSource>(
            std::map<std::string, std::string, std::less<>>{{"Balance/HouseCollection", table}}));
        di::Container context;
        context.Bind<ProjectUtils::BalanceLoader>().FromInstance(
            std::make_shared<ProjectUtils::BalanceLoader>(resources));
        context.Bind<MetaIntegration::StarsItemsInfo>().FromInstance(std::move(stars));
        return CollectionInstaller::CreateSimpleCollection(context);
    }

    // The index counts houses alone, so 0 is House1 although the yacht heads the collection. An
    // index past the end throws from at() and fails the test.
    std::shared_ptr<HouseSimpleItemDecorator> House(std::size_t index) const {
        return Collection->GetHouses().at(index);
    }
    // What the house card does once the wait is over.
    void OpenForSale(std::size_t index) const {
        // Stopping leaves the period in place, so a following purchase is what replaces it.
        Cooldown->Stop();
        House(index)->SetState(SimpleItemState::Active);
    }

    // Members are initialised in the order they are declared, and later ones take earlier ones as
    // arguments: Stars before Collection, Time before Timer before Cooldown, and Buyer last.
    // Moving one above what it uses would hand over an empty pointer.
    std::shared_ptr<MetaIntegration::StarsItemsInfo> Stars =
        std::make_shared<MetaIntegration::StarsItemsInfo>(std::make_shared<ProjectUtils::GameState>(), 2);
    std::shared_ptr<SimpleCollection> Collection = Build(ThreeHouses, Stars);
    std::shared_ptr<Journal> Heard = std::make_shared<Journal>();
    std::shared_ptr<SimpleCollectionDispatcher> Dispatcher = std::make_shared<SimpleCollectionDispatcher>();
    std::shared_ptr<SimpleCollectionActivator> Activator =
        std::make_shared<SimpleCollectionActivator>(Collection, Dispatcher, nullptr);
    std::shared_ptr<StarsGrant> StarsAction = std::make_shared<StarsGrant>();
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<HouseCollectionTimer> Timer = std::make_shared<HouseCollectionTimer>(Time);
    std::shared_ptr<HouseCooldown> Cooldown = std::make_shared<HouseCooldown>(Timer);
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    // The buyer's activator wraps the same Activator the tests call directly, so both routes
    // change one collection and report to one journal.
    HouseBuyer Buyer{Coins, Collection,
                     std::make_shared<HouseCollectionActivator>(
                         std::shared_ptr<Meta::IItemsStarUserAction>(StarsAction), Activator),
                     Cooldown};
};

TEST(SimpleItemsReaderTest, ARowWithoutANameACostOrAWaitIsLeftOutAndTheDownloadRefused) {
    const std::string table =
        "Name,Cost,Cooldown\n"
        "House1,1000,02:00:00\n"
        "House2,5000,two hours\n"
        ",100,01:00:00\n"
        "House4,cheap,01:00:00\n"
        "House5,-5,01:00:00\n"
        "House6,100,\n"
        "House7,2500.5,1.12:00:00\n";
    engine::Log::SetConsoleEnabled(false);
    std::vector<HouseItemData> rows;
    // Five of the seven rows are damaged: a wait in words, no name, a cost in words, a negative
    // cost and an empty wait. Read reports false yet still delivers House1 and House7.
    EXPECT_FALSE(SimpleItemsReader(Table(table), 5).Read(rows));
    engine::Log::SetConsoleEnabled(true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "House1");
    EXPECT_EQ(rows[0].Cooldown, Span(2h));
    // The reader's second argument ends up as the star count of each row it keeps.
    EXPECT_EQ(rows[0].Stars, 5u);
    EXPECT_EQ(rows[1].Cost, BigNumber(2500.5));
    // One day and twelve hours make 36 hours.
    EXPECT_EQ(rows[1].Cooldown, Span(36h));

    // One damaged row is enough to refuse a download, although the reader would keep the sound
    // ones.
    EXPECT_FALSE(HouseCollectionRemoteBalanceValidator("HouseCollection").Validate(Table(table)));
    EXPECT_TRUE(HouseCollectionRemoteBalanceValidator("HouseCollection").Validate(Table(ThreeHouses)));
    EXPECT_FALSE(HouseCollectionRemoteBalanceValidator("HouseCollection").Validate(nullptr));
}

TEST_F(HousesTest, AFreshGameHasTheYachtFirstAndItsFirstHouseWaitingForItsCard) {
    const auto& items = Collection->GetAllItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->Name(), "Yacht");
    EXPECT_EQ(items[0]->Category(), SimpleItemCategory::Yacht);
    EXPECT_EQ(items[0]->State(), SimpleItemState::Idle);
    // Resetting a new collection puts its first house in Cooldown at once, but the shared timer
    // has neither period nor start until StartTimer is called.
    EXPECT_EQ(House(0)->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(House(1)->State(), SimpleItemState::Idle);
    EXPECT_EQ(House(2)->State(), SimpleItemState::Idle);
    EXPECT_FALSE(Cooldown->HasPeriod());
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_EQ(Stars->GetStarsCount("House2"), 5u);
    EXPECT_EQ(Stars->GetStarsCount("Yacht"), 0u);
    // The payments' view leaves out the yacht, so index 1 is House2 here but House1 in
    // GetAllItems.
    const auto forPayments = Collection->GetHouseCollection();
    ASSERT_EQ(forPayments.size(), 3u);
    EXPECT_EQ(forPayments[1].Name, "House2");
    EXPECT_EQ(forPayments[1].Cost, BigNumber(5000));
}

// A damaged row costs its house only: the game still builds the others, the first of them waiting.
TEST_F(HousesTest, ATableWithADamagedRowStillMakesTheCollection) {
    const auto collection = Build("Name,Cost,Cooldown\nHouse1,100,later\nHouse2,200,01:00:00\n", Stars);
    ASSERT_EQ(collection->GetHouses().size(), 1u);
    EXPECT_EQ(collection->GetHouses().front()->Name(), "House2");
    EXPECT_EQ(collection->GetHouses().front()->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(Build("", Stars)->GetAllItems().size(), 1u) << "no table: the yacht alone";
}

TEST_F(HousesTest, BuyingTheFirstOfThreeReadiesTheSecondAndTheLastReadiesNone) {
    Cooldown->StartTimer(House(0)->Cooldown());
    // 7200 seconds are exactly House1's two hours, which checks the boundary: zero remaining
    // counts as no remaining time.
    Time->Advance(2 * 3600);
    EXPECT_FALSE(Cooldown->HasRemainTime());
    OpenForSale(0);
    Coins->Set(BigNumber(1500));
    // House1 costs 1000 of the 1500 coins, leaving 500.
    ASSERT_TRUE(Buyer.Buy(House(0), false));
    EXPECT_EQ(Coins->Value(), BigNumber(500));
    EXPECT_EQ(House(0)->State(), SimpleItemState::Completed);
    EXPECT_TRUE(Collection->IsAnyCollected(SimpleItemCategory::House));
    EXPECT_EQ(House(1)->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(House(2)->State(), SimpleItemState::Idle);
    // The period has gone from House1's 2 hours to the 6 hours of House2, the first house still
    // Idle.
    EXPECT_EQ(Cooldown->GePeriod(), Span(6h));
    EXPECT_FALSE(Cooldown->IsStarted()) << "the card starts it";
    EXPECT_EQ(StarsAction->Granted, std::vector<std::string>{"House1"});
    EXPECT_EQ(Heard->Items, std::vector<std::string>{"House1"});

    // Bought out of turn by the development tools, the last house readies nothing.
    OpenForSale(2);
    ASSERT_TRUE(Buyer.Buy(House(2), true));
    EXPECT_EQ(Coins->Value(), BigNumber(500)) << "the development tools pay nothing";
    EXPECT_EQ(House(1)->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(Cooldown->GePeriod(), Span(6h));
}

// A purchase must neither hand out a house that is not for sale nor one the coins do not cover.
TEST_F(HousesTest, TooFewCoinsOrAHouseNotForSaleBuyNothing) {
    // One coin short of House1's cost, so the state allows the purchase and only the coins refuse
    // it.
    Coins->Set(BigNumber(999));
    OpenForSale(0);
    EXPECT_FALSE(Buyer.CanBuy(*House(0)));
    EXPECT_FALSE(Buyer.Buy(House(0), false));
    EXPECT_EQ(Coins->Value(), BigNumber(999));
    EXPECT_EQ(House(0)->State(), SimpleItemState::Active);
    EXPECT_TRUE(Heard->Items.empty());
    EXPECT_TRUE(StarsAction->Granted.empty());

    // Now the coins cover any house in the table, so the state alone must refuse. The loop tries
    // each state but Active, with and without the develop flag.
    Coins->Set(BigNumber(100000));
    for (const SimpleItemState state :
         {SimpleItemState::Idle, SimpleItemState::Cooldown, SimpleItemState::Completed}) {
        House(1)->SetState(state);
        EXPECT_FALSE(Buyer.Buy(House(1), false)) << SimpleItemStateName(state);
        EXPECT_FALSE(Buyer.Buy(House(1), true)) << SimpleItemStateName(state);
    }
    EXPECT_EQ(Coins->Value(), BigNumber(100000));
    EXPECT_FALSE(Buyer.Buy(nullptr, true));
}

TEST_F(HousesTest, ASpeedUpShortensTheWaitAndOneCoveringTheRestCompletesIt) {
    int completed = 0;
    const auto listener = Cooldown->CompletedEvent().Subscribe([&completed] { ++completed; });
    HouseSpeedUp speedUp(Cooldown);
    EXPECT_EQ(speedUp.Location(), Ads::RewardedVideoLocation::HouseCollectionSpeedUp);
    Cooldown->StartTimer(Span(2h));
    speedUp.SpeedUp("House1", Span(30min));
    // Restarting with what is left also replaces the period, so both numbers drop to 90 minutes
    // and the original two hours are forgotten.
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("any"), std::make_pair(Span(90min), Span(90min)));
    EXPECT_EQ(completed, 0);

    // Taking 90 minutes from 90 leaves zero, which counts as covering the rest.
    speedUp.SpeedUp("House1", Span(90min));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Cooldown->GetRemainTime(), Span(90min)) << "the timer is left as it was";
}

TEST_F(HousesTest, WithoutServerTimeNoTimerStartsOrShortens) {
    // An unsynchronised start must not leave even a period behind, or the later StartTimer would
    // keep that one instead of its own.
    Time->Available = false;
    Cooldown->StartTimer(Span(2h));
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_FALSE(Cooldown->HasPeriod());
    Time->Available = true;
    Cooldown->StartTimer(Span(2h));
    Cooldown->StartTimer(Span(5h));
    EXPECT_EQ(Cooldown->GetRemainTime(), Span(2h)) << "a running wait is kept";
    // The clock is switched off only for the speed-up and back on to read the result: still 2
    // hours, not 90 minutes.
    Time->Available = false;
    Cooldown->SpeedUp(Span(30min));
    Time->Available = true;
    EXPECT_EQ(Cooldown->GetRemainTime(), Span(2h));
}

TEST_F(HousesTest, ARewardCompletesTheYachtOnce) {
    EXPECT_FALSE(Activator->IsCollected("Yacht"));
    // The second call finds the yacht already collected and the third names no item, so the
    // journal must hold a single entry.
    Activator->Collect("Yacht");
    Activator->Collect("Yacht");
    Activator->Collect("Nothing");
    EXPECT_TRUE(Activator->IsCollected("Yacht"));
    EXPECT_TRUE(Collection->IsAnyCollected(SimpleItemCategory::Yacht));
    EXPECT_FALSE(Collection->IsAnyCollected(SimpleItemCategory::House));
    EXPECT_EQ(Heard->Items, std::vector<std::string>{"Yacht"});
}

TEST_F(HousesTest, TheStatesAreSavedByNameAndTheOldWordLoadsAsCompleted) {
    SimpleCollectionSaveHandler handler(Collection);
    Activator->Collect("Yacht");
    OpenForSale(0);
    const SaveSystem::Json saved = Testing::SaveOf(handler);
    // House2 and House3 are Idle and don't appear: only items in another state are written.
    EXPECT_EQ(saved["SimpleCollection"],
              SaveSystem::Json::parse(R"({"Items":[{"Name":"Yacht","Status":"Completed"},)"
                                      R"({"Name":"House1","Status":"Active"}]})"));
    handler.Restart(Testing::NewLife(true, false));
    EXPECT_FALSE(Activator->IsCollected("Yacht")) << "every new life loses them";
    EXPECT_EQ(House(0)->State(), SimpleItemState::Cooldown);
    Testing::LoadInto(handler, saved);
    EXPECT_TRUE(Activator->IsCollected("Yacht"));
    EXPECT_EQ(House(0)->State(), SimpleItemState::Active);

    // Each entry tries one kind of input: the old word, an unknown word, a number as text, a name
    // the collection lacks and a status that isn't text. The bad ones must not stop the others
    // from loading.
    Testing::LoadInto(handler, SaveSystem::Json::parse(R"({"SimpleCollection":{"Items":[
        {"Name":"House1","Status":"Collected"},{"Name":"House2","Status":"Sold"},
        {"Name":"House3","Status":"3"},{"Name":"Gone","Status":"Completed"},{"Name":"Yacht","Status":7}]}})"));
    EXPECT_EQ(House(0)->State(), SimpleItemState::Completed);
    EXPECT_TRUE(House(0)->IsCollected());
    EXPECT_EQ(House(1)->State(), SimpleItemState::Idle);
    EXPECT_EQ(House(2)->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(Collection->GetAllItems()[0]->State(), SimpleItemState::Idle);

    Testing::LoadInto(handler, SaveSystem::Json::object());
    EXPECT_EQ(House(0)->State(), SimpleItemState::Cooldown) << "no record loads the reset collection";
    // After the reset only House1, in Cooldown, differs from Idle, so it is the one item saved.
    EXPECT_EQ(Testing::SaveOf(handler)["SimpleCollection"]["Items"].size(), 1u);
}

TEST_F(HousesTest, TheWaitIsSavedWithTheEarliestDateWhenStopped) {
    CooldownStateSaveHandler handler(Timer);
    // A period without a start is the state between a purchase and the card's first showing, and
    // it has to survive a save. Six hours are 21600 seconds.
    Cooldown->SetPeriod(Span(6h));
    SaveSystem::Json saved = Testing::SaveOf(handler);
    EXPECT_EQ(saved["HouseCooldownState"]["StartTimeStamp"], -62135596800);
    EXPECT_EQ(saved["HouseCooldownState"]["Period"], 21600.0);
    // Clearing the period first proves that the 6 hours below come from the record.
    Cooldown->SetPeriod(TimeSpan::zero());
    Testing::LoadInto(handler, saved);
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_EQ(Cooldown->GePeriod(), Span(6h));

    Cooldown->StartTimer(Span(6h));
    Time->Advance(3600);
    saved = Testing::SaveOf(handler);
    // The record holds the moment the wait began, not the time left, so nothing has to be
    // rewritten as the clock moves.
    EXPECT_EQ(saved["HouseCooldownState"]["StartTimeStamp"], Time->Now - 3600);
    handler.Restart(Testing::NewLife(true, false));
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_FALSE(Cooldown->HasPeriod());
    // The saved start lies one hour back, so 5 of the 6 hours remain although Restart had cleared
    // the timer in between.
    Testing::LoadInto(handler, saved);
    EXPECT_EQ(Cooldown->GetRemainTime(), Span(5h)) << "it ran on while the game was away";
    // A save without this record must also stop a timer that is running, not leave the previous
    // wait in place.
    Testing::LoadInto(handler, SaveSystem::Json::object());
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_FALSE(Cooldown->HasPeriod());
}

}  // namespace
}  // namespace GameCollection
