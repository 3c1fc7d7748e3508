/*
 * Checks the marker views against a real items core, engine and container, with guards, businesses
 * and tutorial stages stubbed where a test has to steer them. The fixture registers the templates
 * and bindings; a test then opens guards, makes an object by its template path, changes the game
 * through Core, and looks at which badges are active in the hierarchy. Taking an item refreshes
 * the badges by itself, while changes made directly to guards, months or stubs show after
 * Core.Post(). Time moves only through ticks, so flashes and wobbles are checked at known moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "core/payments/IBusinessManager.h"
#include "core/queries/NextJobDetector.h"
#include "engine/GameObject.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/markers/MarkersInstaller.h"
#include "ui/items/markers/views/MarkerAnimationBehaviour.h"
#include "ui/items/markers/views/MarkerBehaviour.h"
#include "ui/items/markers/views/MarkerGroupBehaviour.h"
#include "ui/items/markers/views/MarkerTemplates.h"
#include "ui/items/markers/views/MarkerTemporaryIndicatorBehaviour.h"
#include "ui/items/model/Item.h"
#include "ui/items/testing/ItemsCore.h"

namespace Markers {
namespace {

constexpr const char* PanelPath = "Test/MarkersPanel";
// Longer than the view's default of 1 s, so a flash that ignored its own setting would end too
// soon for the test.
constexpr float FlashSeconds = 1.5f;

// A screen with a marked job button, a badge for two tabs and a flashing indicator.
void BuildPanel(engine::GameObject& root) {
    engine::GameObject* job = root.CreateChild("JobButton");
    MarkerTemplates::AddMarker(*job, "Job", 0, 0);

    engine::GameObject* tabs = root.CreateChild("Tabs");
    engine::GameObject* dot = tabs->CreateChild("Dot");
    auto* group = tabs->AddComponent<MarkerGroupBehaviour>();
    // Given before the panel starts, so the names are just stored and the first refresh reads
    // them. No animation is set on this group, which the view accepts.
    group->SetMarkers({"Food", "Clothes"});
    group->m_Target = dot;

    engine::GameObject* flash = root.CreateChild("Flash");
    engine::GameObject* indicator = flash->CreateChild("Indicator");
    auto* temporary = flash->AddComponent<MarkerTemporaryIndicatorBehaviour>();
    // Follows the same name as the job button's badge, so a test can compare the lasting badge
    // with the short flash.
    temporary->m_Marker = "Job";
    temporary->m_Duration = FlashSeconds;
    temporary->m_Target = indicator;
}

class MarkerViewsTest : public ::testing::Test {
protected:
    // Bindings come before anything is resolved or created, since the views receive their markers
    // set and dispatcher by injection.
    MarkerViewsTest() : Container(Core.Life->Container) {
        Core.Engine.GetTemplates().Register(PanelPath, &BuildPanel);
        ItemsView::CellTemplates::Register(Core.Engine.GetTemplates());
        GameView::BottomNavigationTemplate::Register(Core.Engine.GetTemplates());
        // The engine belongs to Core, so the shared pointer handed to the container has a deleter
        // that does nothing; an ordinary one would destroy the engine a second time.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        Container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<GameView::PopUpHintManager>().AsSingle();
        // The container shares this very Guard with the fixture, which is why a later Open() or
        // Guards->Set() reaches markers that already exist.
        Container.Bind<GameCore::Guard>().FromInstance(Guards);
        Container.Install<ItemsView::IconBehaviourInstaller>();
        Container.Install<ItemsView::ItemsFactoryInstaller>();
        Container.Install<MarkersInstaller>();
    }

    engine::GameObject* Make(std::string_view path) {
        engine::GameObject* object = Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path);
        // One tick lets the new object's components start and make their first refresh before the
        // test looks at them.
        Tick();
        return object;
    }
    void Tick(float seconds = 0.1f) { Core.Engine.Tick(seconds); }
    // Puts in a stub guard that lets the tag through; a stub built with false as its second
    // argument closes it again.
    void Open(const std::string& tag) { Guards->Set(std::make_shared<GameCore::GuardStub>(tag)); }
    // Gives the player the months the next job asks for. It sends no post, so badges keep their
    // old state until the test calls Core.Post().
    void ServeMonthsForNextJob() {
        const auto job = Core.Get<GameCore::NextJobDetector>()->GetNextJob();
        // ASSERT_NE returns from this helper alone: the calling test carries on after a failure
        // here.
        ASSERT_NE(job, nullptr);
        Core.Life->Experience->ResetItem(job->Experience.Name, job->Experience.Value);
    }
    // False both for a hidden object and for a path that does not exist, so a test that expects
    // false should know from elsewhere that the badge is there.
    static bool IsShown(engine::GameObject& root, std::string_view path) {
        engine::GameObject* object = root.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }

    // Declared before Container, which is a reference into it: members are initialised in the
    // order of declaration, whatever the initialiser list says. Guards has its value before the
    // constructor's body binds it.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container& Container;
    std::shared_ptr<GameCore::Guard> Guards = std::make_shared<GameCore::Guard>();
};

TEST_F(MarkerViewsTest, TheJobButtonBadgeFollowsTheUpdatePostsAndWobblesWhileOn) {
    Open("Job");
    engine::GameObject* panel = Make(PanelPath);
    engine::GameObject* badge = panel->Find("JobButton/Marker/Badge");
    ASSERT_NE(badge, nullptr);
    auto* animation = panel->Find("JobButton/Marker")->GetComponent<MarkerAnimationBehaviour>();
    EXPECT_TRUE(IsShown(*panel, "JobButton/Marker/Badge")) << "the first job can be taken";
    EXPECT_TRUE(animation->IsRunning());
    // 26 ticks of 0.1 s make 2.6 s, just past the default pause of 2.5 s. The target is then on
    // its first swings and has not yet come back through 0, which it would do 0.25 s after the
    // pause.
    for (int i = 0; i < 26; ++i) {
        Tick();
    }
    EXPECT_NE(badge->GetRectTransform().GetLocalRotation(), 0.0f) << "swinging after the pause";

    // Taken: the next job asks months in this one.
    Core.Take("Job1.1");
    EXPECT_FALSE(IsShown(*panel, "JobButton/Marker/Badge"));
    EXPECT_FALSE(animation->IsRunning());
    // The exact comparison holds because stopping sets the rotation to 0 rather than easing back
    // to it.
    EXPECT_EQ(badge->GetRectTransform().GetLocalRotation(), 0.0f);

    // The months alone change nothing on the screen; the badge lights at the post that follows.
    ServeMonthsForNextJob();
    EXPECT_FALSE(IsShown(*panel, "JobButton/Marker/Badge"));
    Core.Post();
    EXPECT_TRUE(IsShown(*panel, "JobButton/Marker/Badge"));
}

TEST_F(MarkerViewsTest, AGroupBadgeShowsWhileAnyOfItsNamesIsOn) {
    Open("Food");
    Open("Clothes");
    engine::GameObject* panel = Make(PanelPath);
    // Both tabs are open, so the dark badge comes from the job's requirements and not from the
    // guards.
    EXPECT_FALSE(IsShown(*panel, "Tabs/Dot")) << "the first job asks nothing";
    Core.Take("Job1.6");
    EXPECT_TRUE(IsShown(*panel, "Tabs/Dot")) << "Job2.1 asks food and clothes";
    // One of two needs is met. The badge has to stay lit for the other name, and goes dark when
    // the last one is met too.
    Core.Take("Food2");
    EXPECT_TRUE(IsShown(*panel, "Tabs/Dot")) << "clothes still missing";
    Core.Take("Clothes2");
    EXPECT_FALSE(IsShown(*panel, "Tabs/Dot"));
}

// A post of the coins or of the months reaches a badge only when it can change one of its names;
// new names are followed as theirs.
TEST_F(MarkerViewsTest, AGroupBadgeFollowsTheNarrowPostsOnlyForNamesTheyCanChange) {
    using ProjectUtils::UpdateScope;
    engine::GameObject* panel = Make(PanelPath);
    auto* group = panel->Find("Tabs")->GetComponent<MarkerGroupBehaviour>();
    ASSERT_NE(group, nullptr);
    // Neither "Food" nor "Clothes" can be changed by a post of the coins or of the months, so the
    // dispatcher may leave this badge out of both.
    EXPECT_FALSE(group->Follows(UpdateScope::Coins));
    EXPECT_FALSE(group->Follows(UpdateScope::Experience));
    // The panel has started, so this takes the path that leaves the dispatcher and joins it again.
    // "Business" and "Job" bring in names that the narrow posts can change.
    group->SetMarkers({"Food", "Business", "Job"});
    EXPECT_TRUE(group->Follows(UpdateScope::Coins));
    EXPECT_TRUE(group->Follows(UpdateScope::Experience));
    EXPECT_TRUE(Core.Life->Dispatcher->Contains(group)) << "still observing after joining again";
    Open("Food");
    // Lit by "Food", one of the new names, through a refresh that comes after the badge joined
    // again.
    Core.Take("Job1.6");
    EXPECT_TRUE(IsShown(*panel, "Tabs/Dot")) << "refreshed by the posts after the new names";
}

// The badge keeps its names' handles from its first refresh: guards replaced since still decide.
TEST_F(MarkerViewsTest, AGroupBadgeFollowsGuardsReplacedAfterItShowed) {
    Open("Food");
    Open("Clothes");
    engine::GameObject* panel = Make(PanelPath);
    Core.Take("Job1.6");
    ASSERT_TRUE(IsShown(*panel, "Tabs/Dot"));
    // Replaces the guard under the same tag after the badge has resolved its names. A handle that
    // kept the old guard's answer would leave the badge lit once both tabs are closed below.
    Guards->Set(std::make_shared<GameCore::GuardStub>("Food", false));
    Core.Post();
    EXPECT_TRUE(IsShown(*panel, "Tabs/Dot")) << "the clothes tab is still open";
    Guards->Set(std::make_shared<GameCore::GuardStub>("Clothes", false));
    Core.Post();
    EXPECT_FALSE(IsShown(*panel, "Tabs/Dot"));
    // The other direction: a handle that has answered no must be able to answer yes again.
    Open("Food");
    Core.Post();
    EXPECT_TRUE(IsShown(*panel, "Tabs/Dot"));
}

TEST_F(MarkerViewsTest, TheIndicatorFlashesOnlyWhenItsMarkerTurnsOnDuringAPost) {
    Open("Job");
    engine::GameObject* panel = Make(PanelPath);
    // The first refresh is unanimated, so it records the marker as on and hides the indicator.
    EXPECT_FALSE(IsShown(*panel, "Flash/Indicator")) << "already on when the screen opened";

    // The marker has to go off first, since a flash needs a change from off to on.
    Core.Take("Job1.1");
    EXPECT_FALSE(IsShown(*panel, "Flash/Indicator"));
    ServeMonthsForNextJob();
    Core.Post();
    EXPECT_TRUE(IsShown(*panel, "Flash/Indicator"));
    // The marker was on before this post and is on after it, so the flash is neither started again
    // nor prolonged.
    Core.Post();
    // Off again: the flash still runs its time.
    Core.Take("AdditionalJob1.1");
    ASSERT_FALSE(IsShown(*panel, "JobButton/Marker/Badge"));
    // 1.5 - 0.5 = 1 s into the flash, it still shows. Another 0.6 s makes 1.6 s, past its end, and
    // the further tick leaves the routine room to resume and hide the target.
    Tick(FlashSeconds - 0.5f);
    EXPECT_TRUE(IsShown(*panel, "Flash/Indicator"));
    Tick(0.6f);
    Tick();
    EXPECT_FALSE(IsShown(*panel, "Flash/Indicator"));

    // Turned on while the screen was hidden: no flash when it shows again.
    panel->SetActive(false);
    ServeMonthsForNextJob();
    Core.Post();
    // Showing the panel again refreshes it without animation, so the marker's change in the
    // meantime is recorded and not flashed.
    panel->SetActive(true);
    Tick();
    EXPECT_FALSE(IsShown(*panel, "Flash/Indicator"));
}

TEST_F(MarkerViewsTest, MarkersRefreshAfterTheOrdinaryViewsOfTheSamePost) {
    Open("Job");
    engine::GameObject* panel = Make(PanelPath);
    auto* marker = panel->Find("JobButton/Marker")->GetComponent<MarkerBehaviour>();
    Core.Take("Job1.1");
    ASSERT_FALSE(marker->IsOn());
    ServeMonthsForNextJob();

    // An ordinary view that subscribes later still comes first.
    struct View final : ProjectUtils::IUpdateDispatcher::IObserver {
        void OnUpdate() override { MarkerWasOn = Marker->IsOn(); }
        MarkerBehaviour* Marker = nullptr;
        // Starts as true, so the check below also fails if the view is not called at all.
        bool MarkerWasOn = true;
    } view;
    view.Marker = marker;
    // Priority 0 against the markers' ObserverPriority of 1: the lower number is served first,
    // although this observer joins last.
    Core.Life->Dispatcher->AddObserver(&view, 0);
    Core.Post();
    // The view is a local object and the dispatcher outlives it, so it has to leave before the
    // test ends.
    Core.Life->Dispatcher->RemoveObserver(&view);
    EXPECT_FALSE(view.MarkerWasOn) << "the marker had not refreshed yet";
    EXPECT_TRUE(marker->IsOn());
}

// A button of a feature below the item screens nests the badge of its marker: the business
// button's lights while a bought business waits for its run to be started.
TEST_F(MarkerViewsTest, AButtonFromBelowGetsTheBadgeOfItsMarkerByTemplate) {
    // One completed business whose idle state the test switches by hand; the costs and incomes are
    // left at their default values.
    class Businesses final : public PaymentsSystem::IBusinessManager {
    public:
        std::size_t GetBusinessesCount() const override { return 1; }
        bool IsCompleted(std::size_t) const override { return true; }
        ProjectUtils::BigNumber GetUpgradeCost(std::size_t) const override { return {}; }
        ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t) const override { return {}; }
        bool IsAvailableToStartCollecting() const override { return Idle; }
        bool Idle = false;
    };
    auto businesses = std::make_shared<Businesses>();
    // Bound before the button is made, so that the markers find this manager when they are
    // resolved.
    Container.Bind<PaymentsSystem::IBusinessManager>().FromInstance(businesses);
    MarkerBadgeTemplates::Register(Core.Engine.GetTemplates());
    Core.Engine.GetTemplates().Register("Test/BusinessButton", [](engine::GameObject& root) {
        root.GetRectTransform().SetSizeDelta({56.0f, 56.0f});
        GameView::SharedViewParts::AddMarkerBadge(root, "Business");
        // A name no screen gave a badge: nothing.
        GameView::SharedViewParts::AddMarkerBadge(root, "Nothing");
    });
    engine::GameObject* button = Make("Test/BusinessButton");
    ASSERT_NE(button, nullptr);
    // The single child is the "Business" badge; the unknown name added no empty holder.
    EXPECT_EQ(button->GetChildCount(), 1);
    ASSERT_NE(button->Find("Business/Marker/Badge"), nullptr);
    EXPECT_FALSE(IsShown(*button, "Business/Marker/Badge")) << "every run under way";
    // Changing the stub tells nobody, so the badge follows at the post.
    businesses->Idle = true;
    Core.Post();
    EXPECT_TRUE(IsShown(*button, "Business/Marker/Badge"));
    // In the button's top right corner.
    const auto corners = button->GetRectTransform().GetWorldCorners();
    const auto dot = button->Find("Business/Marker/Badge")->GetRectTransform().GetWorldCorners();
    // Corners 0 and 2 are opposite ones, so the larger coordinate of the pair is the right or top
    // edge whichever comes first. The dot should end 2 inside each: on a button 56 wide, at 54
    // from its left edge. No tick has passed since it lit, so the wobble has not turned it.
    EXPECT_NEAR(std::max(dot[0].X, dot[2].X), std::max(corners[0].X, corners[2].X) - 2.0f, 0.5f);
    EXPECT_NEAR(std::max(dot[0].Y, dot[2].Y), std::max(corners[0].Y, corners[2].Y) - 2.0f, 0.5f);
    businesses->Idle = false;
    Core.Post();
    EXPECT_FALSE(IsShown(*button, "Business/Marker/Badge"));
}

// While the first business is taught the business button's badge is lit, a business or not.
TEST_F(MarkerViewsTest, TheBusinessBadgeIsLitWhileTheFirstBusinessIsTaught) {
    class Stages final : public Tutorial::ITutorialProgress {
    public:
        bool IsPassed(std::string_view stage) const override { return Passed.contains(stage); }
        // The transparent comparator lets contains() take a string_view without building a string.
        std::set<std::string, std::less<>> Passed;
    };
    auto stages = std::make_shared<Stages>();
    Container.Bind<Tutorial::ITutorialProgress>().FromInstance(stages);
    MarkerBadgeTemplates::Register(Core.Engine.GetTemplates());
    Core.Engine.GetTemplates().Register("Test/BusinessesButton", [](engine::GameObject& root) {
        root.GetRectTransform().SetSizeDelta({56.0f, 56.0f});
        GameView::SharedViewParts::AddMarkerBadge(root, "Business");
    });
    engine::GameObject* button = Make("Test/BusinessesButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(IsShown(*button, "Business/Marker/Badge"));
    // The badge is lit between two stages: from "BusinessIntro" passed until "BusinessActivate" is
    // passed as well.
    stages->Passed.insert("BusinessIntro");
    Core.Post();
    EXPECT_TRUE(IsShown(*button, "Business/Marker/Badge")) << "no business is bought yet";
    stages->Passed.insert("BusinessActivate");
    Core.Post();
    EXPECT_FALSE(IsShown(*button, "Business/Marker/Badge"));
}

TEST_F(MarkerViewsTest, ItemCellsCarryTheBadgeOfTheirItem) {
    auto factory = Container.Resolve<ItemsView::IItemsFactory>();
    const auto job = std::make_shared<ItemsView::Item>("Job1.1", "Job");
    engine::GameObject* cell = factory->Create(job);
    ASSERT_NE(cell, nullptr);
    // The cell comes straight from the factory and not through Make, so it needs its own tick to
    // start.
    Tick();
    EXPECT_TRUE(IsShown(*cell, "Marker/Badge"));

    // A pooled cell handed another item takes that item's marker.
    factory->Set(*cell, std::make_shared<ItemsView::Item>("Job1.2", "Job"));
    EXPECT_FALSE(IsShown(*cell, "Marker/Badge"));
    factory->Set(*cell, job);
    EXPECT_TRUE(IsShown(*cell, "Marker/Badge"));

    // Parked, it does not swing; shown again, it does.
    auto* animation = cell->Find("Marker")->GetComponent<MarkerAnimationBehaviour>();
    EXPECT_TRUE(animation->IsRunning());
    // Hiding the cell disables the animation component, which stops the swing. Setting an item
    // meanwhile finds it inactive and starts nothing, and showing the cell refreshes the marker,
    // which starts it again.
    cell->SetActive(false);
    EXPECT_FALSE(animation->IsRunning());
    factory->Set(*cell, job);
    EXPECT_FALSE(animation->IsRunning());
    cell->SetActive(true);
    EXPECT_TRUE(animation->IsRunning());

    Core.Take("Job1.1");
    EXPECT_FALSE(IsShown(*cell, "Marker/Badge")) << "taken";
}

TEST_F(MarkerViewsTest, TheWobbleSwingsAfterItsPauseAndLoopsUntilStopped) {
    engine::GameObject* root = Core.Engine.GetScenes().GetActiveScene().CreateObject("Badge");
    auto* animation = root->AddComponent<MarkerAnimationBehaviour>();
    // Returns early for want of a target. The same call succeeds below once one is set, so the
    // refusal leaves nothing behind.
    animation->RunAnimation();
    EXPECT_FALSE(animation->IsRunning()) << "no target";
    animation->m_Target = &root->GetRectTransform();
    animation->m_UseCustomAnimation = true;
    // One loop: 1 s still, +10 by 1.25 s, -10 by 1.75 s, back to 0 by 2 s.
    animation->m_CustomAnimation = {10.0f, 1.0f, 1, 1.0f};
    animation->RunAnimation();
    ASSERT_TRUE(animation->IsRunning());
    // The elapsed time is kept between calls, so the times are counted from the start of the
    // animation and must be asked in rising order. The 1e-4 absorbs the rounding of the added
    // steps: 0.9 s is 18 ticks of 0.05 s, not 19.
    auto rotationAt = [&, elapsed = 0.0f](float time) mutable {
        for (; elapsed < time - 1e-4f; elapsed += 0.05f) {
            Tick(0.05f);
        }
        return root->GetRectTransform().GetLocalRotation();
    };
    EXPECT_NEAR(rotationAt(0.9f), 0.0f, 1e-3f);
    EXPECT_NEAR(rotationAt(1.25f), 10.0f, 0.5f);
    EXPECT_NEAR(rotationAt(1.75f), -10.0f, 0.5f);
    EXPECT_NEAR(rotationAt(2.0f), 0.0f, 0.5f);
    EXPECT_NEAR(rotationAt(2.9f), 0.0f, 1e-3f) << "the next loop's pause";
    // The second loop begins at 2 s, so its first peak is at 2 + 1 + 0.25 = 3.25 s.
    EXPECT_NEAR(rotationAt(3.25f), 10.0f, 0.5f);
    // Stopped at full tilt, so the 0 expected below must come from the reset and not from the
    // swing passing through rest.
    animation->StopAnimation();
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_EQ(root->GetRectTransform().GetLocalRotation(), 0.0f);
    // A new one starts from the default settings: a 3.5 s loop.
    const auto fresh = root->AddComponent<MarkerAnimationBehaviour>()->m_CustomAnimation;
    EXPECT_EQ(fresh.Rotation, 7.5f);
    EXPECT_EQ(fresh.Duration, 0.5f);
    EXPECT_EQ(fresh.RepeatsCount, 2);
    EXPECT_EQ(fresh.RepeatCooldown, 2.5f);
}

// Needs no engine or container: the names are worked out from the category tables by static
// functions.
TEST(MarkerTemplatesTest, TheTabsAndButtonsOfTheLayersAndTheirMarkers) {
    struct Case {
        std::string Tag;
        int Index;
        std::string Marker;
    };
    // "Job" is a layer of levels, whose sections are numbered from 1; "Marital" has a tab per
    // category, so its index picks a name and runs out at 2; "Food" is neither and has no section
    // markers, though its layer button has one.
    for (const Case& c : std::vector<Case>{{"Job", 0, "JobSection1"},
                                           {"Job", 6, "JobSection7"},
                                           {"Job", -1, ""},
                                           {"Marital", 0, "Marital"},
                                           {"Marital", 1, "Lovers"},
                                           {"Marital", 2, ""},
                                           {"Food", 0, ""}}) {
        EXPECT_EQ(MarkerTemplates::SectionMarker(c.Tag, c.Index), c.Marker) << c.Tag << c.Index;
    }
    EXPECT_EQ(MarkerTemplates::LayerMarkers("Marital"), (std::vector<std::string>{"Marital", "Lovers"}));
    EXPECT_EQ(MarkerTemplates::LayerMarkers("Education"), std::vector<std::string>{"Education"});
    EXPECT_TRUE(MarkerTemplates::LayerMarkers("Health").empty());
    EXPECT_TRUE(MarkerTemplates::LayerMarkers("Unknown").empty());
}

TEST_F(MarkerViewsTest, TheBottomBarLightsTheLayersThatHoldWhatTheNextJobNeeds) {
    // With every requirement's guard open, the differences between the lights below come from what
    // the next job needs.
    for (const std::string& tag : MarkersInstaller::RequirementGuardedNames()) {
        Open(tag);
    }
    engine::GameObject* bar = Make(GameView::BottomNavigationTemplate::Path);
    const std::vector<std::string> layers{"Job",           "Education", "Marital",  "Food",
                                          "Accommodation", "Clothes",   "Transport"};
    for (const std::string& layer : layers) {
        ASSERT_NE(bar->Find(layer + "/Marker/Badge"), nullptr) << layer;
    }
    EXPECT_EQ(bar->Find("Health/Marker"), nullptr) << "no markers for the welfare layers";
    EXPECT_EQ(bar->Find("Happiness/Marker"), nullptr);
    // Collects the lit layers in the order of the list above, so the expected lists must keep that
    // order too.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const std::string& layer : layers) {
            if (IsShown(*bar, layer + "/Marker/Badge")) {
                names.push_back(layer);
            }
        }
        return names;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Job"}) << "the first job can be taken";

    Core.Take("Job1.6");
    // The next job now lacks five things and cannot be taken yet, so "Job" itself is dark. Taking
    // food and education then removes just those two lights.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"Education", "Food", "Accommodation", "Clothes", "Transport"}));
    Core.Take("Food2");
    Core.Take("Education1");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Accommodation", "Clothes", "Transport"}));

    // A partner asked, or a lover: the one partner button.
    Core.Take("Job3.5");
    // Pins down which job is next, since the expected light depends on that job asking for a
    // partner.
    ASSERT_EQ(Core.Get<GameCore::NextJobDetector>()->GetNextJobName(), "Job4.1");
    EXPECT_TRUE(IsShown(*bar, "Marital/Marker/Badge"));
}

}  // namespace
}  // namespace Markers
