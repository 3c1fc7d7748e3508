#include "currencies/tickets/TicketsProcessorDecorator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

    void OnActivateTickets(std::string_view action, std::uint32_t value) override {
        Heard.push_back("+" + std::to_string(value) + " " + std::string(action) + " at " +
                        std::to_string(m_Balance->Value()));
    }
    void OnSpendTickets(RewardedVideoLocation location, std::uint32_t value) override {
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
        container.Install<TicketInstaller>();
        container.Bind<Statistics::IReporter>().FromInstance(reporter);
        container.Bind<ITicketsObserver>().To<RecordingObserver>().AsSingle();
        processor = container.Resolve<ITicketsProcessor>();
        balance = container.Resolve<TicketsBalance>();
        observer =
            std::static_pointer_cast<RecordingObserver>(container.ResolveAll<ITicketsObserver>().back());
    }

    di::Container container;
    std::shared_ptr<Testing::RecordingReporter> reporter = std::make_shared<Testing::RecordingReporter>();
    std::shared_ptr<ITicketsProcessor> processor;
    std::shared_ptr<TicketsBalance> balance;
    std::shared_ptr<RecordingObserver> observer;
};

TEST_F(TicketsProcessorDecoratorTest, ObserversHearOfACreditAndASpendBeforeTheBalanceShowsIt) {
    processor->ActivateTickets("RewardedVideo", 5);
    processor->ActivateTickets("", 2);
    processor->SpendTickets(RewardedVideoLocation::TimeStop, 3);

    EXPECT_EQ(observer->Heard, (std::vector<std::string>{"+5 RewardedVideo at 0", "+2  at 5", "-3 9 at 7"}));
    EXPECT_EQ(processor->TicketsCount(), 4u);
    EXPECT_EQ(balance->Value(), 4u);
}

TEST_F(TicketsProcessorDecoratorTest,
       SpendingExactlyTheBalanceLeavesNoneAndOneMoreChangesNothingAndTellsNobody) {
    balance->Set(4);
    processor->SpendTickets(RewardedVideoLocation::LifeTimeAlert, 5);
    EXPECT_EQ(balance->Value(), 4u);
    EXPECT_TRUE(observer->Heard.empty());
    EXPECT_TRUE(reporter->Events.empty()) << "no tickets_use for tickets never paid";

    processor->SpendTickets(RewardedVideoLocation::LifeTimeAlert, 4);
    EXPECT_EQ(balance->Value(), 0u);
    EXPECT_EQ(observer->Heard, (std::vector<std::string>{"-4 13 at 4"}));
}

TEST_F(TicketsProcessorDecoratorTest, ASpendReportsTicketsUseWithTheLocationsAnalyticsNameOnly) {
    balance->Set(10);
    processor->SpendTickets(RewardedVideoLocation::LifeTimeStore, 2);
    processor->SpendTickets(RewardedVideoLocation::TimeSpeedUp, 1);
    processor->ActivateTickets("CardsGame", 3);

    EXPECT_EQ(reporter->Events, (std::vector<Testing::RecordingReporter::Event>{
                                    {"tickets_use", {{"location", std::string("Age")}}},
                                    {"tickets_use", {{"location", std::string("TimeSpeedUp")}}}}));
}

TEST_F(TicketsProcessorDecoratorTest, DirectChangesOfTheBalanceReachNoObserver) {
    balance->Add(6);
    balance->Spend(2);
    EXPECT_EQ(processor->TicketsCount(), 4u);
    EXPECT_TRUE(observer->Heard.empty());
    EXPECT_TRUE(reporter->Events.empty());
}

}  // namespace
}  // namespace Tickets
