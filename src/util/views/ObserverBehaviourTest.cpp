/*
 * Checks when views join the dispatcher and how they refresh, with a real engine and a real
 * dispatcher. A typical test adds components to an object, ticks a frame so that they start, then
 * posts or toggles them and compares what was recorded. The recorders append to a string or a
 * shared journal, so one comparison covers the number, order and kind of the refreshes. The later
 * tests use the same fixture for updaters, value providers and state views.
 */
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"
#include "util/views/ObserverUpdaterBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "util/views/AnimatedValueProviderBehaviour.h"
#include "util/views/BaseStateBehaviour.h"
#include "util/views/ValueProviderBehaviour.h"

namespace ProjectUtils {
namespace {

// A view that records each refresh: "u" for an unanimated one, "A" for an animated one.
class RecordingObserver final : public ObserverBehaviour {
public:
    // The dispatcher is held as a plain pointer and may be null; it must outlive this observer,
    // whose base destructor still calls RemoveObserver on it.
    explicit RecordingObserver(IUpdateDispatcher* dispatcher, int priority = 0, std::string name = {})
        : m_Dispatcher(dispatcher), m_Priority(priority), m_Name(std::move(name)) {}

    std::string Refreshes;
    // Null until a test sets it, so refreshes before that leave no name behind.
    std::vector<std::string>* Order = nullptr;

protected:
    int ObservePriority() const override { return m_Priority; }
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher; }
    void UpdateView(bool animated) override {
        Refreshes += animated ? "A" : "u";
        if (Order != nullptr) {
            Order->push_back(m_Name);
        }
    }

private:
    IUpdateDispatcher* m_Dispatcher;
    int m_Priority;
    std::string m_Name;
};

// A component that cannot observe by itself: an entry in the journal proves that some updater
// called it.
class UpdateCounter final : public engine::Behaviour, public IUpdateComponent {
public:
    explicit UpdateCounter(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}
    void UpdateView(bool animated) override { m_Journal.push_back(m_Name + (animated ? ":A" : ":u")); }
    // A post of scope Anything is always followed, any other scope only while ReadsExperience is
    // set.
    bool Follows(UpdateScope scope) const override { return scope == UpdateScope::Anything || ReadsExperience; }

    bool ReadsExperience = true;

private:
    std::string m_Name;
    // Shared by the components of a test, so it shows their order relative to each other.
    std::vector<std::string>& m_Journal;
};

class ObserverBehaviourTest : public ::testing::Test {
protected:
    // The console log is silenced for the length of one test and switched on again by the
    // destructor.
    ObserverBehaviourTest() { engine::Log::SetConsoleEnabled(false); }
    ~ObserverBehaviourTest() override { engine::Log::SetConsoleEnabled(true); }

    // One step of a sixtieth of a second; the first one after adding a component runs its Start.
    void Frame() { m_Engine.Tick(1.0f / 60.0f); }

    // Outlives the engine, as the game's dispatcher outlives every scene.
    std::shared_ptr<UpdateDispatcher> m_Dispatcher = std::make_shared<UpdateDispatcher>();
    // Declared after m_Dispatcher and so destroyed before it: observers still listed at the end
    // unsubscribe through a plain pointer, which must still be valid.
    engine::Engine m_Engine;
    // Its initializer uses m_Engine, so it has to stay below it.
    engine::GameObject* m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("View");
};

// Being enabled is not enough, as OnEnable returns while m_Started is false. Start then gives the
// u, and the two posts give one A each.
TEST_F(ObserverBehaviourTest, SubscribesAtItsFirstStartOnlyAndRefreshesOnEveryPost) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    EXPECT_FALSE(m_Dispatcher->Contains(observer)) << "enabled before its first frame";
    EXPECT_EQ(observer->Refreshes, "");
    Frame();
    EXPECT_TRUE(m_Dispatcher->Contains(observer));
    EXPECT_EQ(observer->Refreshes, "u");
    m_Dispatcher->Post();
    m_Dispatcher->Post();
    EXPECT_EQ(observer->Refreshes, "uAA");
}

