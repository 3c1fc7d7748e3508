/*
 * Checks when the later life lessons start and what they show, step by step, against a fake game
 * world. A table test shapes the welfare, lifetime, balance, transports or wishes and asks which
 * stage a location would start, without running it. The other tests report a location for real,
 * then walk the lesson by tapping and ticking while reading the dialog, hand, highlight, recorded
 * clicks and passed stages. The world is built and started first, then shaped, then reported to,
 * since the lesson is picked from the state at the time of the report.
 */
#include "tutorial/scripts/LifeStageScripts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/welfare/services/IService.h"
#include "core/welfare/services/IServiceActivator.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "engine/widgets/Text.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Names = std::vector<std::string>;

// A fixed service whose cost plays no part in whether it can be bought: LessonServices decides
// that by name alone.
class LessonService final : public WelfareSystem::IService {
public:
    LessonService(std::string name, std::string category)
        : m_Name(std::move(name)), m_Category(std::move(category)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Cooldown() const override { return 0; }
    double Effect() const override { return 10.0; }
    ProjectUtils::BigNumber Cost() const override { return ProjectUtils::BigNumber(100.0); }

private:
    std::string m_Name;
    std::string m_Category;
};

// The first service of each kind; those in Affordable can be bought now.
class LessonServices final : public WelfareSystem::IServiceLibrary, public WelfareSystem::IServiceActivator {
public:
    std::vector<WelfareSystem::ServicePtr> GetServices(std::string_view category,
                                                       std::string_view section) const override {
        // Any section but "Main" is empty. In "Main" a category yields one service named after it,
        // so "Health" gives "Health1", the same string the tests use as text key and button
        // marker.
        if (section != "Main") {
            return {};
        }
        return {std::make_shared<LessonService>(std::string(category) + "1", std::string(category))};
    }
    std::vector<std::string> GetCategories() const override { return {"Health", "Happiness"}; }
    // Looks only at the name, so with Affordable empty, as it is at the start, no service is
    // within reach until a test adds one.
    bool IsAvailable(const WelfareSystem::IService& item) const override {
        return Affordable.contains(item.Name());
    }
    // Taking a service changes nothing here, so welfare stays at the value the test set for the
    // whole lesson.
    void Activate(const WelfareSystem::IService&) override {}

    std::set<std::string, std::less<>> Affordable;
};

// Counts the updates it is sent, so a test can compare the number before and after a step.
class WishPostsObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// The catalogue's stages over a life the test shapes, with the lessons' texts.
class LifeLessonsWorld : public Testing::TutorialWorld {
public:
    explicit LifeLessonsWorld(bool showTutorial = true) {
        Game->ShowTutorial = showTutorial;
        // Both interfaces are bound to the one Welfare object, so a test can still change
        // Affordable after the world has started. Its member initializer runs before this body, so
        // it is already set here.
        Container.Bind<WelfareSystem::IServiceLibrary>().FromInstance(Welfare);
        Container.Bind<WelfareSystem::IServiceActivator>().FromInstance(Welfare);
        // Each text carries its own key, "LifeTime1" reading "text of LifeTime1", so a comparison
        // of the shown text also proves which key the lesson used.
        for (const char* key :
             {"Health1", "LifeTime1", "LifeTime2", "LifeTime3", "LifeTime4", "YearsLeft1", "SellTransport1",
              "BalanceInfo1", "BalanceInfo2", "Wishes1", "Store1", "Dialog1", "Dialog2", "Dialog3", "Dialog4",
              "Dialog5", "Dialog6", "Dialog7"}) {
            Table->Add("Tutorial", key, std::string("text of ") + key);
        }
        Table->Add("Tutorial", "Continue", "Continue");
    }

    // The stage a report of the location would start, or nothing.
    std::string Next(std::string_view location) {
        // Only asks for the choice; the stage is not run, which lets the table test check the
        // start conditions without walking through a lesson.
        Stage* stage = Starter()->SelectNextStage(location);
        return stage ? stage->Name() : "";
    }

