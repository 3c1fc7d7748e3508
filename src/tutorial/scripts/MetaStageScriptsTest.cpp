/*
 * Plays the rocket and star lessons in a simulated tutorial world and checks which messages
 * appear, which taps get through and when a stage counts as passed. The fakes answer the scripts'
 * queries from plain public fields, so a test sets the state, reports an event such as Meta or
 * MainOnEnter, ticks a few frames and reads the dialog. Taps that reach a button land in Tapped,
 * while steps and stage changes land in the recorder's events. TapThroughAll ties these together
 * by trying the controls until the script accepts one.
 */
#include "tutorial/scripts/MetaStageScripts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "tutorial/handlers/SpacePortTutorialHandler.h"
#include "tutorial/testing/LessonsWorld.h"

namespace Tutorial {
namespace {

using Names = std::vector<std::string>;
using Meta::ItemStarState;

// The defaults describe a player who has bought nothing and can build something, which is what
// MetaBuildStageScript::IsReady asks for.
class FakeQuests final : public IMetaQuestsState {
public:
    std::uint32_t GetCompletedQuestsCount() const override { return Completed; }
    bool HasAvailableNewQuests() const override { return Available; }
    bool IsAllQuestsCompleted() const override { return AllCompleted; }
    bool IsInCooldown() const override { return Cooling; }

    std::uint32_t Completed = 0;
    bool Available = true;
    bool AllCompleted = false;
    bool Cooling = false;
};

class FakeStars final : public Meta::IStarsStateInfo {
public:
    ItemStarState GetState(std::string_view itemName) const override {
        auto it = States.find(std::string(itemName));
        // An item without an entry counts as Idle, so the star lesson stays unready until a test
        // gives its job a state.
        return it == States.end() ? ItemStarState::Idle : it->second;
    }
    std::map<std::string, ItemStarState> States;
};

class FakeCoreInfo final : public GameCore::ICoreInfo {
public:
    bool IsGameCompleted() const override { return Completed; }
    bool Completed = false;
};

// The rocket scene's menus as buttons of the main view; each tap that gets through is journaled.
class FakeMetaControls final : public Meta::UI::ITutorialMetaControls {
public:
    bool IsAnimationInProgress() const override { return Animating; }
    void ShowBuildMenu(const std::string& itemId, int selectedGradeIndex) override {
        // Journaled as the item and the grade with a space between, so ShowBuildMenu("Body", -1)
        // leaves "Body -1".
        Shown.push_back(itemId + " " + std::to_string(selectedGradeIndex));
    }
    std::vector<engine::widgets::Button*> GetSelectBuildVariantMenu() const override { return Variants; }
    std::vector<engine::widgets::Button*> GetBuildMenu() const override { return Build; }
    std::vector<engine::widgets::Button*> GetUpgradeMenu() const override { return Upgrade; }
    void ShowSpacePortAnimation() override {}

    bool Animating = false;
    std::vector<engine::widgets::Button*> Variants;
    std::vector<engine::widgets::Button*> Build;
    std::vector<engine::widgets::Button*> Upgrade;
    Names Shown;
};

// Adds the rocket scene, its fakes and a journal of taps to the common lessons world. Each test
// case builds its own where passed stages, buttons or taps of an earlier case would spoil the
// result.
class MetaLessonsWorld : public Testing::LessonsWorld {
public:
    MetaLessonsWorld() {
        // The world's own job catalogue, which its lessons already read, gets these jobs.
        *TutorialWorld::Core.Jobs = CoreItems::JobLibrary(
            std::vector<CoreItems::JobItemPtr>{Job("Job1.1", 0), Job("Job1.2", 1), Job("Job1.3", 2)},
            std::vector<std::string>{"", "Level1"});
        // Stars and Core already exist here, as default member initialisers run before the
        // constructor's body. A test may still change their fields later, because the container
        // holds the same objects.
        Container.Bind<Meta::IStarsStateInfo>().FromInstance(Stars);
        Container.Bind<GameCore::ICoreInfo>().FromInstance(Core);
        // The counts match what the scripts ask for: 6 is MessagesCount of the star lesson and 13
        // is StepsCount of the introduction. A script that gains a message needs its count raised
        // here too.
        AddTexts("MetaStarCurrency", 6);
        AddTexts("MetaIntro", 13);
        AddTexts("MetaIntroEnd", 1);
        AddTexts("BankStars", 2);
        AddTexts("MetaBuild", 4);
        AddTexts("MetaUpgrade", 1);
        AddTexts("MetaFinale", 5);
        Start();
        // Controls gets a bare pointer to the scene; the world's Scene member is what keeps the
        // object alive.
        Controls->SetImpl(Scene.get(), Lifetime);
    }

