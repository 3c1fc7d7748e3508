/*
 * Plays whole lives on the game core with the wishes installed: a test takes items by name, then
 * checks which wishes are active and which markers are lit. The fixture starts a new life for each
 * test and resolves the wishes and the markers from that life's container, so the checks read the
 * state that the taken items changed. One test bypasses the items and activates a wish by hand;
 * another goes through a save and a load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/wishes/WishesConfigurator.h"
#include "collections/wishes/markers/WishesMarkers.h"
#include "collections/wishes/model/Wishes.h"
#include "collections/wishes/transfer/WishTransfer.h"
#include "core/life/testing/CoreLife.h"
#include "core/life/testing/SimpleStrategy.h"
#include "engine/Log.h"
#include "platform/testing/FakeClocks.h"

namespace WishesSystem {
namespace {

// Lit answers in the order it is asked, so expected lists must follow this order. The first pair
// belongs to "DogWish", the second to "DatingWish".
constexpr const char* PartnerMarkers[] = {"Marital", "Marital1", "Lovers", "Lovers1"};

// The wishes over the game's own core and tables: the items a player takes trigger and fulfil them.
class WishesLifeTest : public testing::Test {
protected:
    void SetUp() override {
        // The console switch is static and outlives the fixture, so TearDown has to turn it back
        // on for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        Life = GameCore::Testing::NewWholeLife(
            Clock, {}, [](di::Container& container) { container.Install<WishesConfigurator>(); });
        Life->StartNewLife("Kim", "Model1");
        TheWishes = Life->Container.Resolve<Wishes>();
        Markers = Life->Container.Resolve<GameView::IWishMarkersInfo>();
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    void Take(const std::string& name) { Life->Names->Activate(name); }
    // The names come in the fixed order of Wishes, whatever the order of activation.
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (const WishPtr& wish : TheWishes->GetActiveWishes()) {
            names.push_back(wish->GetName());
        }
        return names;
    }
    // Only the names passed in are checked: a lit marker that was not asked about goes unnoticed,
    // so a test must list the markers it expects to stay dark too.
    std::vector<std::string> Lit(std::initializer_list<const char*> names) const {
        std::vector<std::string> lit;
        for (const char* name : names) {
            if (Markers->Contains(name)) {
                lit.emplace_back(name);
            }
        }
        return lit;
    }
    std::vector<std::string> LitPartners() const {
        return Lit({PartnerMarkers[0], PartnerMarkers[1], PartnerMarkers[2], PartnerMarkers[3]});
    }

    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::unique_ptr<GameCore::Testing::CoreLife> Life;
    std::shared_ptr<Wishes> TheWishes;
    std::shared_ptr<GameView::IWishMarkersInfo> Markers;
};

TEST_F(WishesLifeTest, TheDogWishComesWithItsJobLightsItsMarkersDoublesHappinessAndGoesWithAPartner) {
    const double normal = Life->Dynamic->GetHappinessPerMonthValue();
    // With a zero base the doubling below would hold for any multiplier, since 2 * 0 is 0.
    ASSERT_NE(normal, 0.0);
    Take("Job1.6");
    EXPECT_EQ(Active(), std::vector<std::string>{"DogWish"});
    EXPECT_EQ(LitPartners(), (std::vector<std::string>{"Marital", "Marital1"}));
    EXPECT_DOUBLE_EQ(Life->Dynamic->GetHappinessPerMonthValue(), 2 * normal);

    Take("Marital1");
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(TheWishes->Find("DogWish")->IsCompleted());
    EXPECT_TRUE(LitPartners().empty());
}

TEST_F(WishesLifeTest, AJobTriggersNothingWhileItsSolutionIsAtHand) {
    // Each held item puts the solution at hand in its own way: "Marital2" stands in for "Marital1"
    // because levels are compared, not names; "Lovers1" is the solution itself; "Accommodation10"
    // leaves no better home.
    const struct {
        const char* Held;
        const char* Job;
    } cases[] = {{"Marital2", "Job1.6"}, {"Lovers1", "Job2.2"}, {"Accommodation10", "Job3.4"}};
    for (const auto& c : cases) {
        Take(c.Held);
        Take(c.Job);
        EXPECT_TRUE(Active().empty()) << c.Job;
    }
    // A fulfilment with no wish active changes nothing.
    Take("Marital1");
    EXPECT_FALSE(TheWishes->Find("DogWish")->IsCompleted());
}

TEST_F(WishesLifeTest, BothPartnerWishesLightTheirOwnMarkersAndGoOutOneByOne) {
    Take("Job1.6");
    // Giving an item up changes no wish, so the first wish stays active whatever becomes of the
    // first job.
    Take("Job2.2");
    EXPECT_EQ(LitPartners(), (std::vector<std::string>{"Marital", "Marital1", "Lovers", "Lovers1"}));
    Take("Lovers1");
    EXPECT_EQ(LitPartners(), (std::vector<std::string>{"Marital", "Marital1"}));
    EXPECT_EQ(Active(), std::vector<std::string>{"DogWish"});
    Take("Marital1");
    EXPECT_TRUE(LitPartners().empty());
}

TEST_F(WishesLifeTest, TheHomeWishPointsAtTheNextBetterHomeAndHoldsItUntilTheNextBuild) {
    // The home has to come before the job: taken while the wish is active, any home would fulfil
    // it.
    Take("Accommodation3");
    Take("Job3.4");
    EXPECT_EQ(Active(), std::vector<std::string>{"AccommodationWish"});
    // "Accommodation5" is better too but not the nearest step up, and the premium home is passed
    // over.
    EXPECT_EQ(Lit({"Accommodation", "Accommodation4", "Accommodation5", "PremiumAccommodation1"}),
              (std::vector<std::string>{"Accommodation", "Accommodation4"}));
    Take("Accommodation4");
    EXPECT_TRUE(Active().empty());

    // Holding the best home, only the category is lit.
    Take("Accommodation10");
    // Activating directly skips the availability check, which would refuse at the highest level,
    // and also skips the handlers, so the markers have to be built by hand.
    TheWishes->Activate("AccommodationWish");
    Life->Container.Resolve<WishesMarkersSet>()->Build();
    EXPECT_EQ(Lit({"Accommodation", "Accommodation10", "PremiumAccommodation1"}),
              std::vector<std::string>{"Accommodation"});
}

TEST_F(WishesLifeTest, AfterALoadTheMarkersFollowTheLoadedWishes) {
    Take("Job2.2");
    const auto saved = Life->Save();
    Life->StartNewLife("Kim", "Model1");
    EXPECT_TRUE(LitPartners().empty());
    // The load sets the wishes without telling the wish handlers, so this holds only because the
    // markers are also rebuilt after a load.
    Life->Load(saved);
    EXPECT_EQ(LitPartners(), (std::vector<std::string>{"Lovers", "Lovers1"}));
}

TEST_F(WishesLifeTest, TheWishTransferGoesNowhereWithoutTheScreens) {
    auto transfer = Life->Container.Resolve<WishTransfer>();
    EXPECT_FALSE(transfer->IsLocked("DogWish"));
    EXPECT_FALSE(transfer->Go("DogWish"));
    EXPECT_FALSE(transfer->Go("CarWish"));
}

}  // namespace
}  // namespace WishesSystem