    engine::GameObject* Dialog() { return Container.Resolve<DialogPerformer>()->GetDialog(); }
    std::string Message() {
        engine::GameObject* dialog = Dialog();
        return dialog ? dialog->Find("Bubble/Message")->GetComponent<engine::widgets::Text>()->GetText() : "";
    }
    // The panel's name and its text.
    std::string Shown() { return Dialog() ? Dialog()->GetName() + ": " + Message() : "no dialog"; }
    // Needs a dialog on screen, as the result of Dialog() is used unchecked. A panel without a
    // Continue control is dismissed by its Close, and the tick afterwards lets the lesson move to
    // its next step before the test looks again.
    void Continue() {
        engine::GameObject* control = Dialog()->Find("Bubble/Continue");
        Tap(control ? *control : *Dialog()->Find("Bubble/Close"));
        Tick();
    }
    // The target counts only while the pointer is active in the scene, so null means no hand is
    // visible, even if a hidden pointer still holds an old target.
    engine::RectTransform* Hand() {
        TutorialPointerBehaviour* pointer = Layer()->GetPointerBehaviour();
        return pointer && pointer->GetGameObject().IsActiveInHierarchy() ? pointer->GetTarget() : nullptr;
    }
    // Null while the highlighter is missing or hidden, by the same rule as Hand().
    engine::RectTransform* Highlighted() {
        TutorialHighlightBehaviour* highlighter = Layer()->GetHighlighter();
        return highlighter && highlighter->GetGameObject().IsActiveInHierarchy() ? highlighter->GetTarget()
                                                                                 : nullptr;
    }
    // A marked button that counts its clicks.
    engine::widgets::Button* Button(const std::string& marker, float x) {
        engine::widgets::Button* button = AddMarkedButton(marker, {x, 300, 80, 60});
        // The marker is captured by value because the listener outlives this call. A tap that the
        // tutorial keeps from the button leaves no entry, which is how the tests tell a shown
        // control from a pressed one.
        button->OnClick.AddListener([this, marker] { Clicks.push_back(marker); });
        return button;
    }
    static engine::RectTransform* Rect(engine::widgets::Button* button) {
        return &button->GetGameObject().GetRectTransform();
    }

