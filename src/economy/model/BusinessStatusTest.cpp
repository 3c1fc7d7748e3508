/*
 * Checks how a business moves between its statuses: opening after its predecessor, counting down
 * on the server clock, waiting while that clock is away, and being sped up, unlocked or bought.
 * Each case builds a Chain from the same table rows, loads a record, moves time on with Seconds
 * and reads the status and the saved texts. A last group checks the text forms of dates and spans
 * that those saves rely on, up to the ends of their ranges.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "economy/model/Business.h"
#include "economy/save/TimeTexts.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

using namespace std::chrono_literals;
using testing::Chain;
using testing::Noon;

// The second business unlocks an hour after the first is bought, the third at once.
const std::string Rows =
    "business_1,1000,10,1500,5,3000,00:00:00,5,\n"
    "business_2,2000,30,2500,10,6000,01:00:00,3,\n"
    "business_3,4000,50,5000,20,9000,00:00:00,2,\n";

// A record with the first business bought, so the second is the one under test. By default it has
// neither a start time nor a speed-up. The third has no entry, and Load adds a fresh one.
BusinessSystemData FirstBought(std::string unlockedTime = std::string(BusinessData::DefaultTime),
                               std::string reduced = std::string(BusinessData::ZeroSpan)) {
    BusinessSystemData data;
    BusinessData first = BusinessData::Fresh("business_1");
    first.IsBought = true;
    BusinessData second = BusinessData::Fresh("business_2");
    second.UnlockedTime = std::move(unlockedTime);
    second.TimeReduced = std::move(reduced);
    data.BusinessDatas = {first, second};
    return data;
}

TEST(BusinessStatusTest, TheChainOpensOneBusinessAtATime) {
    Chain chain(Rows);
    chain.Load();
    EXPECT_EQ(chain.At(0).Status(), BusinessStatus::Unlocked);
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::Locked);
    EXPECT_EQ(chain.At(2).Status(), BusinessStatus::Locked);
    // Exactly the price of the first business.
    chain.Currency->Coins = 1000;
    chain.At(0).TryToBuyBusiness();
    // The countdown starts at the purchase, without the business layer ever shown.
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::InColdown);
    EXPECT_EQ(TimeTexts::ParseDateTime(chain.At(1).Data().UnlockedTime), Noon);
    // Its own row has no countdown, but its predecessor is not bought yet.
    EXPECT_EQ(chain.At(2).Status(), BusinessStatus::Locked);
}

TEST(BusinessStatusTest, ACountdownThatEndedWhileTheGameWasClosedIsUnlockedAtLoad) {
    Chain chain(Rows);
    // The countdown is one hour and began a day ago, so it is over before the first frame.
    chain.Load(FirstBought(TimeTexts::FormatDateTime(Noon - 24h)));
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::Unlocked);
}

TEST(BusinessStatusTest, ACountdownTicksOnTheServerClockAndUnlocks) {
    Chain chain(Rows);
    std::vector<std::string> ticks;
    // Started 59:57 ago out of 60:00, which leaves 3 seconds.
    chain.Load(FirstBought(TimeTexts::FormatDateTime(Noon - 59min - 57s)));
    Business& business = chain.At(1);
    business.OnCooldownTick().Add([&](const std::string& left) { ticks.push_back(left); });
    std::vector<BusinessStatus> statuses;
    // Added after Load, so the list misses the statuses set while loading and should hold the
    // unlock alone.
    business.OnStatusChange().Add([&](BusinessStatus status) { statuses.push_back(status); });
    EXPECT_EQ(business.Status(), BusinessStatus::InColdown);
    EXPECT_EQ(business.GetCooldownLeft(), std::chrono::duration_cast<platform::TimeSpan>(3s));
    // One second more than is left, to show that the unlock is not raised again.
    chain.Seconds(4);
    EXPECT_EQ(business.Status(), BusinessStatus::Unlocked);
    EXPECT_EQ(statuses, (std::vector<BusinessStatus>{BusinessStatus::Unlocked}));
    ASSERT_FALSE(ticks.empty());
    // The first tick comes after one second has passed, so it shows 2 and not 3.
    EXPECT_EQ(ticks.front(), "00:00:02");
}

TEST(BusinessStatusTest, WithoutTheServerClockItWaitsAndThenCountsDown) {
    // The second argument starts the chain with the server clock unavailable.
    Chain chain(Rows, false);
    chain.Load(FirstBought());
    Business& business = chain.At(1);
    EXPECT_EQ(business.Status(), BusinessStatus::NoInternet);
    chain.Seconds(5);
    EXPECT_EQ(business.Status(), BusinessStatus::NoInternet);
    // No start is written while the clock is away; a made-up one would count from the wrong
    // moment.
    EXPECT_EQ(business.Data().UnlockedTime, BusinessData::DefaultTime);
    chain.Clock->SetAvailable(true);
    chain.Seconds(2);
    EXPECT_EQ(business.Status(), BusinessStatus::InColdown);
    // Five seconds without the clock, then one until the wait notices it: the countdown starts
    // there and not at the load.
    EXPECT_EQ(TimeTexts::ParseDateTime(business.Data().UnlockedTime), Noon + 5s + 1s);
}

TEST(BusinessStatusTest, NoCountdownNeedsNoClock) {
    Chain chain(Rows, false);
    BusinessSystemData data = FirstBought();
    // With the second bought, the third is next, and its row has a zero countdown, so there is no
    // start time to ask the clock for.
    data.BusinessDatas[1].IsBought = true;
    chain.Load(data);
    EXPECT_EQ(chain.At(2).Status(), BusinessStatus::Unlocked);
}

TEST(BusinessStatusTest, TheWaitForTheClockEndsWithoutEffectOnceTheBusinessMovedOn) {
    Chain chain(Rows, false);
    chain.Load(FirstBought());
    // Bought while the wait for the clock is still pending. When the clock returns, the wait must
    // neither put the business back into a countdown nor write a start time.
    chain.At(1).BuyBusinessForFree();
    chain.Clock->SetAvailable(true);
    chain.Seconds(3);
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::Bought);
    EXPECT_EQ(chain.At(1).Data().UnlockedTime, BusinessData::DefaultTime);
    // Free: no coins taken and no run started.
    EXPECT_DOUBLE_EQ(chain.At(1).Data().CollectingIncome, 0);
    EXPECT_EQ(chain.At(2).Status(), BusinessStatus::Unlocked);
}

TEST(BusinessStatusTest, AReloadEndsTheWaitOfTheOldChain) {
    Chain chain(Rows, false);
    chain.Load(FirstBought());
    // Replaces the chain while its second business still waits. If that wait went on, it would
    // reach a business that no longer exists.
    chain.Load(FirstBought());
    chain.Clock->SetAvailable(true);
    chain.Seconds(3);
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::InColdown);
}

TEST(BusinessStatusTest, ASpeedUpLongerThanTheTimeLeftUnlocksAtOnce) {
    Chain chain(Rows);
    // Half of the hour has passed: 30 minutes left, 20 after the first speed-up, and the second is
    // longer than that.
    chain.Load(FirstBought(TimeTexts::FormatDateTime(Noon - 30min)));
    Business& business = chain.At(1);
    business.TryToShowAd(std::chrono::duration_cast<platform::TimeSpan>(10min));
    EXPECT_EQ(business.Data().TimeReduced, "00:10:00");
    EXPECT_EQ(business.GetCooldownLeft(), std::chrono::duration_cast<platform::TimeSpan>(20min));
    business.TryToShowAd(std::chrono::duration_cast<platform::TimeSpan>(1h));
    EXPECT_EQ(business.Status(), BusinessStatus::Unlocked);
    // The saved sum keeps the full length of both speed-ups and is not cut to the time that was
    // left.
    EXPECT_EQ(business.Data().TimeReduced, "01:10:00");
}

TEST(BusinessStatusTest, SavedSpeedUpsShortenTheCountdownOnce) {
    Chain chain(Rows);
    // 60 minutes less 30 passed and 20 saved leaves 10. Taking the saved part twice would have
    // unlocked the business.
    chain.Load(FirstBought(TimeTexts::FormatDateTime(Noon - 30min), "00:20:00"));
    EXPECT_EQ(chain.At(1).GetCooldownLeft(), std::chrono::duration_cast<platform::TimeSpan>(10min));
    Chain late(Rows);
    // Here 30 passed and 40 saved exceed the hour, so it is unlocked at load.
    late.Load(FirstBought(TimeTexts::FormatDateTime(Noon - 30min), "00:40:00"));
    EXPECT_EQ(late.At(1).Status(), BusinessStatus::Unlocked);
}

TEST(BusinessStatusTest, ASpeedUpPaidWithoutTheClockIsKeptForTheCountdown) {
    Chain chain(Rows, false);
    chain.Load(FirstBought());
    Business& business = chain.At(1);
    // There is no countdown to shorten yet, so the speed-up is stored and taken off once one
    // starts: 60 less 15 is 45.
    business.TryToShowAd(std::chrono::duration_cast<platform::TimeSpan>(15min));
    EXPECT_EQ(business.Data().TimeReduced, "00:15:00");
    chain.Clock->SetAvailable(true);
    chain.Seconds(2);
    EXPECT_EQ(business.GetCooldownLeft(), std::chrono::duration_cast<platform::TimeSpan>(45min));
    // Not while locked or unlocked.
    chain.At(2).TryToShowAd(std::chrono::duration_cast<platform::TimeSpan>(5min));
    EXPECT_EQ(chain.At(2).Data().TimeReduced, BusinessData::ZeroSpan);
}

TEST(BusinessStatusTest, UnlockAndFinishingTheCountdownOpenThePurchase) {
    Chain chain(Rows);
    chain.Load(FirstBought());
    chain.At(1).TryToFinishCooldown();
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::Unlocked);
    // Unlock works on a locked business too, although its predecessor is not bought.
    chain.At(2).Unlock();
    EXPECT_EQ(chain.At(2).Status(), BusinessStatus::Unlocked);
    // A bought business must not fall back to being for sale.
    chain.At(0).Unlock();
    EXPECT_EQ(chain.At(0).Status(), BusinessStatus::Bought);
    // Gives a leftover countdown the time to act; the status has to stay as it is.
    chain.Seconds(2);
    EXPECT_EQ(chain.At(1).Status(), BusinessStatus::Unlocked);
}

TEST(BusinessStatusTest, ACountdownBusinessCanBeSpedUpAndBoughtWithEnoughCoins) {
    Chain chain(Rows);
    chain.Load(FirstBought());
    EXPECT_FALSE(chain.At(1).CouldSpeedUpAndBuyBusiness());
    // The exact price of the second business, which is still counting down: it could be sped up
    // and bought, but not bought directly.
    chain.Currency->Coins = 2000;
    EXPECT_TRUE(chain.At(1).CouldSpeedUpAndBuyBusiness());
    EXPECT_FALSE(chain.At(1).CouldBuyBusiness());
    // Coins alone don't end a countdown, so this attempt changes nothing.
    chain.At(1).TryToBuyBusiness();
    EXPECT_FALSE(chain.At(1).IsCompleted());
}

TEST(BusinessStatusTest, BuyingTheLastBusinessWakesNobody) {
    Chain chain(Rows);
    BusinessSystemData data = FirstBought();
    data.BusinessDatas[1].IsBought = true;
    chain.Load(data);
    chain.Currency->Coins = 4000;
    // No business follows this one, so the purchase has to finish without a neighbour to open.
    chain.At(2).TryToBuyBusiness();
    EXPECT_TRUE(chain.Manager->AllBusinessesBought());
}

TEST(TimeTextsTest, WritesAndReadsTheSavedForms) {
    EXPECT_EQ(TimeTexts::FormatDateTime(Noon), "2024-03-01T12:00:00");
    // Trailing zeros of the fraction are dropped: .25, not .250.
    EXPECT_EQ(TimeTexts::FormatDateTime(Noon + 250ms), "2024-03-01T12:00:00.25");
    EXPECT_EQ(TimeTexts::ParseDateTime("2024-03-01T12:00:00.25"), Noon + 250ms);
    // The form is right but the day does not exist; the next text has a space in place of the T.
    EXPECT_FALSE(TimeTexts::ParseDateTime("2024-02-30T12:00:00"));
    EXPECT_FALSE(TimeTexts::ParseDateTime("2024-03-01 12:00:00"));
    // The text for "no start yet" is itself a readable date, so being readable does not prove that
    // a countdown has begun.
    EXPECT_EQ(TimeTexts::ParseDateTime(BusinessData::DefaultTime).has_value(), true);
    // 26 hours become one day and two hours, with a dot after the days.
    EXPECT_EQ(TimeTexts::FormatTimeSpan(std::chrono::duration_cast<platform::TimeSpan>(26h + 3min + 4s)),
              "1.02:03:04");
    // A span counts units of 100 nanoseconds, so five of them need seven digits of fraction.
    EXPECT_EQ(TimeTexts::FormatTimeSpan(platform::TimeSpan(5)), "00:00:00.0000005");
    EXPECT_EQ(TimeTexts::ParseTimeSpan("1.02:03:04"),
              std::chrono::duration_cast<platform::TimeSpan>(26h + 3min + 4s));
    EXPECT_EQ(TimeTexts::ParseTimeSpan("-00:00:01"), -std::chrono::duration_cast<platform::TimeSpan>(1s));
    // Minutes stop at 59; they are not carried over into hours.
    EXPECT_FALSE(TimeTexts::ParseTimeSpan("00:61:00"));
    EXPECT_FALSE(TimeTexts::ParseTimeSpan("tomorrow"));
    // The largest span is a little over 10675199 days; eight digits of days would overflow it.
    EXPECT_EQ(
        TimeTexts::ParseTimeSpan("10675199.02:48:04"),
        std::chrono::duration_cast<platform::TimeSpan>(std::chrono::days(10'675'199) + 2h + 48min + 4s));
    EXPECT_FALSE(TimeTexts::ParseTimeSpan("10675199.02:48:05"));
    EXPECT_FALSE(TimeTexts::ParseTimeSpan("10675200.00:00:00"));
    EXPECT_FALSE(TimeTexts::ParseTimeSpan("-99999999.23:59:59"));
}

// Speed-ups past the whole countdown shorten nothing more, and the countdown's end stays within
// the clock, wherever in its range the countdown started.
TEST(BusinessStatusTest, SavedSpeedUpsOfAnyLengthUnlockWithoutLeavingTheClock) {
    // A speed-up takes off at most the whole hour, so the end never falls before the start. For
    // 11:30 the end is 11:30 again, past at noon. For the last second of the year 9999 it is that
    // second, still ahead, so the business keeps counting.
    const struct {
        const char* Start;
        const char* Reduced;
        BusinessStatus Status;
    } cases[] = {
        {"0001-01-01T00:00:01", "10675199.02:48:04", BusinessStatus::Unlocked},
        // Past the largest span: no speed-up at all, and the hour has long passed.
        {"0001-01-01T00:00:01", "99999999.23:59:59", BusinessStatus::Unlocked},
        {"2024-03-01T11:30:00", "10675199.02:48:04", BusinessStatus::Unlocked},
        // Started in the clock's last second: it waits for it.
        {"9999-12-31T23:59:59", "10675199.02:48:04", BusinessStatus::InColdown},
    };
    for (const auto& c : cases) {
        Chain chain(Rows);
        chain.Load(FirstBought(c.Start, c.Reduced));
        // The streamed texts name the failing row, since all of them share one loop.
        EXPECT_EQ(chain.At(1).Status(), c.Status) << c.Start << " " << c.Reduced;
        // Even where the end lies centuries back, the time left is zero and not negative.
        EXPECT_GE(chain.At(1).GetCooldownLeft(), platform::TimeSpan::zero());
    }
}

}  // namespace
}  // namespace BusinessSystem