    // Only the name and the stars differ between jobs. With 0, 1 and 2 stars for the three jobs,
    // Job1.2 is the first that has a star to show.
    static CoreItems::JobItemPtr Job(const std::string& name, std::uint32_t stars) {
        auto job = std::make_shared<CoreItems::JobItem>();
        job->Name = name;
        job->Level = 1;
        job->Section = "Main";
        job->Stars = stars;
        return job;
    }

    // A control of the scene that journals its taps under its name.
    engine::widgets::Button* Button(const std::string& name, float x, float y) {
        engine::widgets::Button* button = AddMarkedButton(name, {x, y, 60, 40});
        button->OnClick.AddListener([this, name] { Tapped.push_back(name); });
        // The order of creation is the order in which TapThroughAll tries the controls.
        Pressable.push_back(button);
        return button;
    }
    std::vector<engine::widgets::Button*> Buttons(const std::string& prefix, int count, float y) {
        std::vector<engine::widgets::Button*> buttons;
        for (int i = 1; i <= count; ++i) {
            // Buttons 60 wide stand 70 apart, at x = 70, 140, 210, so neighbours do not overlap
            // and a tap meets one of them only.
            buttons.push_back(Button(prefix + std::to_string(i), 70.0f * static_cast<float>(i), y));
        }
        return buttons;
    }
    // While the run lasts, taps every control in turn until one of them takes the tap, step after
    // step, until none does.
    void TapThroughAll() {
        // The limit of 20 keeps a script that accepts taps without end from hanging the test; the
        // longest walk expected here takes 6.
        for (int step = 0; step < 20 && Starter()->IsRunning(); ++step) {
            const std::size_t before = Tapped.size();
            for (engine::widgets::Button* button : Pressable) {
                // A tap the overlay holds back does not reach OnClick, so Tapped grows only for
                // the control the script is waiting for. The inner loop stops there, as the next
                // control belongs to the next step.
                Tap(button->GetGameObject());
                if (Tapped.size() > before) {
                    break;
                }
            }
            // Frames for the script to take in the tap and reach its next wait before the controls
            // are tried again.
            Tick(2);
            // Nothing took a tap although the run goes on: the script waits for something outside
            // Pressable, as the upgrade lesson does for the Core button.
            if (Tapped.size() == before) {
                return;
            }
        }
    }

