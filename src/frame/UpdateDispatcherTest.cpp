/*
 * Checks the dispatcher's order, its handling of changes made during a post, narrow scopes, holds
 * and failures. Recorders append their name to one shared list on each OnUpdate, so comparing that
 * list shows who was called, how often and in what order. An optional action runs inside the call,
 * which is how tests add, remove or post from within a delivery. The fixture's Post clears the
 * list first, so each result covers a single post.
 */
#include "frame/UpdateDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {
namespace {

// The dispatcher reads the two flags through Follows when the observer is added, so they must be
// set before AddObserver. The name is recorded before the Action runs, so a throwing one still
// leaves its entry.
struct Recorder : IUpdateDispatcher::IObserver {
    Recorder(std::string name, std::vector<std::string>& calls) : Name(std::move(name)), Calls(calls) {}
    void OnUpdate() override {
        Calls.push_back(Name);
        if (Action) {
            Action();
        }
    }
    bool Follows(UpdateScope scope) const override {
        return (scope != UpdateScope::Experience || ReadsExperience) &&
               (scope != UpdateScope::Coins || ReadsCoins);
    }
    std::string Name;
    std::vector<std::string>& Calls;
    std::function<void()> Action;
    bool ReadsExperience = true;
    bool ReadsCoins = true;
};

// Records its priority as its name: -100 shows up as p-100.
struct PriorityObserver : IUpdateDispatcher::IPriorityObserver {
    PriorityObserver(std::vector<std::string>& calls, int priority) : Calls(calls), Value(priority) {}
    void OnUpdate() override { Calls.push_back("p" + std::to_string(Value)); }
    int Priority() const override { return Value; }
    std::vector<std::string>& Calls;
    int Value;
};

class UpdateDispatcherTest : public ::testing::Test {
protected:
    std::vector<std::string> Post(UpdateScope scope = UpdateScope::Anything) {
        calls.clear();
        dispatcher.Post(scope);
        return calls;
    }