    std::shared_ptr<LessonServices> Welfare = std::make_shared<LessonServices>();
    Names Clicks;
};

// When each of the later lessons is ready, and where, with the tutorial on or off.
TEST(LifeStageScriptsTest, EachLessonStartsWhenItsSituationArises) {
    // One row: Shape changes a freshly started world, then Location is asked and Expected names
    // the stage, empty for none.
    struct Case {
        const char* Name;
        bool Tutorial;
        std::function<void(LifeLessonsWorld&)> Shape;
        const char* Location;
        const char* Expected;
    };
    const auto health = [](double value) {
        return [value](LifeLessonsWorld& w) { w.Life.Welfare->Health()->Set(value); };
    };
    const auto monthsLeft = [](double months) {
        return [months](LifeLessonsWorld& w) { w.Life.LifeTime->Set(40, months); };
    };
    // The total is income less expenses, and only expenses are set: -1.0 becomes expenses of 1
    // against the fixture's untouched income. MainPartEnd is marked on request because the lesson
    // waits for it.
    const auto balance = [](double total, bool mainPartEnded) {
        return [total, mainPartEnded](LifeLessonsWorld& w) {
            w.Life.Expenses->Total = -total;
            if (mainPartEnded) {
                w.Progress()->MarkStageAsPassed("MainPartEnd");
            }
        };
    };
    // Names count up from 1, so a count of 2 holds "Transport1" and "Transport2", two different
    // items.
    const auto transports = [](int count) {
        return [count](LifeLessonsWorld& w) {
            for (int i = 1; i <= count; ++i) {
                w.Life.HoldTransport("Transport" + std::to_string(i));
            }
        };
    };
    const auto nothing = [](LifeLessonsWorld&) {};
    // Rows sit on both sides of each limit. As a float, 0.7f is about 0.69999999, a hair under
    // 0.7, so a health of 70 is not below it while 69.9 is. Years left round up: 589 / 12 is about
    // 49.08 and counts as 50, while 588 / 12 is exactly 49 and starts the lesson.
    const std::vector<Case> cases{
        {"a calm life", true, nothing, "Main", ""},
        {"health exactly 70 is not below 0.7f", true, health(70.0), "Main", ""},
        {"health 69.9", true, health(69.9), "Main", "LifeTime"},
        {"happiness 69.9, the tutorial off", false,
         [](LifeLessonsWorld& w) { w.Life.Welfare->Happiness()->Set(69.9); }, "Main", "LifeTime"},
        {"health 75, its service too dear", true, health(75.0), "Main", ""},
        {"health 75, its service within reach", true,
         [](LifeLessonsWorld& w) {
             // 75 lies between the two limits: too high for LifeTime, low enough for Health. The
             // row above has the same health and no affordable service, so the service alone makes
             // the difference.
             w.Life.Welfare->Health()->Set(75.0);
             w.Welfare->Affordable = {"Health1"};
         },
         "Main", "Health"},
        {"health at the critical 80", true,
         [](LifeLessonsWorld& w) {
             // The service is affordable, so only the value can hold the lesson back: the limit of
             // 80 is itself outside the range.
             w.Life.Welfare->Health()->Set(80.0);
             w.Welfare->Affordable = {"Health1"};
         },
         "Main", ""},
        {"happiness 75 with its service, the tutorial off", false,
         [](LifeLessonsWorld& w) {
             // Both services are affordable but only happiness is lowered, so the choice must
             // follow the low value and not the first service within reach.
             w.Life.Welfare->Happiness()->Set(75.0);
             w.Welfare->Affordable = {"Health1", "Happiness1"};
         },
         "Main", "Happiness"},
        {"50 years left", true, monthsLeft(600.0), "MainOnEnter", ""},
        {"a month over 49 years still counts as 50", true, monthsLeft(589.0), "MainOnEnter", ""},
        {"49 years left", true, monthsLeft(588.0), "MainOnEnter", "YearsLeft"},
        {"49 years left, reported on the main view's refresh", true, monthsLeft(588.0), "Main", ""},
        {"a losing month", true, balance(-1.0, true), "MainOnEnter", "BalanceInfo"},
        {"a month that breaks even", true, balance(0.0, true), "MainOnEnter", ""},
        {"a losing month before the main part's end", true, balance(-1.0, false), "MainOnEnter", ""},
        {"a losing month, the tutorial off", false, balance(-1.0, true), "MainOnEnter", "BalanceInfo"},
        {"\"Job2.5\" held, the tutorial off", false, [](LifeLessonsWorld& w) { w.Services.Hold("Job2.5"); },
         "Inventory", "Dialog"},
        {"one transport", true, transports(1), "Transport", ""},
        {"two transports", true, transports(2), "Transport", "SellTransport"},
        {"two transports, the tutorial off", false, transports(2), "Transport", "SellTransport"},
        {"two transports elsewhere", true, transports(2), "Main", ""},
        {"a wish", true, [](LifeLessonsWorld& w) { w.Life.Wishes->Activate("DogWish"); }, "Main", "Wishes"},
        {"a wish, the tutorial off", false, [](LifeLessonsWorld& w) { w.Life.Wishes->Activate("DogWish"); },
         "Main", ""},
        {"the store opened, the tutorial off", false, nothing, "StoreOnEnter", "Store"},
    };
    // A new world for each row keeps held items, passed stages and welfare values from leaking
    // into the next one.
    for (const Case& c : cases) {
        LifeLessonsWorld world(c.Tutorial);
        world.Start();
        c.Shape(world);
        EXPECT_EQ(world.Next(c.Location), c.Expected) << c.Name;
    }
}

TEST(LifeStageScriptsTest, TheStoryIsToldInTurnsEachLineInItsSpeakersPanel) {
    LifeLessonsWorld world(false);
    world.Start();
    world.Services.Hold("Job2.5");
    world.Report("Main");
    Names shown;
    // The limit of 7 stops the loop if a dialog never goes away. Fewer lines fail the comparison
    // of the shown names, and an eighth fails the final check that no dialog is left.
    for (int i = 0; i < 7 && world.Dialog(); ++i) {
        EXPECT_TRUE(world.Highlighted() == nullptr);
        shown.push_back(world.Shown());
        world.Continue();
    }
    // Odd lines belong to the family's panel and even ones to the character's, so the fourth reads
    // "TutorialDialogPanel3: text of Dialog4".
    const std::string family = "FatherAndGirlsDialogPanel: text of Dialog";
    const std::string character = "TutorialDialogPanel3: text of Dialog";
    EXPECT_EQ(shown, (Names{family + "1", character + "2", family + "3", character + "4", family + "5",
                            character + "6", family + "7"}));
    // The whole list is compared, so a second mark, a mark after the finish or a following stage
    // would all fail here.
    EXPECT_EQ(world.Recorder->Events, (Names{"started Dialog", "marked Dialog", "finished"}));
    EXPECT_EQ(world.Dialog(), nullptr);
}

TEST(LifeStageScriptsTest, AWelfareLessonLeadsToTheServiceAndIsPassedBeforeTheListCloses) {
    LifeLessonsWorld world;
    world.Start();
    engine::widgets::Button* layer = world.Button("Health", 40);
    engine::widgets::Button* service = world.Button("Health1", 160);
    engine::widgets::Button* close = world.Button("Close", 280);
    world.Life.Welfare->Health()->Set(75.0);
    world.Welfare->Affordable = {"Health1"};
    world.Report("Main");

    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of Health1");
    world.Continue();
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(layer));
    // Taps the service out of turn, while the hand still points at the layer's button.
    world.Tap(service->GetGameObject());
    EXPECT_TRUE(world.Clicks.empty()) << "only the awaited control takes a tap";
    world.Tap(layer->GetGameObject());
    world.Tick();
    EXPECT_EQ(world.Hand(), nullptr) << "a short pause while the list opens";
    world.TickSeconds(0.2f);
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(service));
    world.Tap(service->GetGameObject());
    world.Tick();
    // Checked before Close is tapped: the lesson already counts as passed while its last step is
    // still waiting.
    EXPECT_TRUE(world.Progress()->IsPassed("Health")) << "passed once the service is taken";
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(close));
    world.Tap(close->GetGameObject());
    world.Tick(2);
    // "Health1" was tapped twice but appears once, as the early tap never reached the button.
    EXPECT_EQ(world.Clicks, (Names{"Health", "Health1", "Close"}));
    EXPECT_FALSE(world.Starter()->IsRunning());
}