    std::shared_ptr<FakeQuests> Quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeStars> Stars = std::make_shared<FakeStars>();
    // Hides the member of the same name in the base, which is why the constructor writes
    // TutorialWorld::Core to reach the job catalogue.
    std::shared_ptr<FakeCoreInfo> Core = std::make_shared<FakeCoreInfo>();
    std::shared_ptr<FakeMetaControls> Scene = std::make_shared<FakeMetaControls>();
    std::shared_ptr<int> Lifetime = std::make_shared<int>(0);
    // The part names, in order. Index 0, which the upgrade lesson passes to ShowBuildMenu, stands
    // for Body.
    std::shared_ptr<MetaControls> Controls = std::make_shared<MetaControls>([] {
        return std::vector<std::string>{"Body", "Engine"};
    });
    std::vector<engine::widgets::Button*> Pressable;
    Names Tapped;
};

TEST(MetaBuildStageScriptTest, EveryVariantIsVisitedAndTheWalkEndsOnTheFirstBeforeApply) {
    struct Case {
        const char* Name;
        int Variants;
        int BuildButtons;
        Names Taps;
    };
    // The case with one variant has two build buttons to show that only the front one is asked
    // for: Build2 does not appear among the taps. That single variant is tapped twice, as the
    // first stop and as the return to it.
    const std::vector<Case> cases{
        {"three variants",
         3,
         1,
         {"Build1", "Variant1", "Variant2", "Variant3", "Variant1", "MetaBuildApply"}},
        {"one variant", 1, 2, {"Build1", "Variant1", "Variant1", "MetaBuildApply"}},
        {"no build button", 2, 0, {"Variant1", "Variant2", "Variant1", "MetaBuildApply"}},
        // Taking variant i mod 0 would divide by zero: the walk is left out.
        {"no variant button", 0, 1, {"Build1", "MetaBuildApply"}},
    };
    for (const Case& c : cases) {
        MetaLessonsWorld world;
        world.Scene->Build = world.Buttons("Build", c.BuildButtons, 100);
        world.Scene->Variants = world.Buttons("Variant", c.Variants, 300);
        world.Button("MetaBuildApply", 100, 500);
        world.AddCatalogueStage("MetaBuild",
                                std::make_shared<MetaBuildStageScript>(world.Quests, world.Controls));
        world.Report("MetaOnEnter");
        world.Tick(2);
        // Reading the messages also carries the script past its dialogs, so this has to come
        // before the taps.
        EXPECT_EQ(world.ReadMessages(), Testing::LessonsWorld::Numbered("MetaBuild", 4)) << c.Name;
        world.TapThroughAll();
        EXPECT_EQ(world.Tapped, c.Taps) << c.Name;
        EXPECT_TRUE(world.Progress()->IsPassed("MetaBuild")) << c.Name;
        // Animating stays false in this test, so the script's closing wait for animations lets the
        // run end.
        EXPECT_FALSE(world.Starter()->IsRunning()) << c.Name;
    }
}

TEST(MetaBuildStageScriptTest, TheStageWaitsForTheScenesAnimationsAndItsFirstPart) {
    MetaLessonsWorld world;
    world.Scene->Animating = true;
    world.AddCatalogueStage("MetaBuild",
                            std::make_shared<MetaBuildStageScript>(world.Quests, world.Controls));
    world.Report("Meta");
    // The stage may already run here, but GetSteps waits for the animations before it shows
    // anything.
    world.Tick(3);
    EXPECT_FALSE(world.IsDialogShown()) << "the camera still moves";
    world.Scene->Animating = false;
    world.Tick(2);
    EXPECT_TRUE(world.IsDialogShown());

    // A script of its own, asked directly, so IsReady is tested apart from the stage running in
    // this world. The two conditions are broken one at a time.
    MetaBuildStageScript script(world.Quests, world.Controls);
    world.Quests->Completed = 1;
    EXPECT_FALSE(script.IsReady()) << "a part is bought";
    world.Quests->Completed = 0;
    world.Quests->Available = false;
    EXPECT_FALSE(script.IsReady()) << "nothing to build, or a grade cools";
}

TEST(MetaUpgradeStageScriptTest, EveryVariantAfterTheFirstIsVisitedAndTheStageIsPassedBeforeTheWayOut) {
    struct Case {
        const char* Name;
        int Variants;
        int UpgradeButtons;
        Names Taps;
        Names BuildMenus;
    };
    // The first variant is not among the taps in these cases. Without an upgrade button the script
    // opens the menu itself, which shows in BuildMenus and not in Taps.
    const std::vector<Case> cases{
        {"three variants",
         3,
         1,
         {"MetaUpgrade", "Upgrade1", "Variant2", "Variant3", "MetaUpgradeCancel"},
         {}},
        {"one variant", 1, 1, {"MetaUpgrade", "Upgrade1", "MetaUpgradeCancel"}, {}},
        {"no upgrade button", 2, 0, {"MetaUpgrade", "Variant2", "MetaUpgradeCancel"}, {"Body -1"}},
    };
    for (const Case& c : cases) {
        MetaLessonsWorld world;
        world.Quests->Completed = 1;
        world.Progress()->MarkStageAsPassed("MetaBuild");
        world.Button("MetaUpgrade", 100, 100);
        world.Scene->Upgrade = world.Buttons("Upgrade", c.UpgradeButtons, 200);
        world.Scene->Variants = world.Buttons("Variant", c.Variants, 300);
        world.Button("MetaUpgradeCancel", 100, 500);
        // Made with AddMarkedButton and not with Button, so it stays out of Pressable.
        // TapThroughAll then stops just before the way out, where the stage must be passed while
        // the run still lasts.
        engine::widgets::Button* core = world.AddMarkedButton("Core", {300, 700, 60, 40});
        core->OnClick.AddListener([&world] { world.Tapped.push_back("Core"); });
        world.AddCatalogueStage("MetaUpgrade",
                                std::make_shared<MetaUpgradeStageScript>(world.Quests, world.Controls));
        world.Report("Meta");
        world.Tick(2);
        EXPECT_EQ(world.ReadMessages(), Names{"MetaUpgrade1"}) << c.Name;
        world.TapThroughAll();
        EXPECT_EQ(world.Tapped, c.Taps) << c.Name;
        EXPECT_EQ(world.Scene->Shown, c.BuildMenus) << c.Name;
        EXPECT_TRUE(world.Progress()->IsPassed("MetaUpgrade"))
            << c.Name << ": passed while the way out waits";
        EXPECT_TRUE(world.Starter()->IsRunning()) << c.Name;

        world.Tap(core->GetGameObject());
        world.Tick(2);
        EXPECT_EQ(world.Tapped.back(), "Core") << c.Name;
        // The last event but one: the step is journaled after the tap on Core, and one more event
        // follows it.
        EXPECT_EQ(world.Recorder->Events.end()[-2], "step MetaUpgrade/meta_exit") << c.Name;
        EXPECT_FALSE(world.Starter()->IsRunning()) << c.Name;
    }
}

TEST(MetaUpgradeStageScriptTest, OnlyOneBoughtPartMakesItReady) {
    MetaLessonsWorld world;
    MetaUpgradeStageScript script(world.Quests, world.Controls);
    // Two and three bought parts are tried as well, so a condition of at least one would fail
    // here.
    for (std::uint32_t completed : {0u, 1u, 2u, 3u}) {
        world.Quests->Completed = completed;
        EXPECT_EQ(script.IsReady(), completed == 1) << completed;
    }
}

TEST(MetaIntroStageScriptTest, ThirteenMessagesWithItsStepsAfterTheFirstAndTheLast) {
    MetaLessonsWorld world;
    world.Report("Main");
    world.Tick(2);
    EXPECT_FALSE(world.Starter()->IsRunning()) << "the career is not over";

    world.Core->Completed = true;
    world.Report("Main");
    world.Tick(2);
    ASSERT_TRUE(world.IsDialogShown());
    // No step yet: StartStep must wait until the first message is closed, not come with its
    // opening.
    EXPECT_EQ(world.Recorder->Events, Names{"started MetaIntro"});
    // Closes the first message by hand to look at the events between it and the second.
    world.Tap(*world.Dialog()->Find("Bubble/Continue"));
    world.Tick(2);
    EXPECT_EQ(world.Recorder->Events.back(), "step MetaIntro/tutor_intro2_start") << "right after the first";
    Names shown = world.ReadMessages();
    // The bank's stars lesson follows the introduction, pointing at a bank button this world lacks.
    ASSERT_EQ(shown.size(), 13u);
    // The first message is already gone, so the list starts at the second: indices 0 to 11 hold
    // messages 2 to 13, and index 12 holds the first of BankStars. That makes 13 in all.
    EXPECT_EQ(shown[0], "MetaIntro2");
    EXPECT_EQ(shown[11], "MetaIntro13");
    EXPECT_EQ(shown.back(), "BankStars1");
    EXPECT_EQ(world.Recorder->Events.back(), "started BankStars");
    Names steps;
    for (const std::string& event : world.Recorder->Events) {
        // rfind with position 0 matches only at the start of the text, so this keeps the events
        // that begin with step or marked and drops the started ones.
        if (event.rfind("step", 0) == 0 || event.rfind("marked", 0) == 0) {
            steps.push_back(event);
        }
    }
    EXPECT_EQ(steps, (Names{"step MetaIntro/tutor_intro2_start", "step MetaIntro/tutor_intro2_end",
                            "marked MetaIntro"}));
}

TEST(MetaIntroEndStageScriptTest, OneMessageThenTheWayIntoTheRocketScene) {
    MetaLessonsWorld world;
    // BankStars follows the introduction, as the test above shows; marked as passed, it does not
    // come up here.
    world.Progress()->MarkStageAsPassed("BankStars");
    world.Button("MetaIntro", 300, 600);
    world.Report("MainOnEnter");
    world.Tick(2);
    EXPECT_EQ(world.ReadMessages(), Names{"MetaIntroEnd1"});
    EXPECT_FALSE(world.Progress()->IsPassed("MetaIntroEnd")) << "the button comes first";
    world.TapThroughAll();
    EXPECT_EQ(world.Tapped, Names{"MetaIntro"});
    EXPECT_TRUE(world.Progress()->IsPassed("MetaIntroEnd"));
}

TEST(MetaStarCurrencyStageScriptTest, TheFirstJobWithStarsIsShownAndItsStarButtonWhileItWaits) {
    struct Case {
        const char* Name;
        ItemStarState Star;
        bool Started;
        bool ButtonAsked;
    };
    const std::vector<Case> cases{
        {"no star reachable", ItemStarState::Idle, false, false},
        {"the star waits", ItemStarState::Available, true, true},
        {"taken already", ItemStarState::Activated, true, false},
    };
    for (const Case& c : cases) {
        MetaLessonsWorld world;
        world.Stars->States["Job1.2"] = c.Star;
        // A later job's star is Available in each case, so a lesson that picked the wrong job
        // would start even in the Idle case.
        world.Stars->States["Job1.3"] = ItemStarState::Available;
        // Created first, so TapThroughAll tries it before the button of Job1.2. Were it let
        // through, it would show up in Tapped.
        world.Button("Job1.3Star", 100, 400);
        world.Button("Job1.2Star", 100, 200);
        world.Report("MainOnEnter");
        world.Tick(2);
        EXPECT_EQ(world.ReadMessages(),
                  c.Started ? Testing::LessonsWorld::Numbered("MetaStarCurrency", 6) : Names{})
            << c.Name;
        world.TapThroughAll();
        EXPECT_EQ(world.Tapped, c.ButtonAsked ? Names{"Job1.2Star"} : Names{}) << c.Name;
        // A star already taken passes the stage as well, though no button was asked for.
        EXPECT_EQ(world.Progress()->IsPassed("MetaStarCurrency"), c.Started) << c.Name;
        EXPECT_FALSE(world.Starter()->IsRunning()) << c.Name;
    }
}

TEST(MetaFinaleStageScriptTest, TheFinaleWaitsForTheLastGradeToBeSet) {
    struct Case {
        bool AllBought;
        bool Cooling;
        bool Ready;
    };
    MetaLessonsWorld world;
    MetaFinaleStageScript script(world.Quests);
    // The second case is the one that matters: all is bought, but the last grade still cools, so
    // the finale must wait.
    for (const Case& c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        world.Quests->AllCompleted = c.AllBought;
        world.Quests->Cooling = c.Cooling;
        EXPECT_EQ(script.IsReady(), c.Ready) << c.AllBought << c.Cooling;
    }

    world.Quests->Cooling = false;
    // The loop's last case left AllCompleted true, so the stage is ready when the event is
    // reported.
    world.AddCatalogueStage("MetaFinale", std::make_shared<MetaFinaleStageScript>(world.Quests));
    world.Report("Meta");
    world.Tick(2);
    // Reading stops where the script hides its dialog for a pause. The three reads, with
    // PauseSeconds let pass between them, give 2, 1 and 2 messages, which add up to the five
    // expected.
    Names shown = world.ReadMessages();
    world.TickSeconds(MetaFinaleStageScript::PauseSeconds);
    world.Tick(2);
    for (const std::string& text : world.ReadMessages()) {
        shown.push_back(text);
    }
    world.TickSeconds(MetaFinaleStageScript::PauseSeconds);
    world.Tick(2);
    for (const std::string& text : world.ReadMessages()) {
        shown.push_back(text);
    }
    EXPECT_EQ(shown, Testing::LessonsWorld::Numbered("MetaFinale", 5));
    EXPECT_TRUE(world.Progress()->IsPassed("MetaFinale"));
}

TEST(SpacePortTutorialHandlerTest, TheStartOfTheBuildingIsTheSpaceportsAcceptedStep) {
    MetaLessonsWorld world;
    SpacePortTutorialHandler handler(world.Container.Resolve<TutorialEventsDispatcher>());
    handler.OnFinishBuilding();
    // The end of the building must report nothing; only its start does.
    EXPECT_TRUE(world.Recorder->Events.empty());
    handler.OnStartBuilding();
    EXPECT_EQ(world.Recorder->Events, Names{"step Spaceport/spaceport_accept"});
    const auto handlers = world.Container.ResolveAll<SpacePortDialog::ISpacePortHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    // The container's single handler must be the tutorial's own, so the cast tells its type and
    // not just that something is bound.
    EXPECT_NE(dynamic_cast<SpacePortTutorialHandler*>(handlers.front().get()), nullptr);
}

}  // namespace
}  // namespace Tutorial
