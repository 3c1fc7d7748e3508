/*
 * Runs the table of offers that FillNewestOffers builds against events such as ad views, new
 * games, clock syncs, new sessions and payments, and checks which offers start. An event goes
 * through a handler or directly to a trigger, which asks the shared activator; the result shows in
 * the list's running offers and show counts. The gates on day and game read the history, which the
 * fixture does not fill by itself, so a test calls Record after a start that matters later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"
#include "platform/payments/StandInProduct.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsLoader.h"
#include "store/offers/OfferAnalyticsPurchaseHandler.h"
#include "store/offers/OfferTriggerHandlers.h"
#include "store/offers/OffersFactory.h"
#include "store/testing/OffersWorld.h"

namespace OffersSystem {
namespace {

using namespace std::chrono_literals;

// Offers on the live table, its triggers and a driven clock and retention day.
struct Table : Testing::Offers {
    std::shared_ptr<OffersHistory> History = Container.Resolve<OffersHistory>();
    std::shared_ptr<GamePointInfo> Point = Container.Resolve<GamePointInfo>();
    // No tutorial progress is given, so the guard stays shut until a test calls Reset(true), and
    // the kits and discounts wait for that.
    std::shared_ptr<StoreView::MainTutorialGuard> Tutorial =
        std::make_shared<StoreView::MainTutorialGuard>(di::Optional<Tutorial::ITutorialProgress>());
    // A positional list, so the order must match the fields of Triggers. All five share the
    // fixture's activator, so what one starts can block another.
    OffersFactory::Triggers Triggers{
        std::make_shared<AdsOfferTrigger>(Activator), std::make_shared<ItemActivationOfferTrigger>(Activator),
        std::make_shared<LifeTimeOfferTrigger>(Activator), std::make_shared<LocationOffersTrigger>(Activator),
        std::make_shared<RestartGameOffersTrigger>(Activator)};

    explicit Table(const std::string& catalogue, di::Optional<IOffersGameInfo> game = {})
        : Testing::Offers(catalogue) {
        // The first launch is set to the present, which makes the current retention day 1; 24
        // hours on the clock lead to day 2.
        Container.Resolve<ProjectUtils::RetentionInfo>()->Reset(Clock->GetCurrentTimeStamp());
        OffersFactory(List, Contents, Triggers, {History, Point, Tutorial, nullptr, nullptr, std::move(game)})
            .FillNewestOffers();
    }
    std::vector<std::string> Active() const {
        std::vector<std::string> names;
        for (const OfferPtr& offer : List->GetActiveOffers()) {
            names.push_back(offer->Name());
        }
        return names;
    }
    // What the history controller does when bound first among the offer handlers.
    void Record() {
        for (const OfferPtr& offer : List->GetActiveOffers()) {
            // Skipping known names keeps the first recorded point, so calling Record again while
            // an offer runs does not move it to a later day.
            if (!History->WasActivated(offer->Name())) {
                History->MarkAsActivated(*offer, Point->GetCurrentPoint());
            }
        }
    }
};

// The game as the table's conditions see it.
class GameInfo final : public IOffersGameInfo {
public:
    std::uint32_t CountOfBoughtBusinessesWithoutManagers() const override {
        return BusinessesWithoutManagers;
    }
    std::uint32_t CountOfNotUpgradedRocketParts() const override { return 0; }
    double HealthPerMonthChange() const override { return 0; }
    double HappinessPerMonthChange() const override { return 0; }
    std::uint32_t MostFailedAttemptsInCarMiniGame() const override { return 0; }
    std::uint32_t BusinessesWithoutManagers = 0;
};

// The kits and discounts are items of the same name as their offers, while others differ, such as
// "StarsOffer1" for the offer "StarsNewestOffer1".
constexpr const char* LiveCatalogue =
    "NoAdsOffer1,Coins,50,noadsoffer1,2.99\n"
    "NoAdsOffer2,,60,noadsoffer2,2.99\n"
    "TicketsOffer2,,70,ticketsoffer2,2.99\n"
    "StarsOffer1,,80,starsoffer1,2.99\n"
    "AutocollectOffer,,85,autocollectoffer,2.99\n"
    "LifeTimeOffer,,90,lifetimeoffer,2.99\n"
    "StarterKit,,1,starterkit,2.99\n"
    "PlayerKit,,2,playerkit,2.99\n"
    "ProPlayerKit,,3,proplayerkit,2.99\n"
    "WinnerKit,,4,winnerkit,2.99\n"
    "TemporaryDiscounts1,,5,td1,2.99\n"
    "TemporaryDiscounts2,,6,td2,2.99\n"
    "TemporaryDiscounts3,,7,td3,2.99\n"
    "NewTemporaryDiscounts4,,8,td4,2.99\n";

// Serves twice: as the offers allowed to share their content's name, and as the exact sequence in
// which the list must report them after a start. The order of the entries therefore matters.
const std::vector<std::string> KitsAndDiscounts = {
    "StarterKit",          "PlayerKit",           "ProPlayerKit",        "WinnerKit",
    "TemporaryDiscounts1", "TemporaryDiscounts2", "TemporaryDiscounts3", "NewTemporaryDiscounts4"};

TEST(OffersTableTest, EveryContentAndKitOfTheLiveTableIsInTheStoreTable) {
    const auto balance =
        std::make_shared<ProjectUtils::BalanceLoader>(std::make_shared<engine::Resources>(LIFESIM_DATA_DIR));
    StoreItems::StoreItemsLoader loader(std::make_shared<StoreItems::StoreItemsReader>(
                                            StoreItems::RewardColumnReader::Installed(), "com.test", false),
                                        balance, "Store");
    loader.Load();
    const auto library = std::make_shared<StoreItems::Library>(loader.GetItems());
    // Supplies the offers, triggers and resolver; its own catalogue is not what is tested, since
    // the contents below are built on the loaded store table.
    Table table("");
    const auto contents = std::make_shared<OfferContentProvider>(
        table.Container.Resolve<StoreItemsActivation::StoreItemsStateResolver>(), library);
    // A second fill into a throwaway list, needed to get the content choices into the provider
    // over the real items. The loop takes its offers from the first list and can still ask this
    // provider, because choices are set by offer name and both fills use the same names.
    OffersFactory(std::make_shared<OffersList>(), contents, table.Triggers,
                  {table.History, table.Point, table.Tutorial, nullptr, nullptr, {}})
        .FillNewestOffers();
    // The fixed count also keeps the loop from passing without checking anything; it has to change
    // with the number of offers in the table.
    ASSERT_EQ(table.List->GetAllOffers().size(), 20U);
    for (const OfferPtr& offer : table.List->GetAllOffers()) {
        const OfferContentPtr content = contents->SelectContent(*offer);
        ASSERT_TRUE(content) << offer->Name() << " would never activate";
        // A content named like its offer is the mark of the fallback, which would hide a misspelt
        // or missing content name. For the kits and discounts equal names are correct.
        EXPECT_TRUE(offer->Name() != content->Name() ||
                    std::find(KitsAndDiscounts.begin(), KitsAndDiscounts.end(), offer->Name()) !=
                        KitsAndDiscounts.end())
            << offer->Name() << " fell back to its own name";
    }
}

TEST(OffersTableTest, TheThirdAndThirtiethAdsOfAGameTryTheirOffersOnce) {
    Table table(LiveCatalogue);
    OffersTriggerInterstitialHandler interstitials(table.Triggers.Ads);
    OffersTriggerRewardedVideoHandler videos(table.Triggers.Ads);
    Ads::AdViewCounts counts;
    // Both handlers hear the same interstitial counts 1, 2 and 3. The one for videos must ignore
    // them, so a single offer is running after the loop.
    for (std::uint32_t i = 1; i <= 3; ++i) {
        counts.InterstitialGameViewsCount = i;
        interstitials.OnInterstitialView(counts);
        videos.OnInterstitialView(counts);
    }
    EXPECT_EQ(table.Active(), (std::vector<std::string>{"NoAdsNewestOffer1"}));
    table.Clock->Advance(31min);
    counts.InterstitialGameViewsCount = 4;
    interstitials.OnInterstitialView(counts);
    EXPECT_TRUE(table.Active().empty()) << "the 4th does not try again";
    counts.InterstitialGameViewsCount = 30;
    interstitials.OnInterstitialView(counts);
    EXPECT_EQ(table.Active(), (std::vector<std::string>{"NoAdsNewestOffer2"}));

    counts.RewardedVideoGameViewsCount = 3;
    interstitials.OnRewardedVideoView(counts);
    EXPECT_EQ(table.List->GetShowCount("TicketsNewestOffer1"), 0) << "each handler hears its own ads only";
    videos.OnRewardedVideoView(counts);
    // Puts the tickets offer into the history with day 1. Without it the day gate would have
    // nothing to compare, and the 30th video could start the offer again on the same day.
    table.Record();
    EXPECT_EQ(table.List->GetShowCount("TicketsNewestOffer1"), 1);
    table.Clock->Advance(31min);
    counts.RewardedVideoGameViewsCount = 30;
    videos.OnRewardedVideoView(counts);
    EXPECT_EQ(table.List->GetShowCount("TicketsNewestOffer1"), 1) << "the day gate: not again the same day";
    // 24 hours more take the retention day from 1 to 2. The counts passed next are the same 30 as
    // before, so the earlier refusal came from the day and not from the number.
    table.Clock->Advance(24h);
    videos.OnRewardedVideoView(counts);
    EXPECT_EQ(table.List->GetShowCount("TicketsNewestOffer1"), 2) << "on a later retention day";
}

TEST(OffersTableTest, EngineAndTheYearsLeftFallingPastFifteenTryTheirOffers) {
    Table table(LiveCatalogue);
    OfferTriggerPurchaseHandler purchases(table.Triggers.Items);
    table.Triggers.Items->Check(OffersFactory::Rocket1);
    EXPECT_EQ(table.Active(), (std::vector<std::string>{"StarsNewestOffer1"}));

    // An attempt is due when the years left go from above 15 to 15 or below: 16 to 14 and 16 to 15
    // cross, 20 to 16 stops short, and 15 to 2 starts at the limit and does not cross.
    const struct {
        std::uint32_t Before, After;
        bool Fires;
    } steps[] = {{16, 14, true},  {14, 13, false}, {15, 15, false},
                 {20, 16, false}, {16, 15, true},  {15, 2, false}};
    for (const auto& step : steps) {
        const auto before = table.List->GetShowCount("LifeTimeNewestOffer");
        // A running offer refuses a second start, so the run of an earlier step is ended and the
        // history emptied. Show counts survive both, hence the comparison with the count taken
        // before.
        table.List->DeactivateAll();
        table.History->Reset({0, 0});
        table.Triggers.LifeTime->Check(step.Before, step.After);
        EXPECT_EQ(table.List->GetShowCount("LifeTimeNewestOffer") - before, step.Fires ? 1 : 0)
            << step.Before << " to " << step.After;
    }
}

TEST(OffersTableTest, ANewGameOrAClockSyncStartsTheKitsAndDiscountsOnceTheTutorialIsDone) {
    Table table(LiveCatalogue);
    RestartGameOfferTriggerSaveHandler restart(table.Triggers.Restart);
    RestartGameOfferTriggerServerTimeHandler sync(table.Triggers.Restart);
    restart.OnRestarted();
    EXPECT_TRUE(table.Active().empty()) << "not before the main tutorial's end";

    table.Tutorial->Reset(true);
    table.Clock->SetAvailable(false);
    restart.OnRestarted();
    EXPECT_TRUE(table.Active().empty()) << "a new game begun offline";
    table.Clock->SetAvailable(true);
    sync.OnSynced(table.Clock->GetCurrentTimeStamp());
    table.Record();
    EXPECT_EQ(table.Active(), KitsAndDiscounts);
    EXPECT_EQ(table.List->GetOffer("StarterKit")->GetActivationRemainDuration(), TimeSpan(2h));
    EXPECT_EQ(table.List->GetOffer("TemporaryDiscounts1")->GetActivationRemainDuration(), TimeSpan(1h));
    for (const std::string& name : KitsAndDiscounts) {
        EXPECT_FALSE(table.List->GetOffer(name)->ShowInOffersList) << name;
        EXPECT_FALSE(table.List->GetOffer(name)->ShowNotificationOnMain) << name;
    }

    // One hour is the whole length of "TemporaryDiscounts1", so it has run out, and its recorded
    // activation is what holds it back, not a run still going.
    table.Clock->Advance(1h);
    sync.OnSynced(table.Clock->GetCurrentTimeStamp());
    table.Record();
    EXPECT_EQ(table.List->GetShowCount("NewTemporaryDiscounts4"), 2) << "no game gate";
    EXPECT_EQ(table.List->GetShowCount("TemporaryDiscounts1"), 1) << "once a game";
    table.Clock->Advance(2h);
    table.History->Reset({0, 0});
    restart.OnRestarted();
    EXPECT_EQ(table.List->GetShowCount("TemporaryDiscounts1"), 2)
        << "a new game's empty history lets it pass again";
}

TEST(OffersTableTest, TheFirstAvailableLocationOfferHoldsBackTheOthers) {
    Table table(LiveCatalogue);
    const OfferPtr autocollect = table.List->GetOffer("AutocollectNewestOffer");
    EXPECT_FALSE(table.Triggers.Location->IsReady(OffersFactory::MainOnEnter))
        << "without the game's information their conditions fail";

    const OfferPtr income = table.List->GetOffer("IncomeNewestOffer1");
    LocationOffersTrigger location(table.Activator);
    const auto first = std::make_shared<Offer>("First", 30min);
    const auto second = std::make_shared<Offer>("Second", 30min);
    table.Contents->Set("First", "Missing");
    table.Contents->Set("Second", "StarsOffer1");
    location.Add("Here", first);
    location.Add("Here", second);
    table.List->AddOffer(first);
    table.List->AddOffer(second);
    // Readiness looks at conditions alone, while Start commits to the first available offer and
    // returns null if that one cannot show its content. So IsReady may be true where Start gives
    // nothing, here and again below.
    EXPECT_TRUE(location.IsReady("Here"));
    EXPECT_EQ(location.Start("Here"), nullptr) << "its content cannot be shown";
    EXPECT_FALSE(second->IsActive()) << "and the later one does not come through";
    table.Contents->Set("First", "StarsOffer1");
    EXPECT_EQ(location.Start("Here"), first);
    EXPECT_TRUE(location.IsReady("Here")) << "readiness asks only the second's conditions";
    EXPECT_EQ(location.Start("Here"), nullptr) << "its content is running on the first";
    EXPECT_FALSE(autocollect->ShowNotificationOnMain);
    EXPECT_FALSE(income->ShowNotificationOnMain);
}

TEST(OffersTableTest, TheAutocollectOfferNeedsFiveBusinessesWithoutManagersAndComesOnEnteringTheMainScreen) {
    const auto game = std::make_shared<GameInfo>();
    Table table(LiveCatalogue, std::shared_ptr<IOffersGameInfo>(game));
    game->BusinessesWithoutManagers = 4;
    EXPECT_EQ(table.Triggers.Location->Start(OffersFactory::MainOnEnter), nullptr);
    // The table's conditions share this object, so going from 4 to 5 takes effect at the next
    // attempt without building the table again.
    game->BusinessesWithoutManagers = 5;
    const OfferPtr offer = table.Triggers.Location->Start(OffersFactory::MainOnEnter);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Name(), "AutocollectNewestOffer");
    EXPECT_EQ(table.Handler->Names, (std::vector<std::string>{"AutocollectNewestOffer"}));
}

TEST(OffersTableTest, APaymentForAShownOfferReportsItsNameAndShowCount) {
    Table table(LiveCatalogue);
    auto reporter = std::make_shared<StoreItems::Testing::RecordingReporter>();
    OfferAnalyticsPurchaseHandler handler(table.List, std::shared_ptr<Statistics::IReporter>(reporter));
    const auto product = [](const std::string& name) {
        return StoreItemsIntegration::StandInProduct(name, "com.test." + name, {}, {});
    };
    handler.OnPurchased(product("StarterKit"));
    EXPECT_TRUE(reporter->Events.empty()) << "never shown";

    table.Tutorial->Reset(true);
    table.Triggers.Restart->Check();
    // Three hours outlast the kit's two, so the second Check can start it again and bring the show
    // count to the expected 2.
    table.Clock->Advance(3h);
    table.History->Reset({0, 0});
    table.Triggers.Restart->Check();
    handler.OnPurchased(product("StarterKit"));
    ASSERT_EQ(reporter->Events.size(), 1U);
    EXPECT_EQ(reporter->Events[0].Name, "offer_purchased_upon_display");
    EXPECT_EQ(reporter->Events[0].Values, (Statistics::IReporter::Parameters{
                                              {"offer_name", std::string("StarterKit")}, {"show_count", 2}}));
}

TEST(OffersTableTest, SessionsAndDaysSinceTheStartOrAnotherOfferFireOnANewSessionOrTheFirstSyncAfterIt) {
    Table table(LiveCatalogue);
    auto sessions = table.Container.Resolve<ProjectUtils::SessionsStatistics>();
    auto retention = table.Container.Resolve<ProjectUtils::RetentionInfo>();
    const auto trigger = std::make_shared<RetentionOfferTrigger>(table.Activator, table.History);
    trigger->AddSessionsTrigger("StarsNewestOffer1", 2);
    trigger->AddDaysTrigger("LifeTimeNewestOffer", "StarsNewestOffer1", 1);
    OffersTriggerSessionHandler handler(trigger, table.Point);
    // The start is session 1, day 1. The stars offer needs two sessions since then, so session 3;
    // the lifetime offer needs one day since the activation of the stars offer, not since the
    // start.
    table.History->Reset({1, 1});

    sessions->Reset(2);
    handler.OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted);
    EXPECT_TRUE(table.Active().empty()) << "one session since the start";
    sessions->Reset(3);
    // 3 - 1 = 2 sessions would suffice, so the kind of resume alone prevents the start here.
    handler.OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    EXPECT_TRUE(table.Active().empty()) << "a short pause is no new session";
    table.Clock->SetAvailable(false);
    handler.OnResumeSession(ProjectUtils::SessionStatus::SessionRestarted);
    EXPECT_TRUE(table.Active().empty()) << "lost while the clock is not synchronised";
    table.Clock->SetAvailable(true);
    handler.OnSynced(table.Clock->GetCurrentTimeStamp());
    // Records the stars offer at day 1, the base from which the days trigger counts; on day 2 the
    // difference is the required 1.
    table.Record();
    EXPECT_EQ(table.Active(), (std::vector<std::string>{"StarsNewestOffer1"}))
        << "but tried again at the sync";

    table.Clock->Advance(24h);
    handler.OnSynced(table.Clock->GetCurrentTimeStamp());
    EXPECT_EQ(table.List->GetShowCount("LifeTimeNewestOffer"), 0)
        << "a synced session waits for the next one";
    sessions->Reset(4);
    handler.OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted);
    EXPECT_EQ(table.List->GetShowCount("LifeTimeNewestOffer"), 1) << "a day after the other offer";
    EXPECT_EQ(retention->GetRetentionDay(), 2U);
}

}  // namespace
}  // namespace OffersSystem
