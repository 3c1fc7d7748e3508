/*
 * Plays a whole game to see which offers start, in which order, and what starts them. SetUp builds
 * the game, puts the test's server clock into the root container, and only then starts it and a
 * first life. One test drives new lives and interstitials and compares the names from Running();
 * the other buys businesses and asks the location trigger what it would offer. Both work on the
 * services of the project container, so the steps within a test build on one another and their
 * order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/payments/PaymentsAnalyzer.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/GameStarter.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/SteppedServerTime.h"
#include "platform/testing/TempFolder.h"
#include "shell/dialogs/DialogManager.h"
#include "store/offers/IOffersGameInfo.h"
#include "store/offers/OfferTriggers.h"
#include "store/offers/OffersList.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// The whole game with the ads' stand-in and a synchronised server clock the test moves.
class OffersFlowTest : public ::testing::Test {
protected:
    // The clock is bound between building and starting the game, so that what the start creates
    // finds the test's clock. A failed assertion here keeps the test body from running.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = Testing::HeadlessGame::WithStandInAds(Folder.Path());
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        Game->Game->Start();
        ASSERT_TRUE(Game->StartNewLife("Kim"));
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    }
    void TearDown() override {
        // The game goes while the console is still off, so whatever it logs on its way out stays
        // quiet.
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Keeps the order of the active list, which the tests compare exactly and not as a set.
    std::vector<std::string> Running() {
        std::vector<std::string> names;
        for (const auto& offer : Resolve<OffersSystem::OffersList>()->GetActiveOffers()) {
            names.push_back(offer->Name());
        }
        return names;
    }
    // Closing a dialog on the main screen brings an interstitial once 90 s have passed.
    void WatchInterstitial() {
        // 91 s is just past the 90 s limit, and it is the local clock that moves, not the
        // server's. Each call therefore earns its own interstitial, whatever the previous one did
        // to the timer.
        Game->LocalClock->Advance(91);
        auto dialogs = Resolve<GameView::DialogManager>();
        dialogs->Open("CoinsRewardedVideo");
        // The dialog gets frames to open before it is closed, since it is the closing that brings
        // the ad.
        Game->Tick(5);
        dialogs->Close();
        Game->Tick(2);
        Game->Tick(AdFrames);
    }

    static constexpr int AdFrames = 70;

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    // Declared before Game, so it is destroyed after it: the game was given this folder's path.
    platform::testing::TempFolder Folder;
    std::unique_ptr<Testing::HeadlessGame> Game;
};

// Listed in the order in which the active list holds them; an offer started later is expected in
// front of these.
const std::vector<std::string> KitsAndDiscounts{
    "StarterKit",          "PlayerKit",           "ProPlayerKit",        "WinnerKit",
    "TemporaryDiscounts1", "TemporaryDiscounts2", "TemporaryDiscounts3", "NewTemporaryDiscounts4"};

TEST_F(OffersFlowTest, TheThirdInterstitialOfAGameStartsTheNoAdsOfferAndEveryNewGameTheKitsAndDiscounts) {
    // The first life teaches: a later one played without the tutorial begins with them.
    Resolve<GameStarter>()->Start("Kim", "", false, false);
    Game->Tick(10);
    EXPECT_EQ(Running(), KitsAndDiscounts) << "a life played without the tutorial begins with them";
    // The restart began another life, so the lessons passed in SetUp are passed again for this
    // one.
    Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(30);
    WatchInterstitial();
    WatchInterstitial();
    // Two interstitials leave the list as it was, which pins the start to the third and not to any
    // earlier one.
    EXPECT_EQ(Running().size(), KitsAndDiscounts.size());
    WatchInterstitial();
    std::vector<std::string> expected{"NoAdsNewestOffer1"};
    expected.insert(expected.end(), KitsAndDiscounts.begin(), KitsAndDiscounts.end());
    EXPECT_EQ(Running(), expected);

    Resolve<GameStarter>()->Start("Kim", "", false, false);
    Game->Tick(10);
    EXPECT_EQ(Running(), KitsAndDiscounts)
        << "a new game ends the running offers and starts the kits and discounts";
    // One showing for each of the two lives started in this test. The count outlives the new game,
    // though the running offers do not, and the taught life from SetUp adds nothing to it.
    EXPECT_EQ(Resolve<OffersSystem::OffersList>()->GetShowCount("StarterKit"), 2);
}

// The main screen's offers read the game through the flow's adapter: five bought businesses
// without a manager, walked from the head of the list, bring the autocollect offer.
TEST_F(OffersFlowTest, TheMainScreenOffersReadTheBusinessesAtTheHeadOfTheList) {
    auto game = Resolve<OffersSystem::IOffersGameInfo>();
    auto location = Resolve<OffersSystem::LocationOffersTrigger>();
    // Asks the trigger anew on each call, so it follows the purchases made in between; "none"
    // stands for a null offer.
    const auto first = [&] {
        const auto offer = location->GetFirstAvailableOfferInLocation("MainOnEnter");
        return offer ? offer->Name() : std::string("none");
    };
    // The largest value stands for "never". Should the life earn something already, the income
    // offers could come first and the checks below would mean nothing, so the test stops here.
    ASSERT_EQ(Resolve<PaymentsSystem::PaymentsAnalyzer>()->GetPeriodsToAccumulateCoinsForNextBusiness(),
              std::numeric_limits<std::uint32_t>::max())
        << "a new life earns nothing yet";
    EXPECT_EQ(first(), "none") << "a payments estimate of never keeps the income offers off";
    EXPECT_EQ(game->CountOfNotUpgradedRocketParts(), 0U);
    EXPECT_GT(game->HealthPerMonthChange(), -10.0);

    const auto& businesses = Resolve<BusinessSystem::BusinessManager>()->Businesses();
    // Indices 0 to 5 are bought below; a seventh business leaves one that this test does not buy.
    ASSERT_GE(businesses.size(), 7U);
    for (std::size_t i = 0; i < 4; ++i) {
        businesses[i]->BuyBusinessForFree();
    }
    // Leaves index 4 as a gap. Five businesses are now bought, but the count from the head is 4,
    // so the offer must not appear yet.
    businesses[5]->BuyBusinessForFree();
    EXPECT_EQ(game->CountOfBoughtBusinessesWithoutManagers(), 4U) << "the walk stops at the first gap";
    EXPECT_EQ(first(), "none");

    // Closing the gap joins 0 to 3 with 5, so the count goes from 4 straight to 6. The offer is
    // therefore seen at six, not at exactly five.
    businesses[4]->BuyBusinessForFree();
    EXPECT_EQ(game->CountOfBoughtBusinessesWithoutManagers(), 6U);
    EXPECT_EQ(first(), "AutocollectNewestOffer");
    // Until now the trigger was only asked; Start sets the offer running, and it then stands at
    // the head of the active list.
    EXPECT_NE(location->Start("MainOnEnter"), nullptr);
    EXPECT_EQ(Running().front(), "AutocollectNewestOffer");
}

}  // namespace
}  // namespace ProjectUtils
