/*
 * Checks quitting, selling and speeding up items against a working life core. One fixture wires a
 * cell by hand; a second derives from it and takes cells from the bound factory. Both push pointer
 * events into the engine, so a tap travels through the button and, for a quit, the dialog layer
 * before a test reads the inventory, the coins and the panel. Input and tweens advance as frames
 * run, so a tap ticks once and panel checks wait for the tween. The speed-up tests need no screen:
 * they report months to a core of their own and read back what remains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/DialogLayerClient.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "ui/items/actions/quit/CoreItemQuitButtonBehaviour.h"
#include "ui/items/actions/quit/CoreItemQuitDialogBehaviour.h"
#include "ui/items/actions/quit/CoreItemQuitEducationBehaviour.h"
#include "ui/items/actions/quit/CoreItemQuitJobBehaviour.h"
#include "ui/items/actions/quit/ItemQuitDialogTemplate.h"
#include "ui/items/actions/sell/CoreItemSellBehaviour.h"
#include "ui/items/actions/sell/CoreItemSellButtonVisibilityBehaviour.h"
#include "ui/items/actions/speedup/EducationSpeedUpInfo.h"
#include "ui/items/actions/speedup/ISpeedUpInfo.h"
#include "ui/items/actions/speedup/JobSpeedUpInfo.h"
#include "ui/items/actions/speedup/SpeedUpRewardSettings.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsView {
namespace {

using Strings = std::vector<std::string>;

// Records the payment a sell price view is given.
class RecordingPayment final : public PaymentBehaviour {
public:
    void SetPayment(const Payment& payment) override { Shown = payment; }
    // Empty until the first SetPayment. A later call replaces the value, so a test reads the price
    // of the item shown last.
    std::optional<Payment> Shown;
};

// The life core with the item screens' services, the dialogs on a layer of the screen, pointer
// events, and a cell with quit and sell buttons built as a cell template wires them.
class ItemActionsTest : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    ItemActionsTest() {
        di::Container& container = Core.Life->Container;
        // The container takes a shared pointer, but the engine is a member of Core. The empty
        // deleter keeps the container from destroying it a second time.
        container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        container.Install<GameView::DialogPresenterInstaller>();
        container.Install<GameView::DialogManagerInstaller>();
        // The core's container was built before the engine was bound in it.
        ItemQuitDialogTemplate::Register(Core.Engine.GetTemplates());
        Events = std::make_unique<engine::widgets::EventSystem>(Core.Engine);

        engine::GameObject* screen = Core.Engine.GetScenes().GetActiveScene().CreateObject("Screen");
        Cell = screen->CreateChild("Cell");
        Cell->GetRectTransform().SetSizeDelta({300.0f, 100.0f});
        // The button centres are 160 apart, at -80 and 80, and each button is 100 wide. That
        // leaves a gap of 60, so a tap on one cannot land on the other.
        QuitButton = AddButton(*Cell, "Quit", -80.0f);
        Quit = QuitButton->AddComponent<CoreItemQuitButtonBehaviour>();
        Quit->m_Label = QuitButton->CreateChild("Label")->AddComponent<engine::widgets::Text>();
        // The lambda captures the fixture and reads Quit when the click comes, so the click and a
        // direct call to Activate take the same way.
        QuitButton->GetComponent<engine::widgets::Button>()->OnClick.AddListener(
            [this] { Quit->Activate(); });

        SellButton = AddButton(*Cell, "Sell", 80.0f);
        Sell = SellButton->AddComponent<CoreItemSellBehaviour>();
        Sell->m_PaymentBehaviour = SellButton->AddComponent<RecordingPayment>();
        SellButton->GetComponent<engine::widgets::Button>()->OnClick.AddListener([this] { Sell->Sell(); });
        CheckIcon = Cell->CreateChild("Check");
        Visibility = Cell->AddComponent<CoreItemSellButtonVisibilityBehaviour>();
        Visibility->m_SellButton = SellButton;
        Visibility->m_CheckIcon = CheckIcon;
        // AddComponent alone hands over no services here, so the three components are injected by
        // hand, after the installers above have put the bindings in place.
        for (ProjectUtils::IInjectable* component :
             std::vector<ProjectUtils::IInjectable*>{Quit, Sell, Visibility}) {
            component->InjectFrom(container);
        }

        // The layer is created after Cell under the same parent, so it is the later sibling and
        // its panel lies over the cell.
        engine::GameObject* layer = screen->CreateChild("DialogLayer");
        Client = std::make_shared<GameView::DialogLayerClient>(
            container.Resolve<GameView::DefaultDialogPresenter>(), GameView::SceneOverlay::Dialog);
        Client->Attach(*layer, GameView::GameSceneObjects{});
        // A million coins keep money from being the limit when a fallback has to pay for cheaper
        // items.
        Core.Life->TheBalance->Add(ProjectUtils::BigNumber(1000000.0));
        Tick();
    }
    // The event system is released before any member. By declaration order alone Client would go
    // first, then Events, then Core.
    ~ItemActionsTest() override { Events.reset(); }

    // Builds a button the pointer can hit: the image supplies the graphic that the button takes as
    // its target. The objects belong to the scene, so the returned pointer is not to be deleted.
    static engine::GameObject* AddButton(engine::GameObject& parent, const char* name, float x) {
        engine::GameObject* object = parent.CreateChild(name);
        object->GetRectTransform().SetAnchoredPosition({x, 0.0f});
        object->GetRectTransform().SetSizeDelta({100.0f, 60.0f});
        auto* image = object->AddComponent<engine::widgets::Image>();
        object->AddComponent<engine::widgets::Button>()->SetTargetGraphic(image);
        return object;
    }

    // Puts the named item on the hand-built cell without taking it into the inventory, so a test
    // can also show an item that is not held.
    void Show(const std::string& name) {
        const ItemPtr item = Core.Cell(name);
        BaseItemsView::ItemsHelper::SetItem(*Cell, item);
    }

    // Advances the engine in fixed steps, so tween timing does not depend on the machine. At 1/60
    // s a frame, 0.2 s is 12 frames, and the 20 frames of WaitTween come to about 0.33 s.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Core.Engine.Tick(FrameSeconds);
        }
    }
    // Past a 0.2 s show or hide.
    void WaitTween() { Tick(20); }

    engine::GameObject* Find(std::string_view path) {
        return Core.Engine.GetScenes().GetActiveScene().Find(path);
    }
    // Clicks the object by its place on the screen, not by calling its handler, so whatever lies
    // on top at that point receives the tap.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        // The corners below need an object, so a wrong path ends the test with the path in the
        // message.
        if (!object) {
            throw std::runtime_error("no object at " + std::string(path));
        }
        // Corners 0 and 2 are diagonal, so their average is the centre: with x at 100 and 200 the
        // tap goes to 150.
        auto corners = object->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // Press and release at the same point make a click. Both are queued before the single tick
        // that handles them.
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }
    // Looks the panel up anew on each call and gives null once it has closed. A pointer kept
    // across a close could be left dangling.
    engine::GameObject* Panel() { return Find("Screen/DialogLayer/ItemQuitDialogPanel"); }
    std::string PanelText(std::string_view child) {
        engine::GameObject* object = Panel() ? Panel()->Find(child) : nullptr;
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }

    // The names are sorted, so tests compare what is held and not the order in which it was taken.
    // Expected lists of more than one name go through Sorted for the same reason.
    Strings Held() {
        Strings names;
        for (const auto& item : Core.Life->MainInventory->GetAllItems()) {
            names.push_back(item->Name());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static Strings Sorted(Strings names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    double Coins() { return Core.Life->TheBalance->Value().ToDouble(); }
    void TakeAll(const Strings& names) {
        for (const std::string& name : names) {
            Core.Take(name);
        }
    }

    // Declared first and therefore destroyed last: the event system, the dialog client and the
    // pointers below all rely on its engine and container.
    ItemsViewIntegration::Testing::ItemsCore Core;
    std::unique_ptr<engine::widgets::EventSystem> Events;
    std::shared_ptr<GameView::DialogLayerClient> Client;
    // These point to scene objects and their components. The fixture never deletes them.
    engine::GameObject* Cell = nullptr;
    engine::GameObject* QuitButton = nullptr;
    engine::GameObject* SellButton = nullptr;
    engine::GameObject* CheckIcon = nullptr;
    CoreItemQuitButtonBehaviour* Quit = nullptr;
    CoreItemSellBehaviour* Sell = nullptr;
    CoreItemSellButtonVisibilityBehaviour* Visibility = nullptr;
};

// Follows a job quit from the cell's button to the inventory. Opening the panel must change
// nothing; only Confirm carries the quit out.
TEST_F(ItemActionsTest, QuittingTheJobFromItsCellConfirmsThenFallsBackAndStepsDown) {
    const Strings taken{"Job3.1", "Food3", "Accommodation3", "Clothes3", "Marital2", "Transport3"};
    TakeAll(taken);
    Show("Job3.1");
    EXPECT_EQ(Quit->m_Label->GetText(), "Quit job");
    // Read after the items are taken, so the later difference covers the quit alone.
    const double before = Coins();

    Tap("Screen/Cell/Quit");
    WaitTween();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->IsActiveInHierarchy());
    EXPECT_EQ(PanelText("Message"), Core.Localization->Translate("GUI/QuitJobAlert").value());
    EXPECT_EQ(PanelText("Confirm/Label"), "Quit job");
    EXPECT_EQ(Held(), Sorted(taken)) << "opening the panel quits nothing";

    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Confirm");
    WaitTween();
    // Job3.1 falls back to Job2.5, and food, accommodation and clothes each step down from 3 to 2.
    // Marital2 is lost, while Transport3 stays.
    EXPECT_EQ(Held(), Sorted({"Job2.5", "Food2", "Accommodation2", "Clothes2", "Transport3"}));
    // The months worked in the job that was quit are wiped, not kept for a return.
    EXPECT_EQ(Core.Life->Experience->GetPeriods("Job3.1"), 0u);
    // The dearer items were given up for their refunds and the cheaper ones paid for.
    EXPECT_DOUBLE_EQ(before - Coins(), 100.0);
    EXPECT_EQ(Panel(), nullptr) << "a granted quit closes the panel";
}

// Close must leave both the inventory and the coins as they were, although the panel had already
// been opened for the job.
TEST_F(ItemActionsTest, ADeclinedQuitChangesNothing) {
    TakeAll({"Job2.1", "Food2"});
    Show("Job2.1");
    const double before = Coins();
    Tap("Screen/Cell/Quit");
    WaitTween();
    ASSERT_NE(Panel(), nullptr);
    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Close");
    WaitTween();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Held(), Sorted({"Job2.1", "Food2"}));
    EXPECT_DOUBLE_EQ(Coins(), before);
}

TEST_F(ItemActionsTest, QuittingACourseDropsItsMonthsAndLeavesAFinishedOneAlone) {
    TakeAll({"Education1", "Education2"});
    // Three months put Education2 partway, so the test can see them drop to zero after the quit.
    Core.Life->Experience->ReportItem("Education2", 3);
    Show("Education2");
    EXPECT_EQ(Quit->m_Label->GetText(), "Drop out");
    Tap("Screen/Cell/Quit");
    WaitTween();
    EXPECT_EQ(PanelText("Message"), Core.Localization->Translate("GUI/QuitEducationAlert").value());
    // The request held by the panel decides which grant Confirm asks for, so its place and item
    // name are checked before the tap.
    auto* dialog = Panel()->GetComponent<CoreItemQuitDialogBehaviour>();
    EXPECT_EQ(dialog->Request().Location, Ads::RewardedVideoLocation::EducationQuit);
    EXPECT_EQ(dialog->Request().Item, "Education2");
    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Confirm");
    WaitTween();
    // Only the course named in the request goes; Education1, held beside it, stays.
    EXPECT_EQ(Held(), Strings{"Education1"});
    EXPECT_EQ(Core.Life->Experience->GetPeriods("Education2"), 0u);
    EXPECT_EQ(Panel(), nullptr);
}

// Food has no quit grant. Its panel opens with the place None, Confirm is refused, and the panel
// stays with the inventory unchanged.
TEST_F(ItemActionsTest, AQuitPanelForAnotherCategoryIsNotGrantedAndStaysOpen) {
    TakeAll({"Job1.1", "Food1"});
    Show("Food1");
    Tap("Screen/Cell/Quit");
    WaitTween();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetComponent<CoreItemQuitDialogBehaviour>()->Request().Location,
              Ads::RewardedVideoLocation::None);
    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Confirm");
    WaitTween();
    EXPECT_NE(Panel(), nullptr);
    EXPECT_EQ(Held(), Sorted({"Job1.1", "Food1"}));
}

// Covers the three states of the cell: sell button for a held item that may be sold, check mark
// for a held one that may not, and neither for an item that is not held.
TEST_F(ItemActionsTest, SellingPaysHalfThePriceAtOnceAndOnlyWhatTheRulesAllow) {
    TakeAll({"Transport2", "Transport3"});
    Core.Post();

    Show("Transport2");
    ASSERT_TRUE(Sell->m_PaymentBehaviour);
    // The cast holds because the fixture's constructor put a RecordingPayment in this slot.
    // Transport2 costs 500, so the price shown is an income of 250.
    EXPECT_EQ(static_cast<RecordingPayment*>(Sell->m_PaymentBehaviour)->Shown,
              Payment(PaymentType::Income, ProjectUtils::BigNumber(250.0), ProjectUtils::BigNumber::Zero, 0));
    EXPECT_TRUE(SellButton->IsActiveSelf()) << "a higher transport is held";
    EXPECT_FALSE(CheckIcon->IsActiveSelf());

    Show("Transport3");
    EXPECT_FALSE(SellButton->IsActiveSelf()) << "nothing as high is held beside it";
    EXPECT_TRUE(CheckIcon->IsActiveSelf());

    Show("Transport4");
    EXPECT_FALSE(SellButton->IsActiveSelf()) << "not held";
    EXPECT_FALSE(CheckIcon->IsActiveSelf());

    // The cell must be back on Transport2 before the tap, since the sale takes the item shown
    // last.
    Show("Transport2");
    const double before = Coins();
    Tap("Screen/Cell/Sell");
    // No wait is needed: the sale is done within the one tick that Tap runs, without a panel to
    // confirm it.
    EXPECT_DOUBLE_EQ(Coins() - before, 250.0);
    EXPECT_EQ(Held(), Strings{"Transport3"});
    // Show is not called again here. The cell still has Transport2, and the change of inventory
    // alone must refresh it.
    EXPECT_FALSE(SellButton->IsActiveSelf()) << "the post after the sale hides the button";
    EXPECT_FALSE(CheckIcon->IsActiveSelf());
    EXPECT_EQ(Find("Screen/DialogLayer/ItemQuitDialogPanel"), nullptr);
}

// Both items are the only ones of their category, so neither may be sold and both get the check
// mark.
TEST_F(ItemActionsTest, TheOnlyItemOfACategoryAndAFreeOneShowTheCheckMark) {
    TakeAll({"Accommodation4", "Food2"});
    for (const char* name : {"Accommodation4", "Food2"}) {
        Show(name);
        EXPECT_FALSE(SellButton->IsActiveSelf()) << name;
        EXPECT_TRUE(CheckIcon->IsActiveSelf()) << name;
    }
    // The loop ends on Food2, so this is the payment for the free item. Changing the order of the
    // names would change what is checked.
    EXPECT_EQ(Sell->GetPayment(),
              Payment(PaymentType::Income, ProjectUtils::BigNumber::Zero, ProjectUtils::BigNumber::Zero, 0))
        << "a free item sells for nothing";
}

// These two components quit directly, without opening a panel, so the test calls them instead of
// tapping.
TEST_F(ItemActionsTest, ThePanelLessQuitButtons) {
    TakeAll({"Job1.2", "Education1"});
    auto* job = Cell->AddComponent<CoreItemQuitJobBehaviour>();
    auto* course = Cell->AddComponent<CoreItemQuitEducationBehaviour>();
    job->InjectFrom(Core.Life->Container);
    course->InjectFrom(Core.Life->Container);
    // Called before SetItem on purpose: without an item the course button must do nothing.
    course->Quit();
    EXPECT_EQ(Held(), Sorted({"Job1.2", "Education1"})) << "no item, nothing quit";
    course->SetItem(Core.Cell("Education1"));
    course->Quit();
    // The job button is given no item and still quits, as it acts on the job that is held. The
    // course needs its item to know what to drop.
    job->Quit();
    // The previous row is additional: it comes back with the main job before it.
    EXPECT_EQ(Held(), Sorted({"AdditionalJob1.1", "Job1.1"}));
}

// The same screen with the list's real cells: made by the bound cell factory from the templates.
class CellActionsTest : public ItemActionsTest {
protected:
    // The base constructor has run by now, so the engine is bound and the dialog layer exists
    // before the factory is installed and resolved.
    CellActionsTest() {
        di::Container& container = Core.Life->Container;
        CellTemplates::Register(Core.Engine.GetTemplates());
        container.Install<IconBehaviourInstaller>();
        container.Install<ItemsFactoryInstaller>();
        Factory = container.Resolve<IItemsFactory>();
        // The hand-built cell steps aside for the template's.
        Cell->SetActive(false);
    }

    // The cell for the item as a list makes it, under the dialog layer.
    engine::GameObject* MakeCell(const std::string& name) {
        engine::GameObject* cell = Factory->Create(Core.Cell(name));
        // The factory may return null. Throwing here names the item and spares the callers a check
        // of their own.
        if (cell == nullptr) {
            throw std::runtime_error("no cell for " + name);
        }
        // The cell has to hang under Screen for the tests to reach it by a path such as
        // "Screen/HiddenJobItem". Its size and layout come from the template, so the world
        // position is not kept.
        cell->SetParent(Find("Screen"), false);
        // As first sibling the cell lies beneath the dialog layer, so an open panel gets the taps.
        // It also lies beneath any cell made earlier.
        cell->SetAsFirstSibling();
        cell->GetRectTransform().SetAnchoredPosition({0.0f, 0.0f});
        Tick();
        return cell;
    }
    // Tells whether a part is really visible: a missing part and one under an inactive parent both
    // count as not shown.
    static bool IsShown(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    static std::string Text(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }

    std::shared_ptr<IItemsFactory> Factory;
};

// Repeats the job quit and the transport sale on template cells, whose clicks and labels are wired
// by the template and not by the fixture.
TEST_F(CellActionsTest, AHeldJobsCellQuitsThroughThePanelAndASellableItemsCellSellsForHalf) {
    const Strings taken{"Job3.1", "Food3", "Accommodation3", "Clothes3", "Marital2", "Transport3"};
    TakeAll(taken);
    engine::GameObject* job = MakeCell("Job3.1");
    // A job that may be hidden gets the hidden variant; it shows normally once held.
    ASSERT_EQ(job->GetName(), "HiddenJobItem");
    EXPECT_TRUE(IsShown(*job, "Actions/QuitButton"));
    EXPECT_EQ(Text(*job, "Actions/QuitButton/Label"), "Quit job");
    const double before = Coins();

    // The path uses the name of the template's root, which the assertion above has confirmed.
    Tap("Screen/HiddenJobItem/Actions/QuitButton");
    WaitTween();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(PanelText("Message"), Core.Localization->Translate("GUI/QuitJobAlert").value());
    EXPECT_EQ(Held(), Sorted(taken)) << "opening the panel quits nothing";
    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Confirm");
    WaitTween();
    EXPECT_EQ(Held(), Sorted({"Job2.5", "Food2", "Accommodation2", "Clothes2", "Transport3"}));
    EXPECT_DOUBLE_EQ(before - Coins(), 100.0) << "the dearer items were given up for their refunds";
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(IsShown(*job, "Actions/QuitButton")) << "the job is no longer held";
    // Cells are placed at the same point and each new one goes beneath the older. Left active,
    // this one could take the tap meant for the transport cell.
    job->SetActive(false);

    // Transport2 costs 500 once; a higher transport is held beside it.
    Core.Take("Transport2");
    engine::GameObject* transport = MakeCell("Transport2");
    ASSERT_EQ(transport->GetName(), "InventoryItemTransport");
    EXPECT_TRUE(IsShown(*transport, "Actions/SellButton"));
    EXPECT_FALSE(IsShown(*transport, "Actions/CheckIcon"));
    EXPECT_EQ(Text(*transport, "Actions/SellButton/Label"), "Sell for 250");
    // Read after Transport2 has been taken, so the difference is the sale alone: half of 500 is
    // 250.
    const double beforeSale = Coins();
    Tap("Screen/InventoryItemTransport/Actions/SellButton");
    EXPECT_DOUBLE_EQ(Coins() - beforeSale, 250.0);
    EXPECT_EQ(Sorted(Held()), Sorted({"Job2.5", "Food2", "Accommodation2", "Clothes2", "Transport3"}));
    EXPECT_FALSE(IsShown(*transport, "Actions/SellButton")) << "sold, the item is no longer held";

    // The best transport cannot be sold: its cell shows the check mark.
    engine::GameObject* best = Factory->Create(Core.Cell("Transport3"));
    ASSERT_NE(best, nullptr);
    // This cell is never tapped, so it is not placed on the screen. It still gets a frame before
    // its parts are read.
    Tick();
    EXPECT_FALSE(IsShown(*best, "Actions/SellButton"));
    EXPECT_TRUE(IsShown(*best, "Actions/CheckIcon"));
}

TEST_F(CellActionsTest, OnlyACourseInProgressOffersToDropOut) {
    TakeAll({"Education1", "Education2"});
    // Education1 lasts 6 months, so reporting 6 finishes it, while Education2 has none reported
    // and is still running.
    Core.Life->Experience->ReportItem("Education1", 6);
    // The finished course has to be processed before the cells are made, or it could still count
    // as running.
    Core.Post();
    engine::GameObject* running = MakeCell("Education2");
    ASSERT_EQ(running->GetName(), "SpecialItemEducation");
    EXPECT_TRUE(IsShown(*running, "Actions/QuitButton"));
    EXPECT_EQ(Text(*running, "Actions/QuitButton/Label"), "Drop out");
    engine::GameObject* finished = Factory->Create(Core.Cell("Education1"));
    ASSERT_NE(finished, nullptr);
    Tick();
    EXPECT_FALSE(IsShown(*finished, "Actions/QuitButton")) << "a finished course is kept";
    finished->SetActive(false);

    Tap("Screen/SpecialItemEducation/Actions/QuitButton");
    WaitTween();
    ASSERT_NE(Panel(), nullptr);
    Tap("Screen/DialogLayer/ItemQuitDialogPanel/Confirm");
    WaitTween();
    EXPECT_EQ(Held(), Strings{"Education1"});
}

// One row of the table below: the test's name, the item, the months reported and the expected
// pair. JobPartway reports 1 of 4 months and expects {3, 4}; CourseOver reports 12 of 9 and
// expects {0, 9}.
struct SpeedUpCase {
    const char* Name;
    const char* Item;
    std::uint32_t Done;
    std::pair<std::uint32_t, std::uint32_t> RemainAndTotal;
};

class SpeedUpInfoTest : public ::testing::TestWithParam<SpeedUpCase> {};

TEST_P(SpeedUpInfoTest, RemainingAndTotalMonths) {
    // Each case has its own core, so months reported by one do not add to another's.
    ItemsViewIntegration::Testing::ItemsCore core;
    const SpeedUpCase& c = GetParam();
    core.Life->Experience->ReportItem(c.Item, c.Done);
    // The name's prefix picks the info to ask. UnknownCourse keeps that prefix, so it tests the
    // course lookup and not the job one.
    const bool education = std::string_view(c.Item).starts_with("Education");
    std::shared_ptr<ISpeedUpInfo> info;
    if (education) {
        info = core.Get<EducationSpeedUpInfo>();
    } else {
        info = core.Get<JobSpeedUpInfo>();
    }
    EXPECT_EQ(info->GetRemainAndTotalPeriods(c.Item), c.RemainAndTotal);
}

// Job2.1 needs 4 months in Job1.6 by the built-in table.
INSTANTIATE_TEST_SUITE_P(Items, SpeedUpInfoTest,
                         ::testing::Values(SpeedUpCase{"JobPartway", "Job1.6", 1, {3, 4}},
                                           SpeedUpCase{"JobDone", "Job1.6", 9, {0, 4}},
                                           SpeedUpCase{"UnknownJob", "Job99.1", 0, {0, 0}},
                                           SpeedUpCase{"CoursePartway", "Education3", 4, {5, 9}},
                                           SpeedUpCase{"CourseOver", "Education3", 12, {0, 9}},
                                           SpeedUpCase{"UnknownCourse", "Education99", 0, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SpeedUpRewardsTest, AVideoWorthOfMonthsCompletesACourseAndTheLastJobHasNothingLeft) {
    ItemsViewIntegration::Testing::ItemsCore core;
    auto settings = core.Get<SpeedUpRewardSettings>();
    // The counts are fixed by the settings: 2 months for a video and 1 for tickets.
    EXPECT_EQ(settings->GetPeriodsCountForVideo(100), 2u);
    EXPECT_EQ(settings->GetPeriodsCountForTickets(100), 1u);

    core.Take("Education1");
    core.Life->Experience->ReportItem("Education1", 5);
    auto education = core.Get<EducationSpeedUpInfo>();
    EXPECT_EQ(education->GetRemainAndTotalPeriods("Education1"), std::make_pair(1u, 6u));
    // Only 1 month is left, 6 - 5. The video's 2 bring the count to 7, and the remainder must stop
    // at 0 instead of wrapping.
    education->SpeedUp("Education1", settings->GetPeriodsCountForVideo(6));
    // The months are counted at once, but the course leaves the running group when the core
    // processes the change.
    core.Post();
    EXPECT_EQ(education->GetRemainAndTotalPeriods("Education1"), std::make_pair(0u, 6u));
    EXPECT_TRUE(core.Life->MainInventory->HasItem("Education1"));
    EXPECT_TRUE(core.Get<GameCore::InventoryGroup>()->Temporal.GetAllItems().empty())
        << "the course is finished";

    auto jobs = core.Get<CoreItems::JobLibrary>();
    // Taken from the library by position, so the check follows the table when jobs are added. The
    // last job has no next one to work towards, hence {0, 0}.
    const std::string last = jobs->GetItem(jobs->ItemsCount() - 1)->Name;
    EXPECT_EQ(core.Get<JobSpeedUpInfo>()->GetRemainAndTotalPeriods(last), std::make_pair(0u, 0u));
}

}  // namespace
}  // namespace ItemsView