// The first u is the start, the second the enabling, the A the last post. The post sent while
// disabled leaves no mark, neither at once nor later.
TEST_F(ObserverBehaviourTest, DisablingLeavesAndEnablingRejoinsUnanimated) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    Frame();
    observer->SetEnabled(false);
    m_Dispatcher->Post();
    EXPECT_FALSE(m_Dispatcher->Contains(observer));
    observer->SetEnabled(true);
    m_Dispatcher->Post();
    EXPECT_EQ(observer->Refreshes, "uuA");
    // Deactivating the object must leave the dispatcher just as disabling the component does.
    m_Object->SetActive(false);
    EXPECT_FALSE(m_Dispatcher->Contains(observer));
}

// Two pauses raise the count to 2. The first resume finds 2 and only lowers it; the second finds
// 1, joins again and refreshes once, however many posts were missed.
TEST_F(ObserverBehaviourTest, PausesNestAndTheLastResumeRefreshesOnceAnimated) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    Frame();
    observer->PauseUpdates();
    observer->PauseUpdates();
    m_Dispatcher->Post();
    observer->ResumeUpdates();
    m_Dispatcher->Post();
    EXPECT_EQ(observer->Refreshes, "u") << "posts while paused are not seen";
    observer->ResumeUpdates();
    EXPECT_EQ(observer->Refreshes, "uA");
    m_Dispatcher->Post();
    EXPECT_EQ(observer->Refreshes, "uAA");
}

// The resume brings the count back to 0 but finds the view disabled, so it neither joins nor
// refreshes. Enabling then does both, unanimated, which makes the second u.
TEST_F(ObserverBehaviourTest, AResumeWhileDisabledWaitsForTheNextEnabling) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    Frame();
    observer->SetEnabled(false);
    observer->PauseUpdates();
    observer->ResumeUpdates();
    EXPECT_FALSE(m_Dispatcher->Contains(observer));
    EXPECT_EQ(observer->Refreshes, "u");
    observer->SetEnabled(true);
    EXPECT_TRUE(m_Dispatcher->Contains(observer));
    EXPECT_EQ(observer->Refreshes, "uu");
}

// Start still sets m_Started although the pause keeps it from joining. The resume relies on that
// flag, and its animated refresh is the first one, so the record is A with no u before it.
TEST_F(ObserverBehaviourTest, AnObserverPausedBeforeItsStartJoinsOnlyOnResume) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    observer->PauseUpdates();
    Frame();
    EXPECT_FALSE(m_Dispatcher->Contains(observer));
    EXPECT_EQ(observer->Refreshes, "");
    observer->ResumeUpdates();
    EXPECT_EQ(observer->Refreshes, "A");
    EXPECT_TRUE(m_Dispatcher->Contains(observer));
}

// Subscribe returns at once on a null dispatcher, yet Start and OnEnable still refresh: one u
// each, and nothing for the post.
TEST_F(ObserverBehaviourTest, WithoutADispatcherOnlyItsOwnStepsRefresh) {
    auto* observer = m_Object->AddComponent<RecordingObserver>(nullptr);
    Frame();
    observer->SetEnabled(false);
    observer->SetEnabled(true);
    m_Dispatcher->Post();
    EXPECT_EQ(observer->Refreshes, "uu");
}

TEST_F(ObserverBehaviourTest, LowerPrioritiesRefreshFirst) {
    std::vector<std::string> order;
    // The late one is added first, so the expected order can come only from the priorities, -1
    // before 5.
    auto* late = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get(), 5, "late");
    auto* early = m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get(), -1, "early");
    Frame();
    // Set after the frame, so that the refreshes at the start stay out of the list.
    late->Order = &order;
    early->Order = &order;
    m_Dispatcher->Post();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

// The final post is the actual check; there is no value to compare, so SUCCEED only marks that the
// end was reached.
TEST_F(ObserverBehaviourTest, ADestroyedObserverIsNoLongerCalled) {
    m_Object->AddComponent<RecordingObserver>(m_Dispatcher.get());
    Frame();
    m_Object->Destroy();
    Frame();
    m_Dispatcher->Post();  // would touch freed memory if it were still listed
    SUCCEED();
}

