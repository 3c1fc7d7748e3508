/*
 * Runs the tickets as TicketInstaller binds them, with a recording reporter and one extra observer
 * added. The tests change the count through the processor, the balance or the tickets video, then
 * compare what the observer heard, what was reported and what is left.
 */
#include "currencies/tickets/TicketsProcessorDecorator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "currencies/tickets/TicketInstaller.h"
#include "currencies/tickets/TicketsBalance.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "di/Container.h"

namespace Tickets {
namespace {

using Ads::RewardedVideoLocation;

// What an observer heard, with the count it saw then.
class RecordingObserver final : public ITicketsObserver {
public:
    using Inject = di::Deps<TicketsBalance>;
    explicit RecordingObserver(std::shared_ptr<const TicketsBalance> balance)
        : m_Balance(std::move(balance)) {}

    // An entry ends with the count at the time of the call, so "+5 RewardedVideo at 0" shows that
    // the credit had not yet reached the balance.
    void OnActivateTickets(std::string_view action, std::uint32_t value) override {
        Heard.push_back("+" + std::to_string(value) + " " + std::string(action) + " at " +
                        std::to_string(m_Balance->Value()));
    }
    void OnSpendTickets(RewardedVideoLocation location, std::uint32_t value) override {
        // The location is written as its enum number, which is why the expected texts hold 9 and
        // 13.
        Heard.push_back("-" + std::to_string(value) + " " + std::to_string(static_cast<int>(location)) +
                        " at " + std::to_string(m_Balance->Value()));
    }

    std::vector<std::string> Heard;

private:
    std::shared_ptr<const TicketsBalance> m_Balance;
};

class TicketsProcessorDecoratorTest : public ::testing::Test {
protected:
    TicketsProcessorDecoratorTest() {
        Container.Install<TicketInstaller>();
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        // Bound before the processor is resolved, because the dispatcher collects the bound
        // observers once, when it is made. An observer bound later would hear nothing.
        Container.Bind<ITicketsObserver>().To<RecordingObserver>().AsSingle();
        Processor = Container.Resolve<ITicketsProcessor>();
        Balance = Container.Resolve<TicketsBalance>();
        // Counts on the observers coming back in binding order, with this one after the
        // installer's TicketsReporter; the static cast doesn't check the type. AsSingle makes it
        // the same object the dispatcher tells.
        Observer =
            std::static_pointer_cast<RecordingObserver>(Container.ResolveAll<ITicketsObserver>().back());
    }

    di::Container Container;
    std::shared_ptr<Testing::RecordingReporter> Reporter = std::make_shared<Testing::RecordingReporter>();
    std::shared_ptr<ITicketsProcessor> Processor;
    std::shared_ptr<TicketsBalance> Balance;
    std::shared_ptr<RecordingObserver> Observer;
};

TEST_F(TicketsProcessorDecoratorTest, ObserversHearOfACreditAndASpendBeforeTheBalanceShowsIt) {
    Processor->ActivateTickets("RewardedVideo", 5);
    Processor->ActivateTickets("", 2);
    Processor->SpendTickets(RewardedVideoLocation::TimeStop, 3);

    // The counts 0, 5 and 7 are those before each change, and the last spend leaves 7 - 3 = 4. The
    // empty action leaves two spaces in a row.
    EXPECT_EQ(Observer->Heard, (std::vector<std::string>{"+5 RewardedVideo at 0", "+2  at 5", "-3 9 at 7"}));
    EXPECT_EQ(Processor->TicketsCount(), 4u);
    EXPECT_EQ(Balance->Value(), 4u);
}

TEST_F(TicketsProcessorDecoratorTest,
       SpendingExactlyTheBalanceLeavesNoneAndOneMoreChangesNothingAndTellsNobody) {
    // Set directly, so that nothing has been heard before the spend under test.
    Balance->Set(4);
    Processor->SpendTickets(RewardedVideoLocation::LifeTimeAlert, 5);
    EXPECT_EQ(Balance->Value(), 4u);
    EXPECT_TRUE(Observer->Heard.empty());
    EXPECT_TRUE(Reporter->Events.empty()) << "no tickets_use for tickets never paid";

    // Exactly the balance: 4 is not less than 4, so the spend goes through and is heard while the
    // count is still 4.
    Processor->SpendTickets(RewardedVideoLocation::LifeTimeAlert, 4);
    EXPECT_EQ(Balance->Value(), 0u);
    EXPECT_EQ(Observer->Heard, (std::vector<std::string>{"-4 13 at 4"}));
}

TEST_F(TicketsProcessorDecoratorTest, ASpendReportsTicketsUseWithTheLocationsAnalyticsNameOnly) {
    Balance->Set(10);
    Processor->SpendTickets(RewardedVideoLocation::LifeTimeStore, 2);
    Processor->SpendTickets(RewardedVideoLocation::TimeSpeedUp, 1);
    Processor->ActivateTickets("CardsGame", 3);

    // Three calls give two events, as the credit adds none. LifeTimeStore goes out as "Age", so
    // the analytics name need not match the enumerator's.
    EXPECT_EQ(Reporter->Events, (std::vector<Testing::RecordingReporter::Event>{
                                    {"tickets_use", {{"location", std::string("Age")}}},
                                    {"tickets_use", {{"location", std::string("TimeSpeedUp")}}}}));
}

TEST_F(TicketsProcessorDecoratorTest, DirectChangesOfTheBalanceReachNoObserver) {
    Balance->Add(6);
    Balance->Spend(2);
    // The processor reads the same balance object, so it sees 6 - 2 = 4 without having made the
    // changes.
    EXPECT_EQ(Processor->TicketsCount(), 4u);
    EXPECT_TRUE(Observer->Heard.empty());
    EXPECT_TRUE(Reporter->Events.empty());
}

TEST_F(TicketsProcessorDecoratorTest, TheTicketsVideoPaysOneTicketAtBothPlacesAsAVideosCredit) {
    std::shared_ptr<Ads::IRewardedVideoRewardActivator> video;
    // The container returns base pointers, so the tickets video is recognized by its exact list of
    // locations, order included.
    for (auto& activator : Container.ResolveAll<Ads::IRewardedVideoRewardActivator>()) {
        if (activator->Locations() ==
            std::vector<RewardedVideoLocation>{RewardedVideoLocation::TicketsMain,
                                               RewardedVideoLocation::TicketsDialog}) {
            video = activator;
        }
    }
    // An assert rather than an expect, to stop before the null pointer would be used.
    ASSERT_NE(video, nullptr);
    // The two calls differ in item and flag, yet each pays one ticket.
    video->Activate(RewardedVideoLocation::TicketsMain, "Tickets4", false);
    video->Activate(RewardedVideoLocation::TicketsDialog, {}, true);
    EXPECT_EQ(Balance->Value(), 2u);
    EXPECT_EQ(Observer->Heard, (std::vector<std::string>{"+1 RewardedVideo at 0", "+1 RewardedVideo at 1"}));
    EXPECT_TRUE(Reporter->Events.empty()) << "a credit logs no tickets_use";
}

}  // namespace
}  // namespace Tickets