TEST(LifeStageScriptsTest, LowWelfareShowsTheLifeTimeAndExplainsIt) {
    LifeLessonsWorld world;
    world.Start();
    engine::widgets::Button* lifeTime = world.Button("LifeTime", 40);
    engine::widgets::Button* info = world.Button("LifeTimeInfo", 160);
    // 50 is under the 70 limit, and no service is affordable, so the lesson about the lifetime is
    // the one to start.
    world.Life.Welfare->Happiness()->Set(50.0);
    world.Report("Main");

    EXPECT_EQ(world.Shown(), "TutorialDialogPanel2: text of LifeTime1");
    world.Continue();
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(lifeTime));
    world.Tap(lifeTime->GetGameObject());
    world.Tick();
    // The tap moves the lesson from the hand to a highlight with its own message, so the hand must
    // be gone before the info is explained.
    EXPECT_EQ(world.Hand(), nullptr);
    EXPECT_EQ(world.Highlighted(), LifeLessonsWorld::Rect(info));
    EXPECT_EQ(world.Shown(), "TutorialDialogPanelEmpty: text of LifeTime2");
    world.Continue();
    EXPECT_EQ(world.Highlighted(), nullptr);
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of LifeTime3");
    world.Continue();
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of LifeTime4");
    // The last message is still open here; dismissing it is what passes the lesson.
    EXPECT_FALSE(world.Progress()->IsPassed("LifeTime"));
    world.Continue();
    EXPECT_TRUE(world.Progress()->IsPassed("LifeTime"));
    EXPECT_EQ(world.Clicks, Names{"LifeTime"}) << "the info is only shown";
    EXPECT_FALSE(world.Starter()->IsRunning());
}

TEST(LifeStageScriptsTest, FewYearsLeftPointAtTheLifeTime) {
    LifeLessonsWorld world(false);
    world.Start();
    engine::widgets::Button* lifeTime = world.Button("LifeTime", 40);
    // 12 * 49 = 588 months, the highest count that still reads as 49 years; one month more would
    // count as 50 and start nothing.
    world.Life.LifeTime->Set(60, 12.0 * 49);
    world.Report("MainOnEnter");
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel2: text of YearsLeft1");
    world.Continue();
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(lifeTime));
    EXPECT_FALSE(world.Progress()->IsPassed("YearsLeft"));
    world.Tap(lifeTime->GetGameObject());
    world.Tick(2);
    EXPECT_TRUE(world.Progress()->IsPassed("YearsLeft"));
    EXPECT_EQ(world.Clicks, Names{"LifeTime"});
    EXPECT_FALSE(world.Starter()->IsRunning());
}