    UpdateDispatcher dispatcher;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(UpdateDispatcherTest, CallsLowestPriorityFirstAndTiesInRegistrationOrder) {
    Recorder a("a", calls), b("b", calls), c("c", calls), d("d", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, -100);
    dispatcher.AddObserver(&c, 0);
    dispatcher.AddObserver(&d, -1);
    // Sorted priorities are -100, -1, 0, 0; a and c tie at 0 and keep the order they were added
    // in.
    EXPECT_EQ(Post(), (Names{"b", "d", "a", "c"}));
}

TEST_F(UpdateDispatcherTest, PriorityObserverUsesItsOwnPriority) {
    Recorder a("a", calls);
    PriorityObserver low(calls, -100), high(calls, 5);
    dispatcher.AddObserver(&high);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&low);
    EXPECT_EQ(Post(), (Names{"p-100", "a", "p5"}));
}

TEST_F(UpdateDispatcherTest, SecondRegistrationKeepsTheFirstPriority) {
    Recorder a("a", calls), b("b", calls);
    dispatcher.AddObserver(&a, 10);
    dispatcher.AddObserver(&b, 0);
    // Already registered, so this call changes nothing: a stays at 10 and follows b at 0.
    dispatcher.AddObserver(&a, -10);
    EXPECT_EQ(Post(), (Names{"b", "a"}));
}

TEST_F(UpdateDispatcherTest, ObserverAddedDuringPostIsCalledFromTheNextPostInItsPlace) {
    Recorder a("a", calls), b("b", calls), late("late", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, 0);
    a.Action = [&] { dispatcher.AddObserver(&late, -5); };
    // The action appends late beyond the range being visited; FinishPost then moves it ahead of a,
    // since -5 is below 0.
    EXPECT_EQ(Post(), (Names{"a", "b"}));
    a.Action = nullptr;
    EXPECT_EQ(Post(), (Names{"late", "a", "b"}));
}

TEST_F(UpdateDispatcherTest, ObserversAddedInOnePostKeepPriorityAndAddOrder) {
    Recorder trigger("t", calls), x("x", calls), y("y", calls), z("z", calls), old("old", calls);
    dispatcher.AddObserver(&trigger, -50);
    dispatcher.AddObserver(&old, 1);
    trigger.Action = [&] {
        dispatcher.AddObserver(&x, 1);
        dispatcher.AddObserver(&y, 0);
        dispatcher.AddObserver(&z, 1);
    };
    Post();
    trigger.Action = nullptr;
    // The tail was appended as x, y, z. First x goes after old, its tie at 1; then y at 0 lands
    // between t and old; z follows x.
    EXPECT_EQ(Post(), (Names{"t", "y", "old", "x", "z"}));
}

TEST_F(UpdateDispatcherTest, RemovalDuringPost) {
    Recorder a("a", calls), b("b", calls), c("c", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, 1);
    dispatcher.AddObserver(&c, 2);
    // b removes the one already called (a) and the one still ahead (c)
    b.Action = [&] {
        dispatcher.RemoveObserver(&a);
        dispatcher.RemoveObserver(&c);
    };
    // c is skipped because its pointer is null by the time position 2 is reached; a had its call
    // before b removed it.
    EXPECT_EQ(Post(), (Names{"a", "b"}));
    EXPECT_FALSE(dispatcher.Contains(&a));
    EXPECT_FALSE(dispatcher.Contains(&c));
    b.Action = nullptr;
    EXPECT_EQ(Post(), (Names{"b"}));
}

TEST_F(UpdateDispatcherTest, RemovedAndAddedAgainDuringPostIsCalledOnceAtItsNewPlace) {
    Recorder a("a", calls), b("b", calls), c("c", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, 1);
    dispatcher.AddObserver(&c, 2);
    a.Action = [&] {
        dispatcher.RemoveObserver(&c);
        dispatcher.AddObserver(&c, -1);
    };
    // During this post c has two nodes: the cleared one at position 2, which is skipped, and a new
    // one at position 3, outside the visited range. Placement at -1 puts the new one first, and
    // the cleared node is erased.
    EXPECT_EQ(Post(), (Names{"a", "b"}));
    a.Action = nullptr;
    EXPECT_EQ(Post(), (Names{"c", "a", "b"}));
}

TEST_F(UpdateDispatcherTest, ExperiencePostReachesOnlyItsFollowersInOrder) {
    Recorder reads("reads", calls), ignores("ignores", calls), late("late", calls);
    ignores.ReadsExperience = false;
    dispatcher.AddObserver(&ignores, 0);
    dispatcher.AddObserver(&reads, 1);
    EXPECT_EQ(Post(UpdateScope::Experience), (Names{"reads"}));
    EXPECT_EQ(Post(), (Names{"ignores", "reads"}));

    // One that does not follow experience, added during a post, keeps that when it is placed.
    late.ReadsExperience = false;
    reads.Action = [&] { dispatcher.AddObserver(&late, -1); };
    Post();
    reads.Action = nullptr;
    // This narrow post has to rebuild its positions: placing late at the front moved reads from 1
    // to 2.
    EXPECT_EQ(Post(UpdateScope::Experience), (Names{"reads"}));
    EXPECT_EQ(Post(), (Names{"late", "ignores", "reads"}));
}

// Each narrow post reaches the observers that follow it and no other; a post of anything reaches all.
TEST_F(UpdateDispatcherTest, CoinsAndExperiencePostsKeepToTheirOwnFollowers) {
    Recorder months("months", calls), coins("coins", calls), both("both", calls), neither("neither", calls);
    months.ReadsCoins = false;
    coins.ReadsExperience = false;
    neither.ReadsCoins = false;
    neither.ReadsExperience = false;
    for (Recorder* observer : {&months, &coins, &both, &neither}) {
        dispatcher.AddObserver(observer, 0);
    }
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"coins", "both"}));
    EXPECT_EQ(Post(UpdateScope::Experience), (Names{"months", "both"}));
    EXPECT_EQ(Post(), (Names{"months", "coins", "both", "neither"}));
}

// The narrow posts keep to the observers as they stand after each change: added and removed
// between posts, added during one (reached from the next in its place), removed during one before
// its turn.
TEST_F(UpdateDispatcherTest, NarrowPostsFollowTheObserversAddedAndRemoved) {
    Recorder a("a", calls), b("b", calls), c("c", calls), months("months", calls);
    months.ReadsCoins = false;
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&months, 0);
    // Fills the cached positions for coins, which the changes below must make stale.
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"a"}));
    dispatcher.AddObserver(&b, -1);
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"b", "a"}));
    dispatcher.RemoveObserver(&b);
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"a"}));

    // The add happens while the coins positions are being walked, so they may be marked stale but
    // not cleared.
    a.Action = [&] { dispatcher.AddObserver(&c, -2); };
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"a"}));
    a.Action = nullptr;
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"c", "a"}));

    dispatcher.AddObserver(&b, 1);
    c.Action = [&] { dispatcher.RemoveObserver(&b); };
    // b comes last at priority 1 and is already in the position list when c removes it, so only
    // its null pointer keeps it from being called.
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"c", "a"}));
    c.Action = nullptr;
    EXPECT_EQ(Post(UpdateScope::Coins), (Names{"c", "a"}));
    EXPECT_EQ(Post(UpdateScope::Experience), (Names{"c", "a", "months"}));
}

