/*
 * Checks the doubling, the ticket price, the saved record and the restart rules of the coins video
 * reward. The tests drive real objects: takes go through the place activator into a real balance,
 * and the results are read from the reward that all parts of the fixture share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/video/CounterBasedReward.h"
#include "core/money/Balance.h"
#include "frame/save/ValueContainers.h"

namespace Ads::VideoReward {
namespace {

using ProjectUtils::BigNumber;
using SaveSystem::Json;

// One reward with the default table, plus the activator and the price that work on it.
struct CoinsVideo {
    std::shared_ptr<CounterBasedReward> Reward = std::make_shared<CounterBasedReward>(
        BigNumber(CounterBasedReward::StartReward), CounterBasedReward::DefaultCountValues());
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Declared after Updates, Coins and Reward because members are initialised in that order;
    // earlier, it would copy pointers not yet set. The type needs its namespace, since this member
    // has the same name.
    CoinsVideoRewardRewardActivator Activator{
        std::make_shared<VideoReward::Activator>(Updates, Coins, Reward)};
    CoinsVideoRewardTicketsCostComponent Price{
        std::make_shared<CoinsToTicketsConvertor>(CoinsToTicketsConvertor::CoinsToTicketsConvertTable()),
        Reward};

    // Plays the given number of takes from the main view. The flag marks a take paid with tickets,
    // which pays and counts the same.
    void Takes(int count, bool forTickets = false) {
        for (int i = 0; i < count; ++i) {
            Activator.Activate(RewardedVideoLocation::CoinsMain, {}, forTickets);
        }
    }
};

TEST(CoinsVideoRewardTest, TenTakesAtAnAmountDoubleIt) {
    CoinsVideo video;
    video.Takes(9);
    EXPECT_EQ(video.Reward->Counter(), 9u);
    // Nine takes have paid 4500; the tenth adds 500, not 1000, and only then is the amount
    // doubled.
    video.Takes(1, true);
    EXPECT_EQ(video.Coins->Value(), BigNumber(5000)) << "the tenth still pays the amount before it doubles";
    EXPECT_EQ(video.Reward->GetCurrentValue(), BigNumber(1000));
    EXPECT_EQ(video.Reward->Counter(), 0u);
    EXPECT_EQ(video.Reward->NextTarget(), 10u);

    video.Takes(10);
    // 5000 from before plus ten takes of 1000.
    EXPECT_EQ(video.Coins->Value(), BigNumber(15000));
    EXPECT_EQ(video.Reward->GetCurrentValue(), BigNumber(2000));
    EXPECT_EQ(video.Reward->NextTarget(), 15u);

    // Twice the table's last amount, to show that its 100 takes hold beyond the end.
    video.Reward->Reset(BigNumber(1'024'000), 0);
    EXPECT_EQ(video.Reward->NextTarget(), 100u) << "every amount from 512,000 on";
}

TEST(CoinsVideoRewardTest, TheTicketsPriceFollowsTheAmountAtEveryCoinsPlaceAndTheBankruptcy) {
    CoinsVideo video;
    const struct {
        // The pairs around 1000 pin a price step: 1000.5 coins still cost 1 ticket, 1001 cost 2.
        double Amount;
        std::uint32_t Tickets;
    } cases[] = {{500, 1}, {1000, 1}, {1000.5, 1}, {1001, 2}, {64000, 6}, {1'000'000, 9}, {2'048'000, 10}};
    for (const auto& c : cases) {
        // Sets the amount directly, so no takes are needed to reach it.
        video.Reward->Reset(BigNumber(c.Amount), 0);
        EXPECT_EQ(video.Price.GetRequiredTicketsCount({RewardedVideoLocation::CoinsStore, {}}), c.Tickets)
            << c.Amount;
    }
    EXPECT_EQ(video.Price.Locations(),
              (std::vector<RewardedVideoLocation>{
                  RewardedVideoLocation::CoinsMain, RewardedVideoLocation::CoinsStore,
                  RewardedVideoLocation::CoinsSlots, RewardedVideoLocation::CoinsAlert,
                  RewardedVideoLocation::CoinsBankrupt}));
    EXPECT_EQ(video.Activator.Locations().size(), 4u) << "the bankruptcy pays its own way";
}

TEST(CoinsVideoRewardTest, TheRecordRoundTripsAndAnAmountOfNothingStartsOver) {
    CoinsVideo video;
    // Ten takes at 500 double the amount, and three at 1000 follow, hence counter 3 and 1000 in
    // the record.
    video.Takes(13);
    SaveHandler handler(video.Reward);
    SaveSystem::JsonWriteValueContainer written;
    handler.Save(written);
    EXPECT_EQ(written.GetRoot().dump(),
              R"({"CoinsVideoReward":{"Counter":3,"CurrentReward":{"Value":1000.0}}})");

    const struct {
        const char* Name;
        Json Stored;
        double Amount;
        std::uint32_t Counter;
        std::uint32_t Target;
    } cases[] = {
        {"saved", Json{{"CoinsVideoReward", {{"Counter", 7}, {"CurrentReward", {{"Value", 4000}}}}}}, 4000, 7,
         20},
        {"written", written.GetRoot(), 1000, 3, 10},
        {"nothing", Json{{"CoinsVideoReward", {{"Counter", 7}, {"CurrentReward", {{"Value", 0}}}}}}, 500, 0,
         10},
        {"below nothing", Json{{"CoinsVideoReward", {{"Counter", 7}, {"CurrentReward", {{"Value", -8}}}}}},
         500, 0, 10},
        {"missing", Json::object(), 500, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CoinsVideo loaded;
        // Leaves the reward at 2000 with counter 5, which matches no expected result, so a load
        // that changed nothing would fail.
        loaded.Takes(25);
        SaveHandler(loaded.Reward).Load(SaveSystem::JsonReadValueContainer(c.Stored));
        EXPECT_EQ(loaded.Reward->GetCurrentValue(), BigNumber(c.Amount));
        EXPECT_EQ(loaded.Reward->Counter(), c.Counter);
        EXPECT_EQ(loaded.Reward->NextTarget(), c.Target);
    }
}

TEST(CoinsVideoRewardTest, OnlyAHardModeLifeThatIsNoBankruptcyKeepsTheProgress) {
    const struct {
        bool HardMode;
        bool Bankrupt;
        // Of the four combinations, only hard mode without bankruptcy keeps the progress;
        // bankruptcy wins over hard mode.
        bool Keeps;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, false}};
    for (const auto& c : cases) {
        CoinsVideo video;
        // Leaves 1000 coins and counter 3, so a kept reward differs from a fresh one in both
        // values.
        video.Takes(13);
        SaveSystem::RestartSettings settings;
        settings.HardMode = c.HardMode;
        settings.Bankrupt = c.Bankrupt;
        SaveHandler(video.Reward).Restart(settings);
        EXPECT_EQ(video.Reward->GetCurrentValue(), BigNumber(c.Keeps ? 1000 : 500))
            << c.HardMode << c.Bankrupt;
        EXPECT_EQ(video.Reward->Counter(), c.Keeps ? 3u : 0u);
    }
}

}  // namespace
}  // namespace Ads::VideoReward