TEST_F(ObserverBehaviourTest, UpdatersRefreshTheirComponents) {
    std::vector<std::string> journal;
    // Kept inactive while the tree is built, because the updater for the subtree collects its
    // components only once, at its start.
    m_Object->SetActive(false);
    m_Object->AddComponent<UpdateCounter>("own", journal);
    auto* single = m_Object->AddComponent<ObserverUpdaterBehaviour>();
    // Init comes before the start, since Start asks for the dispatcher; with none set the updater
    // would not join.
    single->Init(m_Dispatcher);
    engine::GameObject* child = m_Object->CreateChild("Child");
    child->AddComponent<UpdateCounter>("child", journal);
    engine::GameObject* hidden = child->CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<UpdateCounter>("hidden", journal);
    auto* all = m_Object->AddComponent<ObserverUpdaterAllBehaviour>();
    all->Init(m_Dispatcher);
    m_Object->SetActive(true);
    Frame();
    // The first own comes from the single updater, the other three from the one for the subtree,
    // which reaches the inactive child too.
    EXPECT_EQ(journal, (std::vector<std::string>{"own:u", "own:u", "child:u", "hidden:u"}));
    journal.clear();
    // Leaves only the subtree's updater listed, so own appears once for the next post.
    single->SetEnabled(false);
    m_Dispatcher->Post();
    EXPECT_EQ(journal, (std::vector<std::string>{"own:A", "child:A", "hidden:A"}));
}

// An updater follows experience posts as its component does; the one for a whole subtree while any
// of its components does.
TEST_F(ObserverBehaviourTest, UpdatersFollowExperiencePostsAsTheirComponentsDo) {
    std::vector<std::string> journal;
    auto* own = m_Object->AddComponent<UpdateCounter>("own", journal);
    own->ReadsExperience = false;
    m_Object->AddComponent<ObserverUpdaterBehaviour>()->Init(m_Dispatcher);
    engine::GameObject* tree = m_Engine.GetScenes().GetActiveScene().CreateObject("Tree");
    // This component alone would ignore experience posts, but its child b follows them.
    tree->AddComponent<UpdateCounter>("a", journal)->ReadsExperience = false;
    tree->CreateChild("Child")->AddComponent<UpdateCounter>("b", journal);
    tree->AddComponent<ObserverUpdaterAllBehaviour>()->Init(m_Dispatcher);
    engine::GameObject* quiet = m_Engine.GetScenes().GetActiveScene().CreateObject("Quiet");
    quiet->AddComponent<UpdateCounter>("q", journal)->ReadsExperience = false;
    quiet->AddComponent<ObserverUpdaterAllBehaviour>()->Init(m_Dispatcher);
    Frame();
    // Drops the unanimated entries of the start, so that only posts are compared below.
    journal.clear();

    m_Dispatcher->Post(UpdateScope::Experience);
    // One follower is enough for the whole subtree: a is refreshed along with b, although a itself
    // does not follow. The updaters of own and q find no follower and stay out.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:A", "b:A"}));
    journal.clear();
    m_Dispatcher->Post();
    EXPECT_EQ(journal, (std::vector<std::string>{"own:A", "a:A", "b:A", "q:A"}));
}

// The lookup at the start yields null, so UpdateView has nothing to call; the updater joins the
// dispatcher all the same.
TEST_F(ObserverBehaviourTest, AnUpdaterWithoutAComponentDoesNothing) {
    auto* updater = m_Object->AddComponent<ObserverUpdaterBehaviour>();
    updater->Init(m_Dispatcher);
    Frame();
    m_Dispatcher->Post();
    EXPECT_TRUE(m_Dispatcher->Contains(updater));
}

// Its value is a public field, so a test changes the model by assigning Coins and then posts.
class CoinsProvider final : public ValueProviderBehaviour<int> {
public:
    explicit CoinsProvider(IUpdateDispatcher* dispatcher) : m_Dispatcher(dispatcher) {}
    int Coins = 0;
    int GetValue() override { return Coins; }

protected:
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher; }

private:
    IUpdateDispatcher* m_Dispatcher;
};

// The same for the animated base, whose listeners also receive whether the refresh was animated.
class AnimatedCoinsProvider final : public AnimatedValueProviderBehaviour<int> {
public:
    explicit AnimatedCoinsProvider(IUpdateDispatcher* dispatcher) : m_Dispatcher(dispatcher) {}
    int Coins = 0;
    int GetValue() override { return Coins; }

protected:
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher; }

private:
    IUpdateDispatcher* m_Dispatcher;
};

