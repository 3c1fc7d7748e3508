/*
 * Drives the purchase path through real grants, claims and saves, and checks the effects in one
 * shared journal. CountPath wires a manager, a dispatcher and a claim action together, with fakes
 * for the reporter, the reward consumer and the dialogs that write to that journal. The order of
 * its entries therefore shows the order of the effects, and tests clear it to look at a single
 * claim.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/save/ValueContainers.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/TicketsReward.h"
#include "store/ladder/count/PurchaseCountRewards.h"
#include "store/testing/StoreWorld.h"

namespace PurchaseRewardSystem {
namespace {

using StoreItems::Testing::Journal;
using Json = SaveSystem::Json;

// Takes over the screen for tickets and nothing else, so the two check points of CountPath cover
// both branches of a claim: tickets hold back the update post, coins let it through.
class Dialogs final : public IRewardDialogPerformer {
public:
    explicit Dialogs(std::shared_ptr<Journal> log) : m_Log(std::move(log)) {}
    bool Show(const RewardSystem::RewardPtr& reward) override {
        const bool tickets = reward->Kind() == RewardSystem::TicketsReward::KindTag;
        m_Log->push_back(tickets ? "dialog RewardTickets" : "no dialog");
        return tickets;
    }

private:
    std::shared_ptr<Journal> m_Log;
};

class AppsFlyer final : public Statistics::IAppsFlyerReporter {
public:
    explicit AppsFlyer(std::shared_ptr<Journal> log) : m_Log(std::move(log)) {}
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // Writes down just the first parameter, giving entries such as "purchase_reward count=1".
        m_Log->push_back(std::string(name) + " " + parameters.at(0).first + "=" + parameters.at(0).second);
    }

private:
    std::shared_ptr<Journal> m_Log;
};

// Check points (3 steps, 50 tickets) and (2 more, 1000 coins).
struct CountPath {
    // Declared first because members are initialised in order and the fakes below copy this
    // pointer.
    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    std::shared_ptr<RewardManager> Manager =
        std::make_shared<RewardManager>(std::vector<std::pair<int, RewardSystem::RewardPtr>>{
            {3, std::make_shared<RewardSystem::TicketsReward>(50)},
            {2, std::make_shared<RewardSystem::CoinsReward>(1000U)}});
    std::shared_ptr<RewardDispatcher> Dispatcher = std::make_shared<RewardDispatcher>(
        std::vector<std::shared_ptr<IRewardHandler>>{std::make_shared<StatisticsReporter>(
            di::Optional<Statistics::IAppsFlyerReporter>(std::make_shared<AppsFlyer>(Log)))});
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Grants and Claim must share one Manager, or a claim would not see the steps that the grants
    // add.
    ActivationHandler Grants{Manager, Dispatcher};
    ConsumeRewardUserAction Claim{
        Manager,
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{
                std::make_shared<StoreItems::Testing::RecordingConsumer>(Log)}),
        Dispatcher, di::Optional<IRewardDialogPerformer>(std::make_shared<Dialogs>(Log)), Updates};
    struct Posts final : ProjectUtils::IUpdateDispatcher::IObserver {
        std::shared_ptr<Journal> Log;
        void OnUpdate() override { Log->push_back("update"); }
    } Observer;

    CountPath() {
        // Set before the observer is registered, since OnUpdate writes through this pointer.
        Observer.Log = Log;
        Updates->AddObserver(&Observer, 0);
    }
    // The dispatcher was given the address of a member and may be shared beyond this object, so
    // the observer is taken out before it is destroyed.
    ~CountPath() { Updates->RemoveObserver(&Observer); }
    void Grant(int times) {
        // OnActivated ignores the item it gets, so one item with an empty reward serves for every
        // step.
        const StoreItems::Item item("Coins1", "Coins", RewardSystem::EmptyReward::Instance(), false);
        for (int i = 0; i < times; ++i) {
            Grants.OnActivated(item);
        }
    }
};

TEST(PurchaseCountRewardsTest, EveryGrantIsAStepUpToTheLastCheckPoint) {
    CountPath path;
    EXPECT_EQ(path.Manager->GetTargetStepsCount(0), 3);
    EXPECT_EQ(path.Manager->GetTargetStepsCount(1), 5);
    // The targets end at 5, so the sixth call finds 5 >= 5, CompleteNextStep returns false and
    // nothing is dispatched.
    path.Grant(6);
    EXPECT_EQ(path.Manager->PassedStepsCount(), 5);
    EXPECT_EQ(*path.Log,
              (Journal{"purchase_reward count=1", "purchase_reward count=2", "purchase_reward count=3",
                       "purchase_reward count=4", "purchase_reward count=5"}))
        << "the sixth grant is no step";
}

TEST(PurchaseCountRewardsTest, ACheckPointIsClaimedOnceAndOnlyOnceReached) {
    CountPath path;
    path.Grant(2);
    // Drops the step events, leaving the journal to the claim alone.
    path.Log->clear();
    path.Claim.CompleteCheckPoint(0);
    EXPECT_TRUE(path.Log->empty()) << "not reached yet";
    path.Grant(1);
    path.Log->clear();
    path.Claim.CompleteCheckPoint(0);
    EXPECT_EQ(*path.Log, (Journal{"reward TicketsReward", "dialog RewardTickets"}))
        << "the dialog takes over: no post";
    // HasReward(0) is now false, so the claim returns before the consumer and the journal stays at
    // two entries.
    path.Claim.CompleteCheckPoint(0);
    EXPECT_EQ(path.Log->size(), 2U) << "claimed once";

    // Steps 4 and 5 bring the count to the second target.
    path.Grant(2);
    path.Log->clear();
    path.Claim.CompleteCheckPoint(1);
    EXPECT_EQ(*path.Log, (Journal{"coins 1000", "no dialog", "update"}));
}

TEST(PurchaseCountRewardsTest, ThePathCellsShowWhatIsPassedClaimedAndLeft) {
    CountPath path;
    const Path cells(path.Manager);
    using State = Path::CellState;
    path.Grant(1);
    int left = -1;
    // With one step passed, index 0 is the latest. The next check point ends at index 3 - 1 = 2,
    // so 2 - 0 = 2 steps are left.
    EXPECT_EQ(cells.GetCellState(0, &left), State::Info);
    EXPECT_EQ(left, 2) << "two steps to the first check point's last";
    EXPECT_EQ(cells.GetCellState(1), State::Idle);
    // Four steps are now passed: index 2 ends the unclaimed first check point, and index 3 is the
    // latest, with 4 - 3 = 1 step left.
    path.Grant(3);
    EXPECT_EQ(cells.GetCellState(0), State::Completed);
    EXPECT_EQ(cells.GetCellState(2), State::Gift);
    EXPECT_EQ(cells.GetCellState(3, &left), State::Info);
    EXPECT_EQ(left, 1);
    // The claim alone turns the cell at index 2 from Gift to Completed; the step count stays the
    // same.
    path.Claim.CompleteCheckPoint(0);
    EXPECT_EQ(cells.GetCellState(2), State::Completed);
    EXPECT_EQ(cells.IndexOfNextCheckPoint(4), 1);
    // No target is greater than 5, so an index past the path has no next check point.
    EXPECT_EQ(cells.IndexOfNextCheckPoint(5), Path::NotFound);
    // Index 0 leads to check point 0, already claimed, and index 3 to check point 1, still open.
    EXPECT_FALSE(cells.NextCheckPointHasReward(0));
    EXPECT_TRUE(cells.NextCheckPointHasReward(3));
}

TEST(PurchaseCountRewardsTest, TheRecordKeepsTheStepsAndTheClaimsAndANewLifeStartsOver) {
    CountPath path;
    SaveHandler saver(path.Manager);
    // Four steps with one claim make both saved fields differ from their defaults.
    path.Grant(4);
    path.Claim.CompleteCheckPoint(0);
    Json saved = Json::object();
    SaveSystem::JsonWriteValueContainer writer(saved);
    saver.Save(writer);
    EXPECT_EQ(saved,
              Json::parse(R"({"RewardForPurchases":{"PassedStepsCount":4,"CompletedCheckPoints":[0]}})"));

    // Empties the manager first, so the values checked after the load can only come from the saved
    // record.
    saver.Restart(SaveSystem::RestartSettings{});
    EXPECT_EQ(path.Manager->PassedStepsCount(), 0);
    EXPECT_TRUE(path.Manager->HasReward(0));
    saver.Load(SaveSystem::JsonReadValueContainer(saved));
    EXPECT_EQ(path.Manager->PassedStepsCount(), 4);
    EXPECT_FALSE(path.Manager->HasReward(0));
    // Without the record the state falls back to its defaults, so the four steps loaded just
    // before must not linger.
    const Json empty = Json::object();
    saver.Load(SaveSystem::JsonReadValueContainer(empty));
    EXPECT_EQ(path.Manager->PassedStepsCount(), 0);
}

}  // namespace
}  // namespace PurchaseRewardSystem
