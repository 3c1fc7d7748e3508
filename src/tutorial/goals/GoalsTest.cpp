/*
 * Checks the goals' list, selector, markers and saver with hand-switched tasks in place of real
 * game services. GoalsFixture collects goals through Add and then wires them up in Build, after
 * which a test flips the tasks' flags and watches what the consumer, the handler and the reporter
 * recorded. Tasks and Built share their indexes, so Tasks[1] drives Built[1]. GoalsSaveFixture
 * adds two events and a saver on top, to compare whole saved records as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/save/testing/SaveTesting.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/GoalsStateSaver.h"

namespace GoalsSystem {
namespace {

using RewardSystem::BoosterReward;
using RewardSystem::CoinsReward;
using RewardSystem::ItemReward;

// A task completed by a flag instead of by play. It also counts how often it is asked, which lets
// a test prove that a goal was not looked at.
class SwitchTask final : public ITask {
public:
    Progress GetProgress() const override { return {Done ? 1U : 0U, 1U}; }
    bool IsCompleted() const override {
        // Only IsCompleted counts, not GetProgress. The counter is mutable because the interface
        // makes this method const.
        ++Asked;
        return Done;
    }
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        // Each task follows a post of anything. Coins are followed on request, and no other narrow
        // scope is, so a post of Experience alone never concerns this task.
        return scope == ProjectUtils::UpdateScope::Anything || (FollowsCoins && scope == ProjectUtils::UpdateScope::Coins);
    }
    bool Done = false;
    bool FollowsCoins = false;
    mutable int Asked = 0;
};

// Accepts the three reward kinds the tests use and records each granted kind in order, so a reward
// paid twice would show up as a second entry.
class CountingConsumer final : public RewardSystem::IRewardConsumer {
public:
    std::vector<std::string_view> GetRewardTypes() const override {
        return {CoinsReward::KindTag, BoosterReward::KindTag, ItemReward::KindTag};
    }
    void Consume(const RewardSystem::IReward& reward) override { Kinds.emplace_back(reward.Kind()); }
    std::vector<std::string> Kinds;
};

// A booster reward is useless while the flag is set.
class SwitchResolver final : public RewardSystem::StateResolverOf<BoosterReward> {
public:
    bool Useless = false;

protected:
    bool IsUseless(const BoosterReward&) const override { return Useless; }
};

class RecordingReporter final : public Statistics::IReporter {
public:
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        for (const auto& [key, value] : parameters) {
            // Flattens an event to text such as "tasks id=Goal7". std::get throws if a parameter
            // is not a string, so a change of its type fails the test.
            Events.push_back(std::string(eventName) + " " + key + "=" + std::get<std::string>(value));
        }
    }
    void SetUserProps(const Statistics::UserProps&) override {}
    std::vector<std::string> Events;
};

class CountingHandler final : public IGoalsHandler {
public:
    void OnCompleted(const Goal& goal) override { Names.push_back(goal.Name()); }
    std::vector<std::string> Names;
};

struct GoalsFixture : testing::Test {
    // Appends the task and its goal together, which keeps their indexes equal. Without a reward
    // given, the goal pays 100 coins, so a completed goal always has something to grant.
    GoalPtr Add(const std::string& name, GoalGroup group, RewardSystem::RewardPtr reward = nullptr) {
        auto task = std::make_shared<SwitchTask>();
        Tasks.push_back(task);
        auto goal = std::make_shared<Goal>(
            name, group, task, reward ? reward : std::make_shared<CoinsReward>(std::uint32_t{100}));
        Built.push_back(goal);
        return goal;
    }
    // Must follow the last Add, because the list receives the goals gathered so far. The consumer,
    // resolver, reporter and handler are shared with the fixture, so tests can still steer and
    // inspect them afterwards.
    void Build() {
        auto dispatcher = std::make_shared<GoalsDispatcher>();
        dispatcher->AddHandler(
            std::make_shared<StatisticsGoalsHandler>(di::Optional<Statistics::IReporter>(Reporter)));
        dispatcher->AddHandler(Handler);
        // The same handler is added a second time on purpose: a completion must still reach it
        // once, which the single "Goal7" in the first test confirms.
        dispatcher->AddHandler(Handler);
        List = std::make_shared<GoalsList>(
            Built,
            std::make_shared<RewardSystem::RewardConsumer>(
                std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{Consumer}),
            dispatcher, Update);
        Selector = std::make_shared<GoalsSelector>(
            List, std::make_shared<RewardSystem::StateResolver>(
                      std::vector<std::shared_ptr<RewardSystem::IStateResolver>>{Resolver}));
    }
    std::vector<std::string> Names(const std::vector<GoalPtr>& goals) const {
        std::vector<std::string> names;
        for (const auto& goal : goals) {
            names.push_back(goal->Name());
        }
        return names;
    }

    std::vector<GoalPtr> Built;
    std::vector<std::shared_ptr<SwitchTask>> Tasks;
    std::shared_ptr<CountingConsumer> Consumer = std::make_shared<CountingConsumer>();
    std::shared_ptr<SwitchResolver> Resolver = std::make_shared<SwitchResolver>();
    std::shared_ptr<RecordingReporter> Reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<CountingHandler> Handler = std::make_shared<CountingHandler>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Update =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<GoalsList> List;
    std::shared_ptr<GoalsSelector> Selector;
};

TEST_F(GoalsFixture, ARewardIsTakenOnceAndOnlyWhenTheTaskIsDone) {
    auto goal = Add("Goal7", GoalGroup::Main);
    Build();

    // The task is not done yet, so this call must neither complete the goal nor pay for it.
    List->Complete(*goal);
    EXPECT_FALSE(goal->IsCompleted());
    EXPECT_TRUE(Consumer->Kinds.empty());

    Tasks[0]->Done = true;
    EXPECT_TRUE(goal->HasReward());
    List->Complete(*goal);
    // The repeated call must change nothing: the expectations below allow one reward, one call of
    // the handler and one reported event.
    List->Complete(*goal);

    EXPECT_TRUE(goal->IsCompleted());
    EXPECT_FALSE(goal->HasReward());
    EXPECT_EQ(Consumer->Kinds, std::vector<std::string>{"CoinsReward"});
    EXPECT_EQ(Handler->Names, std::vector<std::string>{"Goal7"});
    EXPECT_EQ(Reporter->Events, std::vector<std::string>{"tasks id=Goal7"});
}

TEST_F(GoalsFixture, OnlyMainAndGlobalGoalsAreReported) {
    auto main = Add("Goal7", GoalGroup::Main);
    auto global = Add("GlobalGoal2", GoalGroup::Global);
    auto house =
        Add("HouseCollection1", GoalGroup::HouseCollection, std::make_shared<ItemReward>("HouseCollection1"));
    auto hidden = Add("UpgradeExterior", GoalGroup::Unspecified);
    Build();
    for (auto& task : Tasks) {
        task->Done = true;
    }

    // Completed in a different order from the one they were added in, so the expected events also
    // show that reports follow the order of completion: GlobalGoal2 before Goal7.
    for (const auto& goal : {house, hidden, global, main}) {
        List->Complete(*goal);
    }

    EXPECT_EQ(Reporter->Events, (std::vector<std::string>{"tasks id=GlobalGoal2", "tasks id=Goal7"}));
    // All four rewards are granted, including those of the two goals that are not reported. The
    // group limits the statistics, not the payment.
    EXPECT_EQ(Consumer->Kinds,
              (std::vector<std::string>{"ItemReward", "CoinsReward", "CoinsReward", "CoinsReward"}));
}

TEST_F(GoalsFixture, AUselessRewardHidesItsGoalUntilItIsCompleted) {
    auto goal =
        Add("Goal9", GoalGroup::Main, std::make_shared<BoosterReward>("Business", ProjectUtils::Duration()));
    Build();
    GoalsMarkersSet marker("Goals", Selector, {GoalGroup::Main, GoalGroup::Global});
    Tasks[0]->Done = true;

    // The task is already done here, so it is the useless reward alone that hides the goal and
    // keeps the marker dark.
    Resolver->Useless = true;
    EXPECT_TRUE(Selector->GetGoals(GoalGroup::Main).empty());
    EXPECT_FALSE(marker.IsMarked("Goals"));

    Resolver->Useless = false;
    EXPECT_TRUE(marker.IsMarked("Goals"));
    EXPECT_FALSE(marker.IsMarked("HouseCollection"));
    List->Complete(*goal);
    // The reward turns useless again after it was taken. A completed goal must stay in the list,
    // since there is nothing left to hide, and the marker is dark because nothing waits.
    Resolver->Useless = true;
    EXPECT_EQ(Names(Selector->GetGoals(GoalGroup::Main)), std::vector<std::string>{"Goal9"});
    EXPECT_FALSE(marker.IsMarked("Goals"));
}

// The badge asks first the goal that lit it last: it must still answer for every goal of its groups.
TEST_F(GoalsFixture, TheBadgeFollowsEveryWaitingRewardWhicheverLitItLast) {
    for (const char* name : {"A", "B", "C"}) {
        Add(name, GoalGroup::Main);
    }
    Add("Other", GoalGroup::Global);
    Build();
    // The marker covers the main group alone, so the fourth task, which belongs to the global
    // goal, must never light it.
    GoalsMarkersSet marker("Goals", Selector, {GoalGroup::Main});
    struct Step {
        std::vector<bool> done;
        bool lit;
    };
    // Steps in order, each on the state the last one left: C lights it, then A waits before it,
    // C goes, A goes, only the other group's goal waits, B comes.
    const std::vector<Step> steps = {
        {{false, false, false, false}, false}, {{false, false, true, false}, true},
        {{true, false, true, false}, true},    {{true, false, false, false}, true},
        {{false, false, false, false}, false}, {{false, false, false, true}, false},
        {{false, true, false, true}, true},
    };
    // The marker is kept across all steps, because the point is what it remembers from the one
    // before. A new marker for each step would always start without that memory.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (std::size_t task = 0; task < Tasks.size(); ++task) {
            Tasks[task]->Done = steps[i].done[task];
        }
        EXPECT_EQ(marker.IsMarked("Goals"), steps[i].lit) << "step " << i;
    }
    // A taken reward leaves the badge to the next waiting one.
    Tasks[0]->Done = true;
    // A and B both wait now. Taking B's reward leaves A's, so the marker stays lit, and taking A's
    // puts it out although the global goal is still done.
    EXPECT_TRUE(marker.IsMarked("Goals"));
    List->Complete(*Built[1]);
    EXPECT_TRUE(marker.IsMarked("Goals"));
    List->Complete(*Built[0]);
    EXPECT_FALSE(marker.IsMarked("Goals"));
}

// A badge refreshed by a post of the coins or of the months asks again only the goals whose tasks
// that post can change; the others keep what it knew of them until a post of anything.
TEST_F(GoalsFixture, ANarrowPostAsksOnlyTheGoalsItCanChange) {
    using ProjectUtils::PostScopes;
    using ProjectUtils::UpdateScope;
    Add("Business", GoalGroup::Main);
    Add("Balance", GoalGroup::Main);
    Add("Other", GoalGroup::Global);
    Build();
    // The balance goal follows the coins and the business goal does not. The third goal follows
    // them as well but belongs to another group, so it shows that the group is respected even when
    // the scope matches.
    Tasks[1]->FollowsCoins = true;
    Tasks[2]->FollowsCoins = true;
    GoalsMarkersSet marker("Goals", Selector, {GoalGroup::Main});
    // What the marker learned so far lives in this object, owned by the caller and passed to each
    // call. It has to outlive the loop's single steps for the kept answers to matter.
    GameView::IGoalsMarkersInfo::Kept kept;
    const PostScopes coins = PostScopes::Of(UpdateScope::Coins);
    const PostScopes months = PostScopes::Of(UpdateScope::Experience);
    const PostScopes anything = PostScopes::Anything();
    // The last field tells whether the business goal may be asked in this step, which separates a
    // kept answer from one that was worked out again.
    struct Step {
        PostScopes post;
        bool business;
        bool balance;
        bool lit;
        bool businessAsked;
    };
    // Each on the state the last one left.
    const std::vector<Step> steps = {
        {coins, false, false, false, true},     // the first ask is whole
        {coins, true, false, false, false},     // done meanwhile: the coins cannot have done it
        {anything, true, false, true, true},    //
        {coins, false, false, true, false},     // lit by a goal the coins cannot change
        {anything, false, false, false, true},  //
        {months, false, true, false, false},    // the balance goal does not follow the months
        {coins, false, true, true, false},      // but the coins
        {coins, false, false, false, true},     // the goal that lit it went out: all are asked
        {coins | months, false, true, true, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        Tasks[0]->Done = step.business;
        Tasks[1]->Done = step.balance;
        // Cleared before each call so that the counts below belong to this step alone.
        Tasks[0]->Asked = 0;
        Tasks[2]->Asked = 0;
        EXPECT_EQ(marker.IsMarkedAfter(step.post, kept), step.lit) << "step " << i;
        // The lit flag alone would not reveal needless work. In the second step the business task
        // is done, yet a coins post must leave it unasked and the marker dark until the post of
        // anything in the third step.
        EXPECT_EQ(Tasks[0]->Asked > 0, step.businessAsked) << "step " << i;
        EXPECT_EQ(Tasks[2]->Asked, 0) << "step " << i << ": a goal of another group";
    }
}

TEST_F(GoalsFixture, AGroupListsCompletedThenWaitingThenTheRestInCatalogueOrder) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        Add(name, GoalGroup::Main);
    }
    Add("G", GoalGroup::Global);
    Build();
    // B and E wait, D completed, A, C and F in progress.
    Tasks[1]->Done = Tasks[3]->Done = Tasks[4]->Done = Tasks[6]->Done = true;
    // D moves from waiting to completed here. The expected order then comes out as D, followed by
    // B and E, and last A, C and F, with catalogue order inside each part.
    List->Complete(*Built[3]);

    EXPECT_EQ(Names(Selector->GetGoals(GoalGroup::Main)),
              (std::vector<std::string>{"D", "B", "E", "A", "C", "F"}));
    EXPECT_EQ(Names(Selector->GetGoals(GoalGroup::Global)), std::vector<std::string>{"G"});
    EXPECT_TRUE(Selector->HasReward(GoalGroup::Global));
    // A group without any goals answers false.
    EXPECT_FALSE(Selector->HasReward(GoalGroup::HouseCollection));
}

// Both tasks are done from the start, so the second goal is held back by the first one's untaken
// reward and not by its own progress.
TEST_F(GoalsFixture, ARequiredGoalHoldsItsFollowerBack) {
    auto first = Add("First", GoalGroup::Main);
    auto second = Add("Second", GoalGroup::Main);
    second->SetRequiredGoal(first);
    Build();
    Tasks[0]->Done = Tasks[1]->Done = true;

    EXPECT_EQ(Names(Selector->GetGoals(GoalGroup::Main)), std::vector<std::string>{"First"});
    List->Complete(*first);
    EXPECT_EQ(Names(Selector->GetGoals(GoalGroup::Main)), (std::vector<std::string>{"First", "Second"}));
}

// Prepares two goals and two events, one plain and one with a second part in its name. The
// fixture's List keeps the goals alive, because the saver holds them weakly and asserts in its
// constructor that the list exists, hence Build before Saver.
struct GoalsSaveFixture : GoalsFixture {
    void SetUp() override {
        Add("Goal7", GoalGroup::Main);
        Add("Goal24", GoalGroup::Main);
        Build();
        Events = {std::make_shared<Event>("OpenDeposit"),
                  std::make_shared<Event>("ActivateCoreItem", "Job2.5")};
        Saver = std::make_shared<GoalsStateSaver>(List, Events);
    }
    std::vector<EventPtr> Events;
    std::shared_ptr<GoalsStateSaver> Saver;
};

// With counters at 0 and nothing completed, both members are still written, as an empty object and
// an empty array.
TEST_F(GoalsSaveFixture, AFreshLifeSavesEmptyMembers) {
    EXPECT_EQ(SaveSystem::testing::SaveOf(*Saver).dump(), R"({"Goals":{"Events":{},"CompletedGoals":[]}})");
}

TEST_F(GoalsSaveFixture, CountersAndCompletionsGoBackAndForthByFullName) {
    Events[0]->Report(2);
    Events[1]->Report(1);
    Tasks[1]->Done = true;
    List->Complete(*Built[1]);
    const auto saved = SaveSystem::testing::SaveOf(*Saver);
    // The second event is stored under its two parts joined, "ActivateCoreItemJob2.5". It comes
    // before "OpenDeposit" although it was created later, because the counters sit in a map sorted
    // by name.
    EXPECT_EQ(
        saved.dump(),
        R"({"Goals":{"Events":{"ActivateCoreItemJob2.5":1,"OpenDeposit":2},"CompletedGoals":["Goal24"]}})");

    // Clears the live state first, so that the values found after loading can only have come from
    // the record.
    Saver->Restart({});
    EXPECT_EQ(Events[0]->Counter(), 0U);
    EXPECT_FALSE(Built[1]->IsCompleted());

    SaveSystem::testing::LoadInto(*Saver, saved);
    EXPECT_EQ(Events[0]->Counter(), 2U);
    EXPECT_EQ(Events[1]->Counter(), 1U);
    EXPECT_TRUE(Built[1]->IsCompleted());
    EXPECT_FALSE(Built[0]->IsCompleted());
}

TEST_F(GoalsSaveFixture, UnknownNamesLoadAndAreDroppedAtTheNextSave) {
    // "Gone" and "GoalGone" match no event and no goal. Loading walks the known events and goals
    // and looks each one up in the record, so the strangers are passed over without an error and
    // are absent from the next save.
    const auto save = SaveSystem::Json::parse(
        R"({"Goals":{"Events":{"OpenDeposit":3,"Gone":4},"CompletedGoals":["Goal7","GoalGone"]}})");
    SaveSystem::testing::LoadInto(*Saver, save);

    EXPECT_EQ(SaveSystem::testing::SaveOf(*Saver).dump(),
              R"({"Goals":{"Events":{"OpenDeposit":3},"CompletedGoals":["Goal7"]}})");
}

TEST_F(GoalsSaveFixture, ALifeWithoutTheRecordStartsEveryGoalAgain) {
    Events[0]->Report(5);
    Tasks[0]->Done = true;
    List->Complete(*Built[0]);

    // The object has no "Goals" entry at all, which must act as a reset: the counter of 5 and the
    // completed goal from before the load may not remain.
    SaveSystem::testing::LoadInto(*Saver, SaveSystem::Json::object());

    EXPECT_EQ(Events[0]->Counter(), 0U);
    EXPECT_TRUE(List->GetAllCompletedGoals().empty());
}

}  // namespace
}  // namespace GoalsSystem