TEST_F(ObserverBehaviourTest, ProvidersHandTheValueToTheirListeners) {
    auto* plain = m_Object->AddComponent<CoinsProvider>(m_Dispatcher.get());
    auto* animated = m_Object->AddComponent<AnimatedCoinsProvider>(m_Dispatcher.get());
    std::vector<int> plainSeen;
    std::vector<std::pair<int, bool>> animatedSeen;
    // The listeners are added before the first frame, or they would miss the value handed at the
    // start.
    plain->m_OnValueChanged.AddListener([&](int v) { plainSeen.push_back(v); });
    animated->m_OnValueChanged.AddListener([&](int v, bool a) { animatedSeen.emplace_back(v, a); });
    plain->Coins = animated->Coins = 3;
    Frame();
    plain->Coins = animated->Coins = 7;
    m_Dispatcher->Post();
    EXPECT_EQ(plainSeen, (std::vector<int>{3, 7}));
    // The 3 comes from the start and is unanimated, the 7 from the post and is animated.
    EXPECT_EQ(animatedSeen, (std::vector<std::pair<int, bool>>{{3, false}, {7, true}}));
}

// A day's post that finds the value handed last hands nothing; a change, or the view coming back
// (a reopened scene, an enabled panel), hands it again.
TEST_F(ObserverBehaviourTest, APlainProviderHandsAValueAgainOnlyWhenItMovedOrTheViewCameBack) {
    auto* plain = m_Object->AddComponent<CoinsProvider>(m_Dispatcher.get());
    std::vector<int> seen;
    plain->m_OnValueChanged.AddListener([&](int v) { seen.push_back(v); });
    plain->Coins = 3;
    Frame();
    m_Dispatcher->Post();
    plain->Coins = 5;
    m_Dispatcher->Post();
    m_Dispatcher->Post();
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
    // Coming back refreshes unanimated, which skips the comparison with the last value, so 5 is
    // handed again although it did not change.
    m_Object->SetActive(false);
    m_Object->SetActive(true);
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 5}));
    // Only the value handed last is compared: 3 was shown earlier but differs from 5, so it goes
    // out again.
    plain->Coins = 3;
    m_Dispatcher->Post();
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 5, 3}));
}

enum class Mood { Calm = 1, Busy = 2, Happy = 3, Sad = 4, Top = 31 };

// The using-declaration makes UpdateState public, so tests can set a state directly.
class MoodView final : public BaseStateBehaviour<Mood> {
public:
    using BaseStateBehaviour::UpdateState;
};

// With int for both parameters the targets are keyed by bit masks instead of single states.
class MoodMaskView final : public BaseStateBehaviour<int, int> {
public:
    using BaseStateBehaviour::UpdateState;
};

TEST_F(ObserverBehaviourTest, StateTargetsShowTheObjectsOfTheState) {
    engine::GameObject* a = m_Object->CreateChild("A");
    engine::GameObject* b = m_Object->CreateChild("B");
    auto* view = m_Object->AddComponent<MoodView>();
    // One object serves two states and one state has no object. Happy must leave a active although
    // its Calm entry does not match, and Sad must cope with the null and hide both.
    view->m_Targets = {{Mood::Calm, a}, {Mood::Busy, b}, {Mood::Happy, a}, {Mood::Sad, nullptr}};
    view->UpdateState(Mood::Happy);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
    view->UpdateState(Mood::Sad);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
}

TEST_F(ObserverBehaviourTest, MaskTargetsMatchTheStatesBit) {
    engine::GameObject* eight = m_Object->CreateChild("Eight");
    engine::GameObject* seven = m_Object->CreateChild("Seven");
    engine::GameObject* all = m_Object->CreateChild("All");
    auto* view = m_Object->AddComponent<MoodMaskView>();
    // State 3 stands for the bit 1 << 3, which is 8. Mask 8 has it, mask 7 holds only bits 0 to 2,
    // and -1 has every bit set.
    view->m_Targets = {{8, eight}, {7, seven}, {-1, all}};
    view->UpdateState(3);
    EXPECT_TRUE(eight->IsActiveSelf());
    EXPECT_FALSE(seven->IsActiveSelf());
    EXPECT_TRUE(all->IsActiveSelf());
    view->UpdateState(35);  // modulo 32: state 3
    EXPECT_TRUE(eight->IsActiveSelf());
    view->UpdateState(31);  // the sign bit never matches
    EXPECT_FALSE(all->IsActiveSelf());
    EXPECT_FALSE(eight->IsActiveSelf());
}

}  // namespace
}  // namespace ProjectUtils