// The hand shows the sell button, and the next tap anywhere ends the lesson without selling.
TEST(LifeStageScriptsTest, TheSellLessonOnlyShowsTheWay) {
    LifeLessonsWorld world(false);
    world.Start();
    engine::widgets::Button* sell = world.Button("SellTransport", 40);
    // Two are held because the lesson does not start with a single transport.
    world.Life.HoldTransport("Transport1");
    world.Life.HoldTransport("Transport2");
    world.Report("Transport");
    world.Tick();
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel2: text of SellTransport1");
    world.Continue();
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(sell));
    EXPECT_EQ(world.Highlighted(), nullptr) << "no blackout over the list";
    // Taps the very button the hand shows, the strictest case: the lesson ends, yet Clicks stays
    // empty because the tap is not passed on.
    world.Tap(sell->GetGameObject());
    world.Tick(2);
    EXPECT_TRUE(world.Progress()->IsPassed("SellTransport"));
    EXPECT_TRUE(world.Clicks.empty());
    EXPECT_FALSE(world.Starter()->IsRunning());
}

TEST(LifeStageScriptsTest, ALosingMonthOpensTheBalanceAndExplainsItThere) {
    LifeLessonsWorld world;
    world.Start();
    engine::widgets::Button* balance = world.Button("BalanceInfo", 40);
    // Without this mark the loss below would start nothing, as the table's row for an unfinished
    // main part shows.
    world.Progress()->MarkStageAsPassed("MainPartEnd");
    // 200 - 300 = -100, a losing month. Both sides are set here, while the table sets expenses
    // alone.
    world.Life.Expenses->Total = 300.0;
    world.Life.Income->Total = 200.0;
    world.Report("MainOnEnter");
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of BalanceInfo1");
    world.Continue();
    EXPECT_EQ(world.Highlighted(), LifeLessonsWorld::Rect(balance));
    world.Tap(balance->GetGameObject());
    world.Tick();
    EXPECT_EQ(world.Dialog(), nullptr) << "the panel opens in the clear";
    // The second message comes only after a wait, so a single tick would still find no dialog.
    world.TickSeconds(1.2f);
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of BalanceInfo2");
    EXPECT_FALSE(world.Progress()->IsPassed("BalanceInfo"));
    world.Continue();
    EXPECT_TRUE(world.Progress()->IsPassed("BalanceInfo"));
    EXPECT_EQ(world.Clicks, Names{"BalanceInfo"});
    EXPECT_EQ(world.Dialog(), nullptr);
}

TEST(LifeStageScriptsTest, TheFirstWishIsShownAndTheScreensRefreshedAsItIsPassed) {
    LifeLessonsWorld world;
    world.Start();
    engine::widgets::Button* bubble = world.Button("Wishes", 40);
    WishPostsObserver observer;
    world.Dispatcher->AddObserver(&observer, 0);
    world.Life.Wishes->Activate("CarWish");
    world.Report("Main");
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of Wishes1");
    world.Continue();
    EXPECT_EQ(world.Hand(), LifeLessonsWorld::Rect(bubble));
    // The count is taken right before the tap, so updates posted while the lesson was starting
    // cannot satisfy the check below.
    const int posts = observer.Posts;
    world.Tap(bubble->GetGameObject());
    world.Tick();
    EXPECT_TRUE(world.Progress()->IsPassed("Wishes"));
    EXPECT_GT(observer.Posts, posts);
    EXPECT_EQ(world.Clicks, Names{"Wishes"});
    // The observer is declared after the world and so destroyed before it; removing it keeps the
    // dispatcher from holding a pointer to a dead object.
    world.Dispatcher->RemoveObserver(&observer);
}

TEST(LifeStageScriptsTest, TheStoreSaysItsWordOnceAndEndsTheRun) {
    LifeLessonsWorld world(false);
    world.Start();
    // Follower listens at the same location, so it would run right after Store if the run went on.
    // The first report must leave it alone and the second must reach it.
    world.AddFinishingStage("Follower", {"StoreOnEnter"})->SetShowAlways(true);
    world.Report("StoreOnEnter");
    EXPECT_EQ(world.Dialog(), nullptr) << "a moment for the store to open";
    world.TickSeconds(0.3f);
    EXPECT_EQ(world.Shown(), "TutorialDialogPanel: text of Store1");
    world.Continue();
    world.Tick(2);
    EXPECT_EQ(world.Recorder->Events, (Names{"started Store", "marked Store", "finished"}))
        << "no stage follows it";
    // Store is passed by now, so the same location picks Follower this time.
    world.Report("StoreOnEnter");
    world.Tick(2);
    EXPECT_EQ(world.Recorder->Events.back(), "finished");
    EXPECT_TRUE(world.Progress()->IsPassed("Follower")) << "a later opening goes on to the next stage";
}

}  // namespace
}  // namespace Tutorial
