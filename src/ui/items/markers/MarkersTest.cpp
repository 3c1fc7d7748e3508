/*
 * Checks the markers from the whole installed set down to single decorators, and the list focus
 * built on them. MarkersTest installs the bindings over a game core with a guard registry and a
 * fake goals source, and its On asks a name both directly and through a handle kept since the
 * first ask. Derived fixtures add a held job or item lists, while the plain tests build their sets
 * by hand. The tests change the core, the guards or the job table in place and then ask again, so
 * a handle that kept a stale answer shows as a failure.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/cooldown/Cooldown.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "shell/navigation/IGoalsMarkersInfo.h"
#include "shell/navigation/IMetaMarkersInfo.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"
#include "ui/items/lists/focus/MarkerItemsFocus.h"
#include "ui/items/lists/focus/RequiredItemFocus.h"
#include "ui/items/markers/AggregateMarkersSet.h"
#include "ui/items/markers/BankMarkersSet.h"
#include "ui/items/markers/GuardMarkersSetDecorator.h"
#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/MarkersBlocker.h"
#include "ui/items/markers/MarkersInstaller.h"
#include "ui/items/markers/NextJobInfo.h"
#include "ui/items/model/Item.h"
#include "ui/items/testing/ItemsCore.h"

namespace Markers {
namespace {

class FakeHints final : public GameView::IHintsSettings {
public:
    bool WillShowMarkers() const override { return Markers; }
    bool IsHintsAvailable() const override { return true; }
    void EnableMarkers(bool enabled) override { Markers = enabled; }
    bool Markers = true;
};

// A goals marker as the goals serve it: only its own name, while a reward waits.
class FakeGoals final : public GameView::IGoalsMarkersInfo {
public:
    const std::string& MarkerName() const override { return m_Name; }
    bool IsMarked(std::string_view name) const override {
        // Counted before the name is compared, so a question about a foreign name shows up too.
        ++Asked;
        return name == m_Name && Reward;
    }
    bool Reward = false;
    mutable int Asked = 0;

private:
    std::string m_Name = "Goals";
};

// The installed markers set over the life core on the built-in tables, with the guard registry
// the test opens tag by tag, and a goals marker as the whole game has one.
class MarkersTest : public ::testing::Test {
protected:
    // The guard registry and the goals must be bound before the set is resolved: CreateMarkersSet
    // takes both from the container as it runs, and goals bound later would not be in the
    // aggregate.
    MarkersTest() : Container(Core.Life->Container) {
        Container.Bind<GameCore::Guard>().FromInstance(Guards);
        Container.Bind<GameView::IGoalsMarkersInfo>().FromInstance(Goals);
        Container.Install<MarkersInstaller>();
        Set = Container.Resolve<IMarkersSet>();
    }

    // A stub made from the tag alone is open; a second argument of false makes a closed one.
    void Open(const std::string& tag) { Guards->Set(std::make_shared<GameCore::GuardStub>(tag)); }
    void OpenAll() {
        for (const std::string& tag : MarkersInstaller::RequirementGuardedNames()) {
            Open(tag);
        }
    }
    // Every name asked is also asked through its handle, resolved the first time the name was
    // asked and kept through whatever the test changed since: the two answers must agree.
    bool On(const std::string& name) {
        // Resolve runs on every call, but try_emplace stores its result only for a name not yet in
        // the map, so the handle used is the one from the first ask.
        const MarkerPtr& handle = Handles.try_emplace(name, Set->Resolve(name)).first->second;
        const bool marked = Set->IsMarked(name);
        // A null handle counts as off, so a set may return null for a name as long as it does not
        // mark that name either.
        EXPECT_EQ(handle != nullptr && handle->IsOn(), marked)
            << name << ": the kept handle answers otherwise";
        return marked;
    }

    // The held job becomes the given one; the months the next job asks are not served yet.
    void HoldJob(const std::string& name) { Core.Take(name); }
    // Sets the experience that the next job asks about to exactly the amount asked. A failed
    // ASSERT_NE returns from this helper only; the calling test goes on.
    void ServeMonthsForNextJob() {
        const auto job = Core.Get<GameCore::NextJobDetector>()->GetNextJob();
        ASSERT_NE(job, nullptr);
        Core.Life->Experience->ResetItem(job->Experience.Name, job->Experience.Value);
    }

    // The order matters. Container refers into Core, so Core must be built first. On the way out
    // the handles go before the set and the container, whose blocker they reach through a raw
    // pointer.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container& Container;
    std::shared_ptr<GameCore::Guard> Guards = std::make_shared<GameCore::Guard>();
    std::shared_ptr<FakeGoals> Goals = std::make_shared<FakeGoals>();
    std::shared_ptr<const IMarkersSet> Set;
    std::map<std::string, MarkerPtr> Handles;
};

TEST_F(MarkersTest, AtTheStartTheFirstJobIsMarkedAndItsTabOnlyBehindItsGuard) {
    EXPECT_TRUE(On("Job1.1"));
    EXPECT_TRUE(On("JobSection1"));
    EXPECT_FALSE(On("Job")) << "no guard for the job tab yet";
    EXPECT_FALSE(On("JobSection2"));
    EXPECT_FALSE(On("Job1.2"));
    EXPECT_FALSE(On("Food1")) << "the first job asks nothing";
    EXPECT_FALSE(On("Unknown"));
    // The handle for Job was kept while no guard had that tag, so this also shows that a handle
    // finds a guard registered after it.
    Open("Job");
    EXPECT_TRUE(On("Job"));
}

TEST_F(MarkersTest, TheNextJobLightsOnceItsMonthsAreServedAndClearsWhenTaken) {
    Open("Job");
    HoldJob("Job1.1");
    const std::string next = Core.Get<GameCore::NextJobDetector>()->GetNextJobName();
    ASSERT_EQ(next, "AdditionalJob1.1");
    EXPECT_FALSE(On(next)) << "two months in the first job are asked";
    EXPECT_FALSE(On("Job"));
    ServeMonthsForNextJob();
    EXPECT_TRUE(On(next));
    EXPECT_TRUE(On("Job"));
    EXPECT_TRUE(On("JobSection1"));

    // Taking AdditionalJob1.1 moves the next job on to Job1.2, so the name just lit must go off
    // although its months are still served.
    HoldJob(next);
    EXPECT_FALSE(On(next));
    EXPECT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJobName(), "Job1.2");
}

// Job2.1 asks Education 1, Accommodation 2, Transport 1, Clothes 2, Food 2 and age 18.
class RequirementMarkersTest : public MarkersTest {
protected:
    // The derived tests rely on Job2.1 coming next, so a table in another order is reported here
    // first. It is an EXPECT because ASSERT returns from its function in a way a constructor does
    // not allow.
    RequirementMarkersTest() {
        HoldJob("Job1.6");
        EXPECT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJobName(), "Job2.1");
    }
};

TEST_F(RequirementMarkersTest, TheItemsOfTheAskedLevelsAndTheirTabsAreMarked) {
    OpenAll();
    for (const std::string name : {"Food2", "Accommodation2", "Transport1", "Clothes2", "Education1", "Food",
                                   "Accommodation", "Transport", "Clothes", "Education"}) {
        EXPECT_TRUE(On(name)) << name;
    }
    // Food 2 is asked, so Food1 falls short and Food3 goes beyond: only the item of the asked
    // level is marked. Nothing is asked of Marital or Lovers, and Job1.6 is the job already held.
    for (const std::string name : {"Food1", "Food3", "Transport2", "Education2", "Marital", "Lovers",
                                   "Marital1", "Job1.6", "AdditionalJob"}) {
        EXPECT_FALSE(On(name)) << name;
    }
}

TEST_F(RequirementMarkersTest, ATabIsMarkedOnlyWhileItsGuardIsOpenButItsItemsAlways) {
    EXPECT_TRUE(On("Food2"));
    EXPECT_FALSE(On("Food"));
    Open("Food");
    EXPECT_TRUE(On("Food"));
    // Transport is asked by Job2.1 as well, but opening the food guard lets only the food tab
    // through.
    EXPECT_FALSE(On("Transport"));
}

TEST_F(RequirementMarkersTest, TakingWhatIsAskedClearsItsMarkers) {
    OpenAll();
    Core.Take("Food2");
    EXPECT_FALSE(On("Food2"));
    EXPECT_FALSE(On("Food"));
    // Level 4 covers the 2 that is asked, so the need stays met. A comparison for equal levels
    // would light Food2 again here.
    Core.Take("Food4");
    EXPECT_FALSE(On("Food2")) << "a higher level fulfils the level asked";
    EXPECT_TRUE(On("Clothes2"));
}

TEST_F(RequirementMarkersTest, ACourseBeingStudiedIsNotMarkedNorItsTab) {
    OpenAll();
    Core.Take("Education1");
    // Makes sure the course has only been started. The markers below are then off because it is in
    // progress, not because the requirement is already met.
    ASSERT_TRUE(Core.Get<GameCore::ItemsStateResolver>()->IsInProgress("Education1"));
    EXPECT_FALSE(On("Education1"));
    EXPECT_FALSE(On("Education"));
    EXPECT_TRUE(On("Food2"));
}

TEST_F(RequirementMarkersTest, WhileAnItemCooldownRunsTheCooledItemsAndTabsAreOff) {
    OpenAll();
    auto cooldown = Core.Get<ItemsCooldown::Cooldown>();
    // One clothes item starts the cooldown, yet food and transport go dark with it: the cooldown
    // is not counted per category.
    cooldown->Start("Clothes1", 60);
    for (const std::string name : {"Food2", "Food", "Transport1", "Transport", "Clothes2", "Clothes"}) {
        EXPECT_FALSE(On(name)) << name;
    }
    EXPECT_TRUE(On("Education1")) << "courses have no cooldown";
    EXPECT_TRUE(On("Education"));
    // Nothing was bought during the cooldown, so the needs are unchanged and ending it is enough
    // to light the same kept handles again.
    cooldown->Reset();
    EXPECT_TRUE(On("Food2"));
    EXPECT_TRUE(On("Food"));
}

TEST_F(RequirementMarkersTest, WithNothingElseMissingTheJobMarkersWaitOnlyForTheMonths) {
    OpenAll();
    // These five are all the items that Job2.1 asks for; the age and the months in Job1.6 are
    // left.
    for (const std::string name : {"Education1", "Accommodation2", "Transport1", "Clothes2", "Food2"}) {
        Core.Take(name);
    }
    Core.Life->Life->NextYear();
    EXPECT_FALSE(On("Education1")) << "in progress";
    EXPECT_FALSE(On("Job2.1")) << "four months in Job1.6 are asked";
    ServeMonthsForNextJob();
    EXPECT_TRUE(On("Job2.1"));
    EXPECT_TRUE(On("Job"));
    EXPECT_TRUE(On("JobSection2"));
    // The section follows the next job, not the held one: Job2.1 lights JobSection2 while Job1.6
    // leaves JobSection1 dark.
    EXPECT_FALSE(On("JobSection1"));
}

TEST_F(MarkersTest, PremiumItemsAreNeverMarked) {
    OpenAll();
    // Job5.1 asks Transport 4 and Accommodation 6: the levels of two premium items.
    HoldJob("Job4.8");
    ASSERT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJobName(), "Job5.1");
    // The premium items share these levels, so a search by level alone would find them too. The
    // regular items must be lit while the premium ones stay off.
    EXPECT_TRUE(On("Transport4"));
    EXPECT_TRUE(On("Accommodation6"));
    EXPECT_FALSE(On("PremiumTransport1"));
    EXPECT_FALSE(On("PremiumAccommodation1"));
}

TEST_F(MarkersTest, AfterTheLastJobNothingIsMarked) {
    OpenAll();
    HoldJob("Job7.9");
    // GetNextJob returns null after the last job, and the sets that read it must take that as
    // nothing asked. The category guards are open, so they cannot be what keeps the names below
    // off.
    ASSERT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJob(), nullptr);
    for (const std::string name :
         {"Job", "Job7.9", "JobSection7", "Food", "Food1", "Education", "Education13"}) {
        EXPECT_FALSE(On(name)) << name;
    }
}

TEST_F(MarkersTest, AHardModeLifeShowsNoMarker) {
    Open("Job");
    ASSERT_TRUE(On("Job1.1"));
    // The flag is changed on the state object that the blocker already holds, so it counts at the
    // next question. Nothing is bound or resolved again, and the kept handles must turn off and on
    // with it.
    Core.Life->State->HardMode = true;
    EXPECT_FALSE(On("Job1.1"));
    EXPECT_FALSE(On("Job"));
    Core.Life->State->HardMode = false;
    EXPECT_TRUE(On("Job1.1"));
}

// A guard replaced after a view resolved its names: the kept handles answer from the new guard.
TEST_F(RequirementMarkersTest, AKeptHandleAnswersFromAGuardReplacedAfterIt) {
    Open("Food");
    const MarkerPtr food = Set->Resolve("Food");
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(food->IsOn());
    // Setting a stub with the same tag replaces the open one. A handle that had kept the guard it
    // first found, instead of looking it up by tag, would still answer on.
    Guards->Set(std::make_shared<GameCore::GuardStub>("Food", false));
    EXPECT_FALSE(food->IsOn());
    EXPECT_FALSE(On("Food"));
    Guards->Set(std::make_shared<GameCore::GuardStub>("Food"));
    EXPECT_TRUE(food->IsOn());
    // The guard is open again at this point, so it is the met requirement alone that turns the
    // handle off.
    Core.Take("Food2");
    EXPECT_FALSE(food->IsOn()) << "the item asked is bought";
}

TEST(MarkersBlockerTest, TheHintsSettingsDecideWhenTheyExist) {
    auto state = std::make_shared<ProjectUtils::GameState>();
    auto fake = std::make_shared<FakeHints>();
    const di::Optional<GameView::IHintsSettings> hints(fake);
    // A fresh state is not in hard mode, so without settings it allows the markers, just as having
    // no state at all does.
    EXPECT_TRUE(MarkersBlocker(nullptr, state).IsMarkersAllowed());
    EXPECT_TRUE(MarkersBlocker(nullptr, nullptr).IsMarkersAllowed());
    EXPECT_TRUE(MarkersBlocker(hints, state).IsMarkersAllowed());
    fake->Markers = false;
    EXPECT_FALSE(MarkersBlocker(hints, state).IsMarkersAllowed());
    // Hard mode is checked without the settings, the one case in which the blocker reads the
    // state.
    state->HardMode = true;
    EXPECT_FALSE(MarkersBlocker(nullptr, state).IsMarkersAllowed());
}

TEST_F(MarkersTest, TheNextJobConditionIsBuiltAgainForAnotherJobTable) {
    auto info = Container.Resolve<NextJobInfo>();
    ASSERT_TRUE(info->IsActive());
    // A variant of the table whose first job asks the second food.
    auto library = Core.Get<CoreItems::JobLibrary>();
    std::vector<CoreItems::JobItemPtr> jobs(library->begin(), library->end());
    // The vector copies pointers, not jobs. Changing the first job directly would also change the
    // object that the library holds, before SetItems puts the new table in place, so a copy is
    // changed instead.
    auto first = std::make_shared<CoreItems::JobItem>(*jobs.front());
    first->Requirements = CoreItems::RequirementsSet("Food", 2);
    jobs.front() = first;
    library->SetItems(jobs);
    EXPECT_TRUE(info->IsActive()) << "kept until the table change is told";

    auto handlers = Container.ResolveAll<CoreItems::IJobBalanceHandler>();
    // The cleaner is reached through its interface, as InstallBindings binds it, so this checks
    // the binding along with the clearing.
    for (const auto& handler : handlers) {
        handler->OnBalanceChanged();
    }
    // The first job now asks Food 2, which this life does not have, so the condition fails once it
    // is built from the new table.
    EXPECT_FALSE(info->IsActive());
}

// A name resolved while it is no job, then given to the next job by a new table, lights.
TEST_F(MarkersTest, ANameThatBecomesTheNextJobInANewTableLightsThroughItsKeptHandle) {
    Open("Job");
    EXPECT_FALSE(On("Trainee"));
    const MarkerPtr kept = Set->Resolve("Trainee");
    // No job bears this name yet, but the handle must not be null: a view that keeps its handles
    // could not light the name later.
    ASSERT_NE(kept, nullptr);
    auto library = Core.Get<CoreItems::JobLibrary>();
    std::vector<CoreItems::JobItemPtr> jobs(library->begin(), library->end());
    auto first = std::make_shared<CoreItems::JobItem>(*jobs.front());
    // Only the name changes. The job still asks nothing, so it is the next job at once and its
    // marker has nothing to wait for.
    first->Name = "Trainee";
    jobs.front() = first;
    library->SetItems(jobs);
    ASSERT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJobName(), "Trainee");
    // No balance handler is told of the change in this test, so the kept handle has to compare its
    // name with the next job of the current table when it is asked.
    EXPECT_TRUE(kept->IsOn());
    EXPECT_TRUE(On("Trainee"));
    EXPECT_TRUE(On("Job"));
}

// Marks a given list of names and counts the questions. It overrides neither Resolve nor Follows,
// so it also shows how the aggregate and the guard decorator treat a set that relies on the
// defaults.
class FixedSet final : public IMarkersSet {
public:
    explicit FixedSet(Names names) : m_Names(std::move(names)) {}
    bool IsMarked(std::string_view name) const override {
        ++Asked;
        return m_Names.contains(name);
    }
    mutable int Asked = 0;

private:
    Names m_Names;
};

TEST(MarkersSetsTest, TheAggregateStopsAtTheFirstYesAndTheGuardDecoratorFilters) {
    auto first = std::make_shared<FixedSet>(Names{"A"});
    auto second = std::make_shared<FixedSet>(Names{"A", "B"});
    AggregateMarkersSet aggregate;
    aggregate.Add(first);
    aggregate.Add(second);
    EXPECT_TRUE(aggregate.IsMarked("A"));
    // Both sets hold A, so the answer alone could not tell which one gave it; the count of 0 shows
    // that the search ended at the first.
    EXPECT_EQ(second->Asked, 0);
    EXPECT_TRUE(aggregate.IsMarked("B"));
    EXPECT_FALSE(aggregate.IsMarked("C"));
    // An aggregate without members answers no.
    EXPECT_FALSE(AggregateMarkersSet().IsMarked("A"));

    auto guard = std::make_shared<GameCore::Guard>();
    guard->Set(std::make_shared<GameCore::GuardStub>("B"));
    const GuardMarkersSetDecorator filtered(guard, second, Names{"A", "B"});
    EXPECT_FALSE(filtered.IsMarked("A")) << "no guard for A";
    EXPECT_TRUE(filtered.IsMarked("B"));
    const GuardMarkersSetDecorator some(guard, second, Names{"B"});
    EXPECT_TRUE(some.IsMarked("A")) << "outside the filter";
    // Leaving out the name list guards every name. That differs from the list above, which does
    // not hold A and so lets it through unguarded.
    const GuardMarkersSetDecorator every(guard, second);
    EXPECT_FALSE(every.IsMarked("A"));
    EXPECT_TRUE(every.IsMarked("B"));
}

// A day's collections change only the businesses' badge and the spaceport's, which is paid in
// coins; the months only the job's (and the spaceport's, which does not tell). A set that does
// not tell is taken to follow every post, even behind the decorators.
TEST_F(MarkersTest, TheCoinsAndTheMonthsReachOnlyTheBadgesTheyCanChange) {
    using ProjectUtils::UpdateScope;
    const std::string meta(GameView::IMetaMarkersInfo::MarkerName);
    for (const std::string& name : MarkersInstaller::RequirementGuardedNames()) {
        // The expected value is worked out for each name, so a category added to the list is
        // expected to ignore the coins unless it is the business or the meta marker.
        EXPECT_EQ(Set->Follows(name, UpdateScope::Coins),
                  name == ItemsDefinition::ItemsCategory::Business || name == meta)
            << name;
        EXPECT_EQ(Set->Follows(name, UpdateScope::Experience),
                  name == ItemsDefinition::ItemsCategory::Job || name == meta)
            << name;
        EXPECT_TRUE(Set->Follows(name, UpdateScope::Anything)) << name;
    }
    EXPECT_TRUE(Set->Follows(meta, UpdateScope::Coins));
    EXPECT_FALSE(Set->Follows("Bank", UpdateScope::Coins));
    EXPECT_TRUE(Set->Follows("Job2.1", UpdateScope::Experience));
    EXPECT_FALSE(Set->Follows("Job2.1", UpdateScope::Coins));
    EXPECT_TRUE(Set->Follows("Bank", UpdateScope::Experience)) << "a name that may be a job in another table";
    // A goal may count the coins held; its marker follows them, and no other name follows the goals.
    EXPECT_TRUE(Set->Follows("Goals", UpdateScope::Coins));
    EXPECT_TRUE(Set->Follows("Goals", UpdateScope::Experience));
    EXPECT_FALSE(Set->Follows("Bank", UpdateScope::Coins));

    auto aggregate = std::make_shared<AggregateMarkersSet>();
    aggregate->Add(std::make_shared<BankMarkersSet>("Bank", nullptr));
    EXPECT_FALSE(aggregate->Follows("Bank", UpdateScope::Coins));
    // The added set does not even hold Bank, but it does not say what it follows. Its default yes
    // is enough to turn the aggregate's answer, and the guard decorator passes that on.
    aggregate->Add(std::make_shared<FixedSet>(Names{"Zoo"}));
    const GuardMarkersSetDecorator guarded(Guards, aggregate, Names{"Bank"});
    EXPECT_TRUE(guarded.Follows("Bank", UpdateScope::Coins));
}

// Every badge asks its handles on every post it follows: only the goals' own badge asks the goals.
TEST_F(MarkersTest, OnlyTheGoalsBadgeAsksTheGoals) {
    OpenAll();
    Goals->Reward = true;
    for (const std::string& name : MarkersInstaller::RequirementGuardedNames()) {
        On(name);
    }
    On("Bank");
    On("Job2.1");
    EXPECT_FALSE(On("Goals")) << "behind its guard";
    // A reward is waiting and the category guards are open, so a badge that asked the goals would
    // have raised the count. The goals' own name has not raised it either, because its guard
    // answers before the source is reached.
    EXPECT_EQ(Goals->Asked, 0);
    Open("Goals");
    EXPECT_TRUE(On("Goals"));
    Goals->Reward = false;
    EXPECT_FALSE(On("Goals"));
}

// A set marking one name, following the coins or not; its handles tell what each ask carried.
class ScopedSet final : public IMarkersSet {
public:
    explicit ScopedSet(bool followsCoins) : m_FollowsCoins(followsCoins) {}
    bool IsMarked(std::string_view name) const override { return name == "A" && On; }
    MarkerPtr Resolve(std::string_view name) const override {
        // The handle refers to this set and does not own it, so the set has to live as long as the
        // handle does.
        return name == "A" ? std::make_shared<Handle>(*this) : nullptr;
    }
    bool Follows(std::string_view, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything ||
               (m_FollowsCoins && scope == ProjectUtils::UpdateScope::Coins);
    }
    bool On = false;
    mutable std::vector<std::string> Asks;

private:
    class Handle final : public IMarker {
    public:
        explicit Handle(const ScopedSet& set) : m_Set(set) {}
        // A plain IsOn is the whole question, the same as asking after a post of anything, so it
        // is recorded as such.
        bool IsOn() const override { return IsOnAfter(ProjectUtils::PostScopes::Anything()); }
        bool IsOnAfter(ProjectUtils::PostScopes post) const override {
            m_Set.Asks.push_back(post.IsAnything() ? "anything" : "narrow");
            return m_Set.On;
        }

    private:
        const ScopedSet& m_Set;
    };
    bool m_FollowsCoins;
};

// On a post of the coins a badge asks again only the members the coins can change; the others
// keep their last answer until a post of anything, and so does a guard. A member skipped meanwhile
// (after a member that was on, or behind a closed guard) missed posts and is asked whole.
TEST(MarkersSetsTest, ANarrowPostAsksOnlyWhatItCanChange) {
    using ProjectUtils::PostScopes;
    const PostScopes coins = PostScopes::Of(ProjectUtils::UpdateScope::Coins);
    const PostScopes anything = PostScopes::Anything();
    // The coins can change paid and late but not held. Paid stands first, so turning it on cuts
    // off the other two; late sits behind the guard, so closing that cuts off late alone.
    auto paid = std::make_shared<ScopedSet>(true);
    auto late = std::make_shared<ScopedSet>(true);
    auto held = std::make_shared<ScopedSet>(false);
    auto guard = std::make_shared<GameCore::Guard>();
    auto aggregate = std::make_shared<AggregateMarkersSet>();
    aggregate->Add(paid);
    aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(guard, late, Names{"A"}));
    aggregate->Add(held);
    // Resolved once for the whole table, because the kept answers under test live in this handle.
    // A new one would ask everything whole again.
    const MarkerPtr badge = aggregate->Resolve("A");
    ASSERT_NE(badge, nullptr);
    using Asks = std::vector<std::string>;
    const Asks whole{"anything"};
    const Asks narrow{"narrow"};
    // One post, the state set before it and the results expected. The field on is the badge's
    // answer; an empty list of asks means that the member was not asked at all in that step.
    struct Step {
        PostScopes post;
        bool paid;
        bool late;
        bool held;
        bool guardOpen;
        bool on;
        Asks paidAsks;
        Asks lateAsks;
        Asks heldAsks;
    };
    // Each on the state the last one left.
    const std::vector<Step> steps = {
        {coins, false, false, false, true, false, whole, whole, whole},  // the first ask is whole
        {coins, false, false, true, true, false, narrow, narrow, {}},    // the coins cannot change it
        {anything, false, false, true, true, true, whole, whole, whole},
        {coins, false, false, false, true, true, narrow, narrow, {}},    // kept until a post of anything
        {anything, false, false, false, true, false, whole, whole, whole},
        {coins, true, false, false, true, true, narrow, {}, {}},         // on: the rest is skipped
        {coins, false, false, false, true, false, narrow, whole, whole},  // skipped: asked whole
        {anything, false, true, false, false, false, whole, {}, whole},  // behind the closed guard
        {coins, false, true, false, true, false, narrow, {}, {}},   // a guard opens with a post of anything
        {anything, false, true, false, true, true, whole, whole, {}},     // skipped behind it: whole
        {coins, false, false, false, true, false, narrow, narrow, whole},  // skipped the last time
    };
    // Counting from 0, step 5 turns paid on: it is asked narrowly, the badge is on, and late and
    // held are skipped. In step 6 paid is off again and both are asked whole, even held, which the
    // coins cannot change, because they missed the post of step 5.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        paid->On = step.paid;
        late->On = step.late;
        held->On = step.held;
        // The guard is replaced before each ask, but its decorator looks at it again only on a
        // post of anything. In step 8 the guard is open and late is on, yet the closed answer of
        // step 7 stands, and the badge lights only in step 9.
        guard->Set(std::make_shared<GameCore::GuardStub>("A", step.guardOpen));
        for (const ScopedSet* set : {paid.get(), late.get(), held.get()}) {
            // Cleared in each step, so a list shows what this post alone asked; the badge's kept
            // answers carry over.
            set->Asks.clear();
        }
        // Steps 1 and 3 show the kept answer both ways. Held turns on in step 1 and off in step 3,
        // but both are posts of the coins, so the badge stays off and then on until the next post
        // of anything.
        EXPECT_EQ(badge->IsOnAfter(step.post), step.on) << "step " << i;
        EXPECT_EQ(paid->Asks, step.paidAsks) << "step " << i;
        EXPECT_EQ(late->Asks, step.lateAsks) << "step " << i;
        EXPECT_EQ(held->Asks, step.heldAsks) << "step " << i;
    }
}

TEST(MarkersSetsTest, AGuardFilterOfManyNamesHoldsExactlyThem) {
    // Marked everywhere, and no guard open: a filtered name is off, any other one on.
    const auto all = std::make_shared<FixedSet>(Names{"Accommodation", "Business", "Clothes", "Education",
                                                      "Food", "Job", "Lovers", "Transport", "Zoo", ""});
    const auto guard = std::make_shared<GameCore::Guard>();
    // Business and Job fall between filtered names in alphabetical order, and Zoo after the last
    // of them. A lookup that stopped at the nearest name without comparing it would hold them back
    // wrongly.
    const GuardMarkersSetDecorator filtered(
        guard, all, Names{"Accommodation", "Clothes", "Education", "Food", "Lovers", "Transport"});
    const std::vector<std::pair<std::string, bool>> cases{{"Accommodation", false},
                                                          {"Clothes", false},
                                                          {"Education", false},
                                                          {"Food", false},
                                                          {"Lovers", false},
                                                          {"Transport", false},
                                                          {"Business", true},
                                                          {"Job", true},
                                                          {"Zoo", true},
                                                          {"", true}};
    for (const auto& [name, marked] : cases) {
        EXPECT_EQ(filtered.IsMarked(name), marked) << name;
    }
}

// The focus rules the markers add to the item lists.
class MarkersFocusTest : public MarkersTest {
protected:
    ItemsListView::Items List(const std::vector<std::string>& names, const std::string& category) {
        ItemsListView::Items items;
        for (const std::string& name : names) {
            items.push_back(std::make_shared<ItemsView::Item>(name, category));
        }
        return items;
    }

    class Fixed final : public ItemsListView::IFocus {
    public:
        explicit Fixed(int index) : m_Index(index) {}
        int GetFocusedItemIndex(std::string_view, const ItemsListView::Items&) const override {
            return m_Index;
        }

    private:
        int m_Index;
    };
};

TEST_F(MarkersFocusTest, RulesTable) {
    HoldJob("Job1.6");
    const auto food = List({"Food1", "Food2", "Food3"}, "Food");
    const auto jobs = List({"Job2.1", "AdditionalJob2.1", "Job2.2"}, "Job");
    // The lists have three rows, so a result of 7 can come only from this chained focus and shows
    // that a rule passed the question on.
    const auto chained = std::make_shared<Fixed>(7);
    const auto info = Container.Resolve<NextJobInfo>();
    const auto library = Core.Get<CoreItems::JobLibrary>();

    const ItemsListView::MarkerItemsFocus marker(Set, chained);
    const ItemsListView::MarkerItemsFocus markerAlone(Set, nullptr);
    const ItemsListView::RequiredItemFocus required(info, library, chained);
    const ItemsListView::RequiredItemFocus requiredAlone(info, library, nullptr);

    // Focus and Items are references to the locals above, so a case is valid only while those
    // live.
    struct Case {
        const char* Name;
        const ItemsListView::IFocus& Focus;
        std::string Key;
        const ItemsListView::Items& Items;
        int Expected;
    };
    // Job2.1 asks Food 2, and Food2 is the second row, hence 1 from both rules. No row of the job
    // list is marked before the months are served, so the key Job2 gives the chained 7, or -1
    // where nothing is chained.
    const std::vector<Case> cases{
        {"the marked food", marker, "Food", food, 1},
        {"no job marked before its months", marker, "Job2", jobs, 7},
        {"nothing marked, nothing chained", markerAlone, "Job2", jobs, -1},
        {"the food level asked", required, "Food", food, 1},
        {"a key the job does not ask", required, "Job2", jobs, 7},
        {"asked item missing from the list", required, "Clothes", food, 7},
        {"nothing asked, nothing chained", requiredAlone, "Marital", food, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Focus.GetFocusedItemIndex(c.Key, c.Items), c.Expected) << c.Name;
    }

    // The installed chain: a marked item first, over the row after the last one held.
    const auto installed = ItemsListView::ItemsListFocusInstaller::CreateItemsListFocus(Container);
    EXPECT_EQ(installed->GetFocusedItemIndex("Food", food), 1);
    // Food2 was marked and is now held, so the marker rule finds nothing and the chain falls back
    // to the row after the held item: Food3, index 2.
    Core.Take("Food2");
    EXPECT_EQ(installed->GetFocusedItemIndex("Food", food), 2) << "nothing marked: after the held food";

    // Only the months are served here. The clothes, the transport and other items that Job2.1 asks
    // are still to be bought, and its row is marked all the same.
    ServeMonthsForNextJob();
    EXPECT_EQ(marker.GetFocusedItemIndex("Job2", jobs), 0) << "the next job, once marked";
    // The same rule and list gave 1 in the table. Without a next job nothing is asked, so the rule
    // hands over to the chained focus.
    HoldJob("Job7.9");
    EXPECT_EQ(required.GetFocusedItemIndex("Food", food), 7) << "no next job";
}

}  // namespace
}  // namespace Markers
