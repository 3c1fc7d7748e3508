/*
 * Tests the welfare services inside a whole test life, built with a small table of its own and the
 * real installer. A recording link bound behind the installed ones notes what the game looks like
 * when its turn comes, which shows the order of the chain. Most tests take services through Take
 * and let days pass through the game loop, then check values, coins and cooldowns. The last test
 * builds its own life to check prices by job level.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/welfare/WelfareActivatorInstaller.h"
#include "collections/welfare/catalogue/ItemsReader.h"
#include "collections/welfare/catalogue/Library.h"
#include "collections/welfare/system/Activator.h"
#include "collections/welfare/system/Cooldown.h"
#include "collections/welfare/system/JobLevelItemCostCounter.h"
#include "collections/welfare/system/Library.h"
#include "collections/welfare/system/RewardedVideoWelfareRewardActivator.h"
#include "core/analyzers/IWelfareServicesLibrary.h"
#include "core/best/BestJobInfo.h"
#include "core/life/testing/CoreLife.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/welfare/services/IActivator.h"
#include "engine/Log.h"
#include "values/CSVTable.h"

namespace WelfareSystem {
namespace {

using GameCore::Testing::CoreLife;
using ProjectUtils::BigNumber;

// A row without a name adds an effect point to the service above it: Health3 gives 10 from age 0
// and 6 from age 60. An empty section or category is taken from above, so Health3 and HealthFree
// both belong to Main and Health.
constexpr const char* TestTable =
    "Name,Section,Category,Cost,Cooldown,Age,Effect\n"
    "VideoHealth,Video,Health,0,1,0,5\n"
    "Health1,Main,Health,100,1,0,5\n"
    "Health3,,,300,3,0,10\n"
    ",,,,,60,6\n"
    "HealthFree,,,0,0,18,4\n"
    "VideoHappiness,Video,Happiness,0,1,0,5\n"
    "Happiness1,Main,Happiness,50,0,0,6\n";

// What a link bound after the welfare chain sees when it runs, as the slot machine's would.
class RecordingLink final : public IActivator {
public:
    // Copies taken during the activation, because later links or later steps of a test may change
    // the live values.
    struct Seen {
        std::string Name;
        double Health = 0;
        BigNumber Coins;
        std::uint32_t Cooldown = 0;
        int Posts = 0;
    };

    // Holds a reference to the fixture's pointer, not the pointer itself: the link must exist
    // before the life whose container it is bound in, and the pointer is filled in afterwards.
    RecordingLink(CoreLife*& life, int& posts) : m_Life(life), m_Posts(posts) {}

    bool IsAvailable(const IService&) const override { return Available; }
    void Activate(const IService& item) override {
        SeenItems.push_back({item.Name(), m_Life->Health()->Value(), m_Life->TheBalance->Value(),
                             m_Life->Container.Resolve<Cooldown>()->GetPeriods(item.Name()), m_Posts});
    }

    bool Available = true;
    std::vector<Seen> SeenItems;

private:
    CoreLife*& m_Life;
    int& m_Posts;
};

// Counts the dispatcher's updates, which stand for the screens being told of a change.
class PostCounter final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    explicit PostCounter(int& posts) : m_Posts(posts) {}
    void OnUpdate() override { ++m_Posts; }

private:
    int& m_Posts;
};

class WelfareSystemTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The link is made first because NewLife binds it, and LifePtr is set last because only
        // then is there a life to point to. No service may be activated in between, as the link
        // would follow a null pointer.
        Link = std::make_shared<RecordingLink>(LifePtr, Posts);
        Life = NewLife();
        LifePtr = Life.get();
        Life->Dispatcher->AddObserver(&Counter, 0);
        Life->TheBalance->Set(BigNumber(1000));
        Life->Health()->Set(50);
        Life->Happiness()->Set(50);
    }
    void TearDown() override {
        // The dispatcher holds a plain pointer to the counter, so the counter is taken out before
        // the fixture goes away.
        Life->Dispatcher->RemoveObserver(&Counter);
        engine::Log::SetConsoleEnabled(true);
    }

    // Builds a started life with its own container, so a second one shares no cooldowns with the
    // first. Both share the fixture's clock and link, and the link reads the values of the life
    // behind LifePtr.
    std::unique_ptr<CoreLife> NewLife() {
        auto life = std::make_unique<CoreLife>(
            Clock, std::make_shared<engine::Resources>(LIFESIM_DATA_DIR),
            std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{}, [this](di::Container& container) {
                WelfareItems::ItemsReader reader(std::make_shared<ProjectUtils::CSVTable>(TestTable, ','));
                // The library comes from the test table, so the numbers expected below do not
                // depend on the game's data.
                container.Bind<WelfareItems::Library>().FromInstance(
                    std::make_shared<WelfareItems::Library>(reader.Read()));
                container.Install<WelfareIntegration::WelfareActivatorInstaller>();
                // Bound after the installer, which puts this link behind the installed ones in the
                // chain.
                container.Bind<IActivator>().FromInstance(Link);
            });
        life->StartNewLife("Sam", "Model1");
        return life;
    }

    ItemPtr Service(const std::string& name) const {
        return Life->Container.Resolve<Library>()->GetItem(name);
    }
    std::shared_ptr<Activator> Chain() const { return Life->Container.Resolve<Activator>(); }
    std::shared_ptr<Cooldown> Cooldowns() const { return Life->Container.Resolve<Cooldown>(); }

    // Takes a service as a player would, asking the chain before activating it. The name must be
    // in the table, since the item is dereferenced unchecked.
    bool Take(const std::string& name) {
        const ItemPtr item = Service(name);
        if (!Chain()->IsAvailable(*item)) {
            return false;
        }
        Chain()->Activate(*item);
        return true;
    }

    void PassDays(int days) {
        for (int i = 0; i < days; ++i) {
            Life->Loop->NextDay();
        }
    }

    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    // Posts, Counter and LifePtr are declared before Link and Life. Members are destroyed in
    // reverse order, so the references held by the link and the counter stay valid until both
    // users are gone.
    int Posts = 0;
    PostCounter Counter{Posts};
    CoreLife* LifePtr = nullptr;
    std::shared_ptr<RecordingLink> Link;
    std::unique_ptr<CoreLife> Life;
};

TEST_F(WelfareSystemTest, TakingAServiceRunsTheLinksInBindingOrder) {
    ASSERT_TRUE(Take("Health3"));
    // The link bound last sees the welfare raised, the price paid, the cooldown started and the
    // screens told.
    ASSERT_EQ(Link->SeenItems.size(), 1u);
    const RecordingLink::Seen& seen = Link->SeenItems[0];
    EXPECT_EQ(seen.Name, "Health3");
    // 50 from SetUp plus the effect of 10 at the starting age; the coins are 1000 less the price
    // of 300.
    EXPECT_DOUBLE_EQ(seen.Health, 60);
    EXPECT_EQ(seen.Coins, BigNumber(700));
    EXPECT_EQ(seen.Cooldown, 3u);
    // The counter is registered before SetUp changes the balance and the values, so posts from
    // those changes would show up here too.
    EXPECT_EQ(seen.Posts, 1);
    EXPECT_DOUBLE_EQ(Life->Happiness()->Value(), 50);
}

TEST_F(WelfareSystemTest, AServiceIsAvailableWhenEveryLinkAgrees) {
    EXPECT_TRUE(Chain()->IsAvailable(*Service("Health1")));
    // One coin short of the price of 100. Having exactly 100 is enough, as checked further down.
    Life->TheBalance->Set(BigNumber(99));
    EXPECT_FALSE(Chain()->IsAvailable(*Service("Health1")));
    EXPECT_TRUE(Chain()->IsAvailable(*Service("HealthFree")));
    Life->TheBalance->Set(BigNumber(100));
    EXPECT_TRUE(Chain()->IsAvailable(*Service("Health1")));
    // The coins suffice and no cooldown runs, so the refusal of this one link decides the answer.
    Link->Available = false;
    EXPECT_FALSE(Chain()->IsAvailable(*Service("Health1")));
}

TEST_F(WelfareSystemTest, AServiceRaisesOnlyItsOwnValueAndNeverBeyondTheTop) {
    Life->Health()->Set(98);
    ASSERT_TRUE(Take("Health1"));
    // 98 plus 5 would be 103, and the value stops at 100.
    EXPECT_DOUBLE_EQ(Life->Health()->Value(), 100);
    EXPECT_DOUBLE_EQ(Life->Happiness()->Value(), 50);
    ASSERT_TRUE(Take("Happiness1"));
    EXPECT_DOUBLE_EQ(Life->Happiness()->Value(), 56);
    EXPECT_DOUBLE_EQ(Life->Health()->Value(), 100);
    // 1000 less 100 for Health1 and 50 for Happiness1; the part of the effect lost at the top is
    // still paid for.
    EXPECT_EQ(Life->TheBalance->Value(), BigNumber(850));
}

TEST_F(WelfareSystemTest, TheEffectIsTheOneAtTheAgeOfTaking) {
    // The free service's first point is at 18; the character starts at 17.
    ASSERT_EQ(Life->Life->Age(), 17u);
    EXPECT_DOUBLE_EQ(Service("HealthFree")->Effect(), 0);
    // An effect of 0 does not make a service unavailable: it can be taken and leaves health at 50.
    ASSERT_TRUE(Take("HealthFree"));
    EXPECT_DOUBLE_EQ(Life->Health()->Value(), 50);
    Life->Life->Set(60, Life->Life->GetLifeEnergy());
    // The unnamed row of the table applies from 60 on, so the effect falls from 10 to 6.
    EXPECT_DOUBLE_EQ(Service("Health3")->Effect(), 6);
    EXPECT_DOUBLE_EQ(Service("HealthFree")->Effect(), 4);
}

TEST_F(WelfareSystemTest, CooldownsCountGameDays) {
    const struct {
        const char* Name;
        int DaysUnavailable;
    } cases[] = {{"Health1", 1}, {"Health3", 3}, {"Happiness1", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Take(c.Name)) << c.Name;
        // Health3 is refused after 0, 1 and 2 days and free after the third. Happiness1 has no
        // cooldown, so its loop does not run and it is free at once.
        for (int day = 0; day < c.DaysUnavailable; ++day) {
            EXPECT_FALSE(Chain()->IsAvailable(*Service(c.Name))) << c.Name << " after " << day << " days";
            PassDays(1);
        }
        EXPECT_TRUE(Chain()->IsAvailable(*Service(c.Name))) << c.Name;
    }
    // A cooldown that has run out leaves the store instead of staying there with 0 periods.
    EXPECT_TRUE(Cooldowns()->GetAllItems().empty());
}

TEST_F(WelfareSystemTest, AVideoTakesTheServiceWhateverItsStateAndRestartsItsCooldown) {
    const auto activators = Life->Container.ResolveAll<Ads::IRewardedVideoRewardActivator>();
    ASSERT_EQ(activators.size(), 1u);
    Ads::IRewardedVideoRewardActivator& video = *activators[0];
    EXPECT_EQ(video.Locations(),
              (std::vector<Ads::RewardedVideoLocation>{Ads::RewardedVideoLocation::Health,
                                                       Ads::RewardedVideoLocation::Happiness}));
    ASSERT_TRUE(Take("Health3"));
    PassDays(1);
    ASSERT_EQ(Cooldowns()->GetPeriods("Health3"), 2u);
    // Health3 is now refused on two counts: 2 days are left, and 10 coins do not cover 300.
    Life->TheBalance->Set(BigNumber(10));
    video.Activate(Ads::RewardedVideoLocation::Health, "Health3", false);
    // 50 plus 10 from the first taking and 10 from the video. The cooldown goes back to the full 3
    // days rather than adding to the 2 left, and the price is not charged.
    EXPECT_DOUBLE_EQ(Life->Health()->Value(), 70);
    EXPECT_EQ(Cooldowns()->GetPeriods("Health3"), 3u);
    EXPECT_EQ(Life->TheBalance->Value(), BigNumber(10));
    video.Activate(Ads::RewardedVideoLocation::Happiness, "Nothing", true);
    // One entry from Take and one from the first video; the unknown name reached no link.
    EXPECT_EQ(Link->SeenItems.size(), 2u);
}

TEST_F(WelfareSystemTest, TheTicketsForAVideoRiseWithAge) {
    const auto costs = Life->Container.ResolveAll<Ads::ITicketsCostComponent>();
    ASSERT_EQ(costs.size(), 1u);
    const struct {
        std::uint32_t Age;
        std::uint32_t Tickets;
    } cases[] = {{17, 3}, {24, 3}, {25, 4}, {34, 4}, {35, 5}, {49, 5}, {50, 6}, {90, 6}};
    for (const auto& c : cases) {
        Life->Life->Set(c.Age, Life->Life->GetLifeEnergy());
        EXPECT_EQ(costs[0]->GetRequiredTicketsCount({Ads::RewardedVideoLocation::Health, "VideoHealth"}),
                  c.Tickets)
            << "age " << c.Age;
    }
}

TEST_F(WelfareSystemTest, TheCooldownsAreSavedLoadedAndForgottenByANewLife) {
    ASSERT_TRUE(Take("Health3"));
    ASSERT_TRUE(Take("Health1"));
    PassDays(1);
    const SaveSystem::Json saved = Life->Save();
    // Health1 had a cooldown of one day, which is over, so only Health3 is written, with 3 less 1
    // periods.
    EXPECT_EQ(saved["WelfareItems"],
              SaveSystem::Json::parse(R"({"Cooldown":[{"Name":"Health3","Periods":2}]})"));

    // A fresh life has no cooldowns of its own, so the 2 periods found after loading can come only
    // from the record.
    const auto loaded = NewLife();
    loaded->Load(saved);
    EXPECT_EQ(loaded->Container.Resolve<Cooldown>()->GetPeriods("Health3"), 2u);

    // A restart of the same life object must drop what was just loaded.
    loaded->StartNewLife("Alex", "Model1");
    EXPECT_TRUE(loaded->Container.Resolve<Cooldown>()->GetAllItems().empty());
}

TEST_F(WelfareSystemTest, ALoadedRecordKeepsOnlyRunningCooldownsAndTheLastOfANameWins) {
    const struct {
        const char* What;
        const char* Record;
        std::uint32_t Health1;
        std::uint32_t Health3;
    } cases[] = {
        {"a zero entry", R"({"Cooldown":[{"Name":"Health1","Periods":0},{"Name":"Health3","Periods":2}]})", 0,
         2},
        {"a repeated name", R"({"Cooldown":[{"Name":"Health1","Periods":4},{"Name":"Health1","Periods":1}]})",
         1, 0},
        {"a damaged record", R"({"Cooldown":"soon"})", 0, 0},
        {"no record", nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case pays 300 for Health3, so four cases would need 1200 coins; the balance is
        // filled up each time.
        Life->TheBalance->Set(BigNumber(1000));
        // Leaves a cooldown of 3 days running, which would show in the checks if loading did not
        // clear the store first.
        ASSERT_TRUE(Take("Health3"));
        SaveSystem::Json save = Life->Save();
        if (c.Record != nullptr) {
            // Only this record is replaced; the rest of the save stays as the life wrote it.
            save["WelfareItems"] = SaveSystem::Json::parse(c.Record);
        } else {
            save.erase("WelfareItems");
        }
        Life->Load(save);
        EXPECT_EQ(Cooldowns()->GetPeriods("Health1"), c.Health1) << c.What;
        EXPECT_EQ(Cooldowns()->GetPeriods("Health3"), c.Health3) << c.What;
        // The first case leaves Health3 with 2 periods, which would make Take fail in the next
        // one.
        Cooldowns()->Clear();
    }
}

TEST_F(WelfareSystemTest, TheActivationWarningKnowsTheTablePrice) {
    // Resolved through the views' interface, to check that the installer binds the library under
    // it as well.
    const auto library = Life->Container.Resolve<GameView::IWelfareServicesLibrary>();
    EXPECT_EQ(library->GetCost("Health3"), BigNumber(300));
    EXPECT_EQ(library->GetCost("Nothing"), std::nullopt);
}

TEST_F(WelfareSystemTest, TheLibraryListsLiveServicesByCategoryAndSection) {
    const auto library = Life->Container.Resolve<Library>();
    EXPECT_EQ(library->GetCategories(), (std::vector<std::string>{"Health", "Happiness"}));
    std::vector<std::string> names;
    for (const ItemPtr& item : library->GetItems("Health", "Main")) {
        names.push_back(item->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Health1", "Health3", "HealthFree"}));
    // The three of Main and VideoHealth from the Video section.
    EXPECT_EQ(library->GetItems("Health").size(), 4u);
    EXPECT_EQ(library->GetAllItems().size(), 6u);
    EXPECT_EQ(library->GetItem("Nothing"), nullptr);
    EXPECT_FALSE(library->HasItem("Nothing"));
}

TEST(JobLevelItemCostCounterTest, ThePriceFollowsTheLevelOfTheBestJobOfThisLife) {
    const auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    CoreLife life(clock, LIFESIM_DATA_DIR);
    life.StartNewLife("Sam", "Model1");
    const auto best = life.Container.Resolve<GameCore::BestJobInfo>();
    JobLevelItemCostCounter::Multipliers multipliers;
    multipliers.Add(1, 1.0);
    multipliers.Add(3, 2.5);
    const JobLevelItemCostCounter counter(best, multipliers);
    // The constructor takes the category before the section, while the table has its columns the
    // other way round.
    const WelfareItems::Item item("Health1", "Health", "Main", BigNumber(100), 1,
                                  std::make_shared<WelfareItems::Effect>(0, 5.0));
    const struct {
        const char* Job;
        BigNumber Cost;
    } cases[] = {{nullptr, BigNumber(0)},
                 {"Job1.1", BigNumber(100)},
                 {"Job2.1", BigNumber(100)},
                 {"Job3.1", BigNumber(250)},
                 {"Job5.1", BigNumber(250)}};
    for (const auto& c : cases) {
        if (c.Job != nullptr) {
            best->ReportNewJob(c.Job);
        }
        EXPECT_EQ(counter.GetCost(item), c.Cost) << (c.Job ? c.Job : "no job");
    }
}

}  // namespace
}  // namespace WelfareSystem
