/*
 * Runs the ladder with the installers the game uses and replaces only the payments, whose order of
 * grant and completion each test can choose. A tap goes through RewardItemActivator to the
 * payments, and the grant comes back through StoreItemsManager and the activation handler, which
 * passes the step. The tests read the outcome in three places: the manager's count, the journal of
 * granted rewards and the reported analytics events. Most of them jump to a step with Reset
 * instead of playing up to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "store/activation/StoreItemsManager.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/ladder/PurchaseRewardInstaller.h"
#include "store/ladder/RewardItemActivator.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/RewardSaveHandler.h"
#include "store/testing/StoreWorld.h"

namespace PurchaseRewardSystem2 {
namespace {

using StoreItems::Testing::Journal;
using Json = SaveSystem::Json;

// Each of these items has a reward of 100 coins of its own, an amount no step grants, so the
// journal shows which coins came from the catalogue and which from the step.
constexpr const char* LadderCatalogue =
    "PurchaseReward1,Coins,100,purchasereward1,0.99\n"
    "PurchaseReward2,,100,purchasereward2,1.99\n"
    "PurchaseReward5,,100,purchasereward5,0.99\n";

// The payments as the platform answers: the grant of a bought item, then the purchase's end, or the
// other way round; a cancelled purchase only ends.
class Payments final : public StoreItemsIntegration::IPurchaseProcessor {
public:
    enum class Answer { Bought, CompleteFirst, Cancelled };
    std::function<void(std::string_view)> Grant;
    Answer Next = Answer::Bought;

    // The completion is called without a check, which holds because the activator always passes a
    // lambda.
    void Purchase(std::string_view name, std::function<void()> completion) override {
        const std::string item(name);
        if (Next == Answer::Bought) {
            Grant(item);
        }
        completion();
        if (Next == Answer::CompleteFirst) {
            Grant(item);
        }
    }
};

// A complete ladder for one test. The grant callback captures this object's address, so a Ladder
// has to stay where it was built.
struct Ladder {
    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    std::shared_ptr<Payments> Store = std::make_shared<Payments>();
    di::Container Container;

    Ladder() {
        StoreItems::Testing::BindBase(Container, StoreItems::Testing::LibraryOf(LadderCatalogue), Log);
        // Bound as an instance, so the activator buys through the same object whose Next a test
        // sets.
        Container.Bind<StoreItemsIntegration::IPurchaseProcessor>().FromInstance(Store);
        StoreItemsActivation::StoreItemsActivatorInstaller().InstallBindings(Container);
        PurchaseRewardInstaller().InstallBindings(Container);
        Container.ResolveNonLazy();
        // Closes the loop: a purchase answered by the fake is granted through the real manager, as
        // a platform's grant would be.
        Store->Grant = [this](std::string_view name) { Grant(name); };
    }
    void Grant(std::string_view name) {
        Container.Resolve<StoreItemsActivation::StoreItemsManager>()->Activate(name);
    }
    std::shared_ptr<RewardManager> Manager() { return Container.Resolve<RewardManager>(); }
    // The row's answer; "none" when the completion never came.
    std::string Tap(int row) {
        std::string answer = "none";
        Container.Resolve<RewardItemActivator>()->Activate(
            row, [&](bool passed) { answer = passed ? "passed" : "not passed"; });
        return answer;
    }
    // The product_id of each "EndlessFortune" event in the order reported; other events are
    // skipped, so the tests compare only the ladder's own.
    std::vector<std::string> Products() {
        std::vector<std::string> names;
        for (const auto& event : Container.Resolve<StoreItems::Testing::RecordingReporter>()->Events) {
            if (event.Name == "EndlessFortune") {
                names.push_back(std::get<std::string>(event.Values.At("product_id")));
            }
        }
        return names;
    }
    // Looks through all bound save handlers for the ladder's by its concrete type, and returns
    // null if it is not among them.
    std::shared_ptr<SaveSystem::ISaveHandler> Saver() {
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            if (dynamic_cast<SaveHandler*>(handler.get())) {
                return handler;
            }
        }
        return nullptr;
    }
};

TEST(PurchaseRewardLadderTest, OnlyTheNextStepsOwnStoreItemPassesItOnTopOfTheItemsReward) {
    Ladder ladder;
    ladder.Grant("PurchaseReward5");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 0) << "a later step's item";
    // Drops what the first grant wrote, so that the journal checked below belongs to
    // PurchaseReward1 alone.
    ladder.Log->clear();
    ladder.Grant("PurchaseReward1");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 1);
    EXPECT_EQ(*ladder.Log, (Journal{"coins 100", "reward TicketsReward", "coins 35000"}))
        << "the catalogue's own reward first, then the step's tickets and coins";
    // The next step now waits for PurchaseReward2, so the same item granted again moves nothing.
    ladder.Grant("PurchaseReward1");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 1) << "the next step names another item";
    EXPECT_EQ(ladder.Products(), (std::vector<std::string>{"Fortune_1"}));
}

TEST(PurchaseRewardLadderTest, ATapAnswersOnlyOnTheNextStepAndAFreeStepPassesByIt) {
    Ladder ladder;
    // No step is passed yet, so only row 0 can answer; row 1 is turned away before any purchase.
    EXPECT_EQ(ladder.Tap(1), "not passed") << "a locked row";
    EXPECT_EQ(ladder.Tap(0), "passed") << "a paid row bought and granted";
    EXPECT_EQ(ladder.Tap(0), "not passed") << "a passed row";
    ladder.Store->Next = Payments::Answer::Cancelled;
    // The completion comes without a grant: the count was 1 before the purchase and is still 1.
    EXPECT_EQ(ladder.Tap(1), "not passed");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 1) << "a cancelled purchase passes nothing";

    // Index 3 is the first free step, so the next tap must pass it without the payments.
    ladder.Manager()->Reset(3);
    ladder.Grant("PurchaseReward4");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 3) << "no grant passes a free step";
    ladder.Log->clear();
    EXPECT_EQ(ladder.Tap(3), "passed");
    EXPECT_EQ(*ladder.Log, (Journal{"reward TicketsReward"})) << "35 tickets alone, not a bundle";
    // Free steps have a numbering of their own: the fourth step of the ladder is reported as the
    // first free one.
    EXPECT_EQ(ladder.Products(), (std::vector<std::string>{"Fortune_1", "Fortune_free_1"}));
}

TEST(PurchaseRewardLadderTest, APurchaseEndingBeforeItsGrantAnswersFalseYetTheGrantPassesTheStep) {
    Ladder ladder;
    ladder.Store->Next = Payments::Answer::CompleteFirst;
    // The completion finds the count still at 0 and answers false; the grant that follows raises
    // it to 1 through the activation handler.
    EXPECT_EQ(ladder.Tap(0), "not passed");
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 1);
}

TEST(PurchaseRewardLadderTest, TheLastStepGrantsTheYachtAndFinishesTheLadder) {
    Ladder ladder;
    // Eleven of twelve steps passed, which leaves the free one at index 11 that grants all four
    // kinds of reward.
    ladder.Manager()->Reset(11);
    ladder.Log->clear();
    EXPECT_EQ(ladder.Tap(11), "passed");
    EXPECT_EQ(*ladder.Log,
              (Journal{"reward StarsReward", "reward TicketsReward", "coins 220000", "reward ItemReward"}));
    EXPECT_EQ(ladder.Products(), (std::vector<std::string>{"Fortune_free_3"}));
    EXPECT_FALSE(ladder.Manager()->HasNextStep());
    // Index 12 equals the count of passed steps, so it is the check for a next step that turns
    // this tap away.
    EXPECT_EQ(ladder.Tap(12), "not passed");
    // Past the end the manager still returns a step, with an empty reward, so a caller need not
    // handle a missing one.
    EXPECT_EQ(ladder.Manager()->GetNextStep().GetReward()->Kind(), "EmptyReward");
}

TEST(PurchaseRewardLadderTest, EveryStepReportsItsPlaceAmongThePaidOrTheFreeSteps) {
    Ladder ladder;
    const auto steps = PurchaseRewardInstaller::CreateSteps();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        // Puts the ladder right before step i, so each step is reported from its own place
        // whatever the loop did before.
        ladder.Manager()->Reset(i);
        if (steps[static_cast<std::size_t>(i)].IsFree()) {
            ladder.Tap(i);
        } else {
            // A paid step is passed directly, so the loop needs neither a purchase nor a catalogue
            // entry for its item.
            ladder.Container.Resolve<StepPassActivator>()->PassNextStep();
        }
    }
    EXPECT_EQ(ladder.Products(),
              (std::vector<std::string>{"Fortune_1", "Fortune_2", "Fortune_3", "Fortune_free_1", "Fortune_4",
                                        "Fortune_5", "Fortune_6", "Fortune_free_2", "Fortune_7", "Fortune_8",
                                        "Fortune_9", "Fortune_free_3"}));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].IsFree()) {
            // Cuts off "Fortune_", which is 8 characters long: "Fortune_4" at index 4 leaves "4",
            // which must match "PurchaseReward4". Free steps in between do not advance the paid
            // number.
            EXPECT_EQ(*steps[i].PurchaseName, "PurchaseReward" + ladder.Products()[i].substr(8))
                << "a paid step's number is its store item's";
        }
    }
}

TEST(PurchaseRewardLadderTest, TheRecordKeepsTheCountOnTheLadderAndANewLifeStartsAgain) {
    Ladder ladder;
    const auto saver = ladder.Saver();
    ASSERT_TRUE(saver);
    ladder.Manager()->Reset(5);
    Json saved = Json::object();
    SaveSystem::JsonWriteValueContainer writer(saved);
    saver->Save(writer);
    EXPECT_EQ(saved, (Json{{"RewardForPurchases", {{"PassedStepsCount", 5}}}}));

    struct Case {
        Json Saved;
        int Count;
    };
    // A record in range is kept, and a missing one loads as 0. Counts outside the ladder are
    // pulled to its ends: 13 becomes 12, the number of steps, and -1 becomes 0.
    for (const Case& c : {Case{saved, 5}, Case{Json::object(), 0},
                          Case{Json{{"RewardForPurchases", {{"PassedStepsCount", 13}}}}, 12},
                          Case{Json{{"RewardForPurchases", {{"PassedStepsCount", -1}}}}, 0}}) {
        SCOPED_TRACE(c.Saved.dump());
        // Starts from 7, a count no case expects, so a load that changed nothing would fail.
        ladder.Manager()->Reset(7);
        saver->Load(SaveSystem::JsonReadValueContainer(c.Saved));
        EXPECT_EQ(ladder.Manager()->PassedStepsCount, c.Count);
    }
    ladder.Manager()->Reset(12);
    saver->Restart(SaveSystem::RestartSettings{});
    EXPECT_EQ(ladder.Manager()->PassedStepsCount, 0) << "a finished ladder starts again in a new life";
}

}  // namespace
}  // namespace PurchaseRewardSystem2