// Under a hold the posts wait for the last hold's end and reach each follower of any of them once.
TEST_F(UpdateDispatcherTest, HeldPostsBecomeOnePostOfTheirScopesTogether) {
    Recorder months("months", calls), coins("coins", calls), neither("neither", calls), all("all", calls);
    months.ReadsCoins = false;
    coins.ReadsExperience = false;
    neither.ReadsCoins = false;
    neither.ReadsExperience = false;
    // What the post carries, as an observer reached by it reads it.
    std::vector<PostScopes> delivered;
    all.Action = [&] { delivered.push_back(dispatcher.Delivering()); };
    for (Recorder* observer : {&months, &coins, &neither, &all}) {
        dispatcher.AddObserver(observer, 0);
    }
    const PostScopes coinsOnly = PostScopes::Of(UpdateScope::Coins);
    const PostScopes both = PostScopes::Of(UpdateScope::Experience) | coinsOnly;
    struct Case {
        std::vector<UpdateScope> posts;
        Names reached;
        std::vector<PostScopes> delivered;
    };
    // Each case gives the posts made, the names reached and what Delivering reports to all. Coins
    // twice still gives one delivery; with no posts, ending the hold delivers nothing; Anything
    // absorbs coins, since its bits include both narrow ones.
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{UpdateScope::Coins, UpdateScope::Coins}, {"coins", "all"}, {coinsOnly}},
        {{UpdateScope::Experience, UpdateScope::Coins}, {"months", "coins", "all"}, {both}},
        {{UpdateScope::Coins, UpdateScope::Anything}, {"months", "coins", "neither", "all"}, {PostScopes::Anything()}},
    };
    for (const Case& c : cases) {
        calls.clear();
        delivered.clear();
        {
            const UpdateDispatcher::Hold outer(dispatcher);
            {
                const UpdateDispatcher::Hold inner(dispatcher);
                for (UpdateScope scope : c.posts) {
                    dispatcher.Post(scope);
                }
            }
            // The inner hold has ended but the outer still counts, so nothing may have been sent
            // yet.
            EXPECT_TRUE(calls.empty());
        }
        EXPECT_EQ(calls, c.reached);
        EXPECT_TRUE(delivered == c.delivered);
        EXPECT_TRUE(dispatcher.Delivering().IsAnything()) << "outside a post";
    }
    // Nothing stays held for the next post.
    EXPECT_EQ(Post(UpdateScope::Experience), (Names{"months", "all"}));
}

TEST_F(UpdateDispatcherTest, NestedPostIsDropped) {
    Recorder a("a", calls), b("b", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, 1);
    // Posting from within a would recurse without end if it were not dropped: each delivery would
    // call a again.
    a.Action = [&] { dispatcher.Post(); };
    EXPECT_EQ(Post(), (Names{"a", "b"}));
    EXPECT_FALSE(dispatcher.IsEnumerating());
}

TEST_F(UpdateDispatcherTest, FailingObserverIsLoggedAndTheOthersStillRun) {
    // Keeps the expected exception off the console; the listener still receives it.
    engine::Log::SetConsoleEnabled(false);
    std::vector<engine::LogType> logged;
    auto id =
        engine::Log::AddListener([&](engine::LogType type, std::string_view) { logged.push_back(type); });
    Recorder a("a", calls), b("b", calls);
    dispatcher.AddObserver(&a, 0);
    dispatcher.AddObserver(&b, 1);
    a.Action = [] { throw std::runtime_error("boom"); };
    EXPECT_EQ(Post(), (Names{"a", "b"}));
    EXPECT_EQ(logged, std::vector<engine::LogType>{engine::LogType::Exception});
    // The post must still finish after an exception, or every later one would be dropped as
    // nested.
    EXPECT_FALSE(dispatcher.IsEnumerating());
    // The listener captures logged by reference, so it has to go before that vector does.
    engine::Log::RemoveListener(id);
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(UpdateDispatcherTest, EmptyPostAndUnknownRemovalDoNothing) {
    Recorder a("a", calls);
    dispatcher.RemoveObserver(&a);
    // With no observers, Deliver returns before it starts enumerating.
    EXPECT_TRUE(Post().empty());
    EXPECT_THROW(dispatcher.AddObserver(nullptr, 0), std::invalid_argument);
}

}  // namespace
}  // namespace ProjectUtils
