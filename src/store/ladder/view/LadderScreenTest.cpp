/*
 * Drives the ladder's dialog, rows and main view button over a fake store, and checks which icon a
 * reward gets. Each test builds its own LadderScreen, which binds the fakes, installs the ladder
 * and registers its templates. Open sets how many steps are passed and then creates the dialog;
 * the test taps, grants or completes purchases, and Settle ticks until the sequence has played.
 * Step indices count from 0 at the bottom of the ladder, while list indices count from 0 at the
 * top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "store/ladder/PurchaseRewardInstaller.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/StoreItemActivationHandler.h"
#include "store/ladder/view/LadderItems.h"
#include "store/ladder/view/LadderTemplates.h"
#include "store/ladder/view/LadderViews.h"
#include "store/view/testing/StoreWindowWorld.h"

namespace PurchaseRewardSystem2 {
namespace {

using engine::GameObject;

// The ladder's screens over the built-in catalogue; purchases wait for the test, which grants the
// item (as the payments do) and then ends the purchase.
struct LadderScreen {
    StoreView::Testing::StoreWindowWorld Store;
    // Shared with the bound DialogManager, so the names of the dialogs it opens can be read here.
    std::shared_ptr<GameView::Testing::DialogNames> Dialogs =
        std::make_shared<GameView::Testing::DialogNames>();

    LadderScreen() {
        di::Container& c = Store.Screens.Container;
        c.Bind<StoreItemsIntegration::IPurchaseProcessor>().FromInstance(Store.Payments);
        c.Bind<GameView::DialogManager>().FromInstance(std::make_shared<GameView::DialogManager>(
            std::make_shared<GameView::Testing::IdlePresenter>(), Dialogs));
        auto guard = std::make_shared<GameCore::Guard>();
        // The tag has to be the one BuildLadderButton passes to GuardButton, since the button's
        // tap goes through that guard.
        guard->Set(std::make_shared<GameCore::GuardStub>(std::string(LadderTemplates::GuardTag)));
        c.Bind<GameCore::Guard>().FromInstance(guard);
        c.Install<PurchaseRewardInstaller>();
        LadderTemplates::Register(Store.Screens.Engine->GetTemplates());
    }

    std::shared_ptr<RewardManager> Manager() { return Store.Screens.Container.Resolve<RewardManager>(); }
    // The store's grant of the item, as far as the ladder hears of it.
    void Grant(const std::string& name) {
        // Every bound activation handler is looked at, but only the ladder's own is told, so
        // nothing else reacts to the grant. The name must be in the catalogue, because the item
        // found is dereferenced.
        for (const auto& handler :
             Store.Screens.Container.ResolveAll<StoreItemsActivation::IActivationHandler>()) {
            if (auto* ladder = dynamic_cast<StoreItemActivationHandler*>(handler.get())) {
                ladder->OnActivated(*Store.Library->GetItem(name));
            }
        }
    }

    // The count is reset before the dialog is created, so the rows are built from the wanted
    // state. The dialog is made straight from its template and not through the DialogManager,
    // which is why it leaves no name in Dialogs->Opened. Items, List, Row and Settle need this
    // call first, as Dialog is null until then.
    GameObject* Open(int passed) {
        Manager()->Reset(passed);
        Dialog = Store.Screens.Create(LadderTemplates::LadderDialog.Path);
        Store.Screens.Tick(2);
        return Dialog;
    }
    PurchaseRewardItemsListBehaviour& Items() const {
        return *Dialog->GetComponent<PurchaseRewardItemsListBehaviour>();
    }
    PurchaseRewardList& List() const { return *Items().m_List; }
    // The row of the step, when it is created.
    GameObject* Row(int stepIndex) const {
        // Takes the step's index, not its place in the list. Null means that no row exists for the
        // step now, so tests assert on the result before using it.
        PurchaseRewardItemBehaviour* row = Items().FindRow(stepIndex);
        return row ? &row->GetGameObject() : nullptr;
    }
    bool InputOn() const { return Items().m_CanvasGroup->GetBlocksRaycasts(); }
    // Until the sequence ends, with a generous cap.
    void Settle() {
        // At the cap the loop just stops without failing, so a test that depends on the end checks
        // IsPlaying afterwards.
        for (int i = 0; i < 600 && Items().IsPlaying(); ++i) {
            Store.Screens.Tick();
        }
    }

    GameObject* Dialog = nullptr;
};

// A missing object or text gives "?", so a wrong path shows up as a failed comparison and not as a
// crash.
std::string LadderLabel(GameObject& root, std::string_view path) {
    GameObject* object = root.Find(path);
    auto* text = object ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text ? text->GetText() : "?";
}

// Which state panel the row shows.
std::string LadderPanelOf(GameObject& row) {
    // The names of all active panels are joined: two at once would read "LockedNormal" and none
    // would be empty, so comparing with a single name also proves that the other two are off.
    std::string shown;
    for (const char* panel : {"Locked", "Normal", "Completed"}) {
        if (row.FindChild(panel)->IsActiveSelf()) {
            shown += panel;
        }
    }
    return shown;
}

TEST(LadderScreenTest, ElevenRowsFromStepElevenDownAndTheYachtsStepAboveThem) {
    LadderScreen t;
    t.Open(0);
    // Twelve steps make eleven list rows, because the last step has its own row outside the list.
    // Step index i stands at list index 10 - i.
    ASSERT_EQ(t.List().GetItemsCount(), 11);
    EXPECT_EQ(t.List().GetItems().front().Key.Index, 10) << "step 11 at the top";
    EXPECT_EQ(t.List().GetItems().back().Key.Index, 0) << "step 1 at the bottom";
    GameObject& final = t.Items().m_FinalItem->GetGameObject();
    EXPECT_EQ(LadderLabel(final, "Indicator/Number"), "12");
    EXPECT_EQ(LadderPanelOf(final), "Locked");
    EXPECT_EQ(final.Find("Rewards")->GetChildCount(), 4) << "stars, tickets, coins and the yacht";

    GameObject* first = t.Row(0);
    ASSERT_NE(first, nullptr) << "a fresh ladder shows its first step";
    EXPECT_EQ(LadderLabel(*first, "Indicator/Number"), "1");
    EXPECT_EQ(LadderPanelOf(*first), "Normal");
    EXPECT_TRUE(first->Find("Indicator/Glow")->IsActiveSelf());
    EXPECT_FALSE(first->Find("Indicator/Lock")->IsActiveSelf());
    EXPECT_EQ(LadderLabel(*first, "Normal/Buy/Label"), "$0.99") << "the store item's price";
    ASSERT_EQ(first->Find("Rewards")->GetChildCount(), 2);
    EXPECT_EQ(LadderLabel(*first->Find("Rewards")->GetChild(1), "Label"), "+35K");

    GameObject* second = t.Row(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LadderPanelOf(*second), "Locked");
    EXPECT_TRUE(second->Find("Indicator/Lock")->IsActiveSelf());
    EXPECT_FALSE(second->Find("Indicator/Number")->IsActiveSelf());
    EXPECT_EQ(LadderLabel(*second, "Locked/Price"), "$0.99");
}

TEST(LadderScreenTest, TheListFocusesTheNextStepsRowOrTheTopRow) {
    struct Case {
        int Passed;
        int Focused;
    };
    // The focused row is 10 minus the passed count: 3 passed gives 7, and 10 passed gives 0. With
    // 11 or 12 passed the next step is not in the list, so the focus stays on the top row, 0.
    for (const Case c : {Case{0, 10}, Case{3, 7}, Case{10, 0}, Case{11, 0}, Case{12, 0}}) {
        SCOPED_TRACE(c.Passed);
        LadderScreen t;
        t.Open(c.Passed);
        EXPECT_TRUE(t.List().IsVisible(c.Focused));
        if (c.Focused == 0) {
            EXPECT_FLOAT_EQ(t.List().GetScrollOffset(), 0.0f) << "the top row";
        }
        // Unlike the focus, this index is not held at 0: 11 passed gives -1 and 12 gives -2.
        EXPECT_EQ(t.Items().ListIndexOf(c.Passed), 11 - c.Passed - 1);
    }
}

TEST(LadderScreenTest, AFreeStepPassesByATapAndItsRowCompletesAndTheNextUnlocks) {
    LadderScreen t;
    t.Open(3);
    GameObject* free = t.Row(3);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(LadderPanelOf(*free), "Normal");
    t.Store.Screens.Tap(*free->Find("Normal/Take"));
    // The step counts as passed at the tap itself; the animation that follows only shows it.
    EXPECT_EQ(t.Manager()->PassedStepsCount, 4);
    EXPECT_TRUE(t.Items().IsPlaying());
    EXPECT_FALSE(t.InputOn()) << "no tap while it plays";
    t.Store.Screens.TickSeconds(0.5f);
    EXPECT_EQ(LadderPanelOf(*free), "Completed");
    EXPECT_TRUE(free->Find("Track/Bar")->IsActiveSelf()) << "the bar fills";
    t.Settle();
    EXPECT_FALSE(t.Items().IsPlaying());
    EXPECT_TRUE(t.InputOn());
    // A full bar is as tall as the row, because its track spans the row's height.
    EXPECT_FLOAT_EQ(free->Find("Track/Bar")->GetRectTransform().GetSizeDelta().Y,
                    LadderTemplates::ItemHeight);
    GameObject* next = t.Row(4);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(LadderPanelOf(*next), "Normal");
    EXPECT_FALSE(next->Find("Indicator/Lock")->IsActiveSelf()) << "unlocked";
    EXPECT_TRUE(next->Find("Indicator/Glow")->IsActiveSelf());
    EXPECT_EQ(t.Dialogs->Opened, std::vector<std::string>{});
}

TEST(LadderScreenTest, APaidStepBuysItsItemAndACancelledPurchasePlaysNothing) {
    LadderScreen t;
    t.Open(0);
    GameObject* first = t.Row(0);
    ASSERT_NE(first, nullptr);
    t.Store.Screens.Tap(*first->Find("Normal/Buy"));
    EXPECT_EQ(t.Store.Payments->Asked, std::vector<std::string>{"PurchaseReward1"});
    // The purchase ends with no grant before it, which is how a cancelled one looks to the ladder:
    // the count stays at 0 and the row can be tapped again.
    t.Store.Payments->CompleteAll();
    EXPECT_EQ(t.Manager()->PassedStepsCount, 0);
    EXPECT_FALSE(t.Items().IsPlaying()) << "cancelled: nothing plays";
    EXPECT_TRUE(t.InputOn());
    EXPECT_EQ(LadderPanelOf(*first), "Normal");

    t.Store.Screens.Tap(*first->Find("Normal/Buy"));
    // The grant is what passes the step, so it has to come before the purchase ends; the same
    // CompleteAll then starts the sequence.
    t.Grant("PurchaseReward1");
    t.Store.Payments->CompleteAll();
    EXPECT_EQ(t.Manager()->PassedStepsCount, 1);
    EXPECT_TRUE(t.Items().IsPlaying());
    t.Settle();
    EXPECT_EQ(LadderPanelOf(*first), "Completed");
    EXPECT_EQ(LadderPanelOf(*t.Row(1)), "Normal");
}

TEST(LadderScreenTest, TheLastStepOpensTheYachtDialogAndTheButtonHides) {
    LadderScreen t;
    GameObject* button = t.Store.Screens.Create(LadderTemplates::ButtonPath);
    // With eleven passed, index 11 is next: the row above the list, which is free and so has
    // "Take" and no "Buy".
    t.Open(11);
    t.Store.Screens.Tick();
    EXPECT_TRUE(button->FindChild("Button")->IsActiveSelf());
    GameObject& final = t.Items().m_FinalItem->GetGameObject();
    EXPECT_EQ(LadderPanelOf(final), "Normal");
    t.Store.Screens.Tap(*final.Find("Normal/Take"));
    EXPECT_FALSE(t.Manager()->HasNextStep());
    t.Settle();
    EXPECT_EQ(LadderPanelOf(final), "Completed");
    EXPECT_EQ(t.Dialogs->Opened, std::vector<std::string>{"RewardYacht"});
    EXPECT_FALSE(button->FindChild("Button")->IsActiveSelf()) << "the free step posted an update";

    // A new life climbs again.
    t.Manager()->Reset(0);
    // The button is checked after an update is posted, as Reset is called here directly and not
    // through a tap on a row.
    t.Store.Screens.Dispatcher->Post();
    EXPECT_TRUE(button->FindChild("Button")->IsActiveSelf());
    t.Dialog->SetActive(false);
    t.Store.Screens.Tap(*button->FindChild("Button"));
    // The list of names keeps growing, so the yacht's dialog from earlier is still first. The
    // second entry is the ladder dialog's name, not its template path.
    EXPECT_EQ(t.Dialogs->Opened, (std::vector<std::string>{"RewardYacht", "EndlessFortune"}));
}

TEST(LadderScreenTest, ATapOnARowThatIsNotTheNextStepDoesNothing) {
    LadderScreen t;
    t.Open(4);
    // A row's own control shows only on the next step; a stray activation answers false.
    for (const int step : {2, 5}) {
        // With four passed, index 2 is already completed and 5 is still locked; index 4 is the one
        // that could pass. Activate is called directly because neither row shows a control to tap.
        PurchaseRewardItemBehaviour* row = t.Items().FindRow(step);
        ASSERT_NE(row, nullptr) << step;
        row->Activate();
    }
    EXPECT_EQ(t.Manager()->PassedStepsCount, 4);
    EXPECT_TRUE(t.Store.Payments->Asked.empty());
    EXPECT_FALSE(t.Items().IsPlaying());
}

TEST(LadderScreenTest, AnimationsOfAnIndicatorOrBarWithoutTheirPartsEndAtOnce) {
    LadderScreen t;
    GameObject* bare = t.Store.Screens.Engine->GetScenes().GetActiveScene().CreateObject("Bare");
    auto* indicator = bare->AddComponent<PurchaseRewardStateIndicatorBehaviour>();
    auto* bar = bare->AddComponent<PurchaseRewardProgressBarBehaviour>();
    // Neither behaviour has been given its parts. The first MoveNext must answer false, meaning
    // the routine finishes without waiting a frame, so a sequence that runs it would not hang.
    engine::Routine unlock = indicator->PlayUnlockAnimation();
    engine::Routine fill = bar->PlayCompleteAnimation();
    EXPECT_FALSE(unlock.MoveNext());
    EXPECT_FALSE(fill.MoveNext());
}

TEST(LadderScreenTest, TheBarsHeightIsItsShareOfTheParentInWholePointsHalvesToEven) {
    LadderScreen t;
    GameObject* parent = t.Store.Screens.Engine->GetScenes().GetActiveScene().CreateObject("Track");
    parent->GetRectTransform().SetSizeDelta({8.0f, 5.0f});
    GameObject* barObject = parent->CreateChild("Bar");
    auto* bar = parent->AddComponent<PurchaseRewardProgressBarBehaviour>();
    bar->m_Bar = &barObject->GetRectTransform();
    struct Case {
        float Progress;
        float Height;
    };
    // The parent is 5 high, so 0.5 gives 2.5 and 0.7 gives 3.5. Halves go to the even neighbour, 2
    // and 4; rounding halves up would give 3 for the first, and cutting off the fraction would
    // give 3 for the second.
    for (const Case c : {Case{0.5f, 2.0f}, Case{0.7f, 4.0f}, Case{0.0f, 0.0f}, Case{1.0f, 5.0f}}) {
        bar->SetProgress01(c.Progress);
        EXPECT_FLOAT_EQ(barObject->GetRectTransform().GetSizeDelta().Y, c.Height) << c.Progress;
    }
}

TEST(LadderIconsTest, ARewardIsDrawnWithThePackWhoseAmountItReaches) {
    LadderScreen t;
    const auto atlas = t.Store.Screens.Container.Resolve<RewardIconSpriteAtlas>();
    using namespace RewardSystem;
    struct Case {
        RewardPtr Reward;
        std::optional<std::string> Path;
    };
    // Amounts between two bounds share a picture: 5 and 35 tickets are both Tickets1, while 55
    // reaches Tickets2. An amount below the first bound still gets the smallest pack. The yacht is
    // drawn by its item name, and the bundle has a picture of its own instead of one of its
    // parts'. No reward gives no path.
    const Case cases[] = {
        {std::make_shared<TicketsReward>(5), "PurchaseRewardIcons/Tickets1"},
        {std::make_shared<TicketsReward>(35), "PurchaseRewardIcons/Tickets1"},
        {std::make_shared<TicketsReward>(55), "PurchaseRewardIcons/Tickets2"},
        {std::make_shared<TicketsReward>(1000), "PurchaseRewardIcons/Tickets4"},
        {std::make_shared<CoinsReward>(35000), "PurchaseRewardIcons/Coins1"},
        {std::make_shared<CoinsReward>(220000), "PurchaseRewardIcons/Coins2"},
        {std::make_shared<CoinsReward>(5000000), "PurchaseRewardIcons/Coins7"},
        {std::make_shared<StarsReward>(1, "PurchaseReward"), "PurchaseRewardIcons/Stars1"},
        {std::make_shared<StarsReward>(5, "PurchaseReward"), "PurchaseRewardIcons/Stars3"},
        {std::make_shared<ItemReward>("Yacht", false), "PurchaseRewardIcons/Yacht"},
        {std::make_shared<BundleReward>(
             std::vector<RewardPtr>{std::make_shared<TicketsReward>(1), std::make_shared<CoinsReward>(1)}),
         "PurchaseRewardIcons/BundleReward"},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // The last case has no reward, so its kind can't be asked for in the message.
        EXPECT_EQ(atlas->GetResourcesPath(c.Reward), c.Path) << (c.Reward ? c.Reward->Kind() : "none");
    }
}

}  // namespace
}  // namespace PurchaseRewardSystem2
