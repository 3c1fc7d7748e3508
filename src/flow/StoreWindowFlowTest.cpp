/*
 * Drives the game from a new life and checks what opens the store window, what its cells sell and
 * which dialogs belong to it. Each test acts through a tap or a resolved service, runs frames so
 * that the change can settle, then reads the scene or the services back. Store() is the probe for
 * the window: it answers null unless the store is the current layer, so tests assert on it before
 * reading its page. The fake clock has to be bound before the game starts, and the player driver
 * lives only between the base fixture's set-up and tear-down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "economy/investments/InvestmentsCollection.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SiblingOverlap.h"
#include "frame/UpdateDispatcher.h"
#include "platform/payments/StandInStore.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/ITicketsRewardDialog.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "store/view/StoreWindow.h"
#include "store/view/TicketsViews.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

using GameView::StoreSection;

// The store window in the whole game: its button, the navigator's commands and its dialogs.
class StoreWindowFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/TopBar/TopBar/Coins/Store";

    // Boosters run on the server clock.
    void BeforeStart() override { Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock); }
    // The base set-up comes first, because the driver is built on the *Game it leaves behind.
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        // The driver was made from *Game, so it goes before the base class tears its own part
        // down.
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Null means that the store is not what the player sees: another layer is current, no layer is
    // open (an empty optional never equals Store), or the open layer lacks the component. Each
    // call looks it up anew, so no pointer is kept across a change of layer.
    StoreView::StoreViewPagesListBehaviour* Store() {
        if (Resolve<GameView::LayersManager>()->GetCurrentLayer() != GameView::GameLayer::Store) {
            return nullptr;
        }
        engine::GameObject* layer = Player->OpenLayerObject();
        return layer ? layer->GetComponent<StoreView::StoreViewPagesListBehaviour>() : nullptr;
    }
    // Finds a panel under the dialogs' root, or null if either is absent. It tells presence only,
    // not whether the panel is active.
    engine::GameObject* Dialog(std::string_view panel) {
        engine::GameObject* dialogs = Game->Find(Testing::PlayerDriver::Dialogs);
        return dialogs ? dialogs->Find(panel) : nullptr;
    }

    // Built together with the fixture, so it already exists when BeforeStart() binds it. Nothing
    // in these tests advances it.
    std::shared_ptr<testing::FakeServerTime> Clock =
        std::make_shared<testing::FakeServerTime>(1767225600, true);
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(StoreWindowFlowTest, TheButtonAndEveryStoreCommandOpenTheStoreAtTheirSection) {
    engine::GameObject* button = Game->Find(ButtonPath);
    ASSERT_NE(button, nullptr);
    Player->Tap(*button);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_NE(Store(), nullptr) << "the coins' plus opens the store";
    EXPECT_EQ(Store()->CurrentPage(), 0) << "the main page's coins";
    // The store is a layer, not a dialog, so the dialog manager must have nothing open after the
    // tap.
    EXPECT_EQ(Resolve<GameView::DialogManager>()->IsOpened(), false) << "not the payments panel";

    auto navigator = Resolve<GameView::GameNavigator>();
    struct Case {
        const char* Name;
        void (GameView::GameNavigator::*Command)();
        StoreSection Section;
        int Page;
    };
    // Coins, tickets and best offers all expect page 0, so the page number alone can't tell these
    // three apart. The investments row, for example, runs OpenInvestmentsStore and expects page 1.
    const Case cases[] = {
        {"coins", &GameView::GameNavigator::OpenCoinsStore, StoreSection::Coins, 0},
        {"tickets", &GameView::GameNavigator::OpenTicketsStore, StoreSection::Tickets, 0},
        {"investments", &GameView::GameNavigator::OpenInvestmentsStore, StoreSection::Investments, 1},
        {"life time", &GameView::GameNavigator::OpenLifeTimeStore, StoreSection::AgeStore, 4},
        {"best offers", &GameView::GameNavigator::OpenBestOffersStore, StoreSection::BestOffers, 0},
    };
    for (const Case& c : cases) {
        // Every case leaves from the main layer. Otherwise the store opened by the case before
        // could satisfy this one: tickets follow coins and both expect page 0, so a command that
        // did nothing would still pass.
        navigator->OpenMainLayer();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        (navigator.get()->*c.Command)();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        // Stops the test here, since the next line would otherwise go through a null pointer. The
        // case's name tells which command failed.
        ASSERT_NE(Store(), nullptr) << c.Name;
        EXPECT_EQ(Store()->CurrentPage(), c.Page) << c.Name;
    }
}

TEST_F(StoreWindowFlowTest, TheMainViewsStoreButtonOpensTheMainPageAtItsTop) {
    engine::GameObject* button = Game->Find("Canvas/MainView/Content/StoreButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsActiveInHierarchy());
    // Like the lower left grid's other buttons, it stands over the character's figure only.
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{"Character"});
    EXPECT_GE(overlap.Others, 4);
    Player->Tap(*button);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_NE(Store(), nullptr);
    EXPECT_EQ(Store()->CurrentPage(), 0);
    // No offer runs in a new life, so the page opens at its first row.
    auto* list = Store()->CurrentList();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetItem(0), nullptr) << "the first row is on screen";
}

// Taps the same Buy button twice and changes only the payment's outcome between the taps, so the
// level can rise from 0 to 1 through the payment alone.
TEST_F(StoreWindowFlowTest, AnInvestmentCellSellsItsInvestmentThroughTheStoreOnlyForAPayment) {
    using StoreItemsIntegration::StandInStore;
    // The job list opens with the tutorial's first lessons.
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    // The payments' prices arrive a few seconds after the start.
    Game->Tick(3 * 60);
    ASSERT_TRUE(Player->OpenLayer("Job"));
    engine::GameObject* cell = Player->ShowCell("JobPremiumInvestment");
    ASSERT_NE(cell, nullptr);
    engine::GameObject* buy = cell->Find("Actions/StoreItemButton/Buy");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->IsActiveInHierarchy());
    EXPECT_FALSE(cell->Find("Actions/TakeButton")->IsActiveInHierarchy()) << "only the store sells it";
    // Reads the label after the wait above, since the price is not there from the first frame.
    EXPECT_EQ(buy->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "$4.99");

    auto investments = Resolve<InvestmentsSystem::InvestmentsCollection>();
    auto payments = Resolve<StandInStore>();
    // The asker stands in for the player's answer to the payment. It answers within the call
    // itself, so the settle frames after the tap are all the waiting that is needed.
    payments->SetAsker(
        [](const StoreItemsIntegration::IProduct&, std::function<void(StandInStore::Outcome)> answer) {
            answer(StandInStore::Outcome::Cancelled);
        });
    Player->Tap(*buy);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(investments->GetLevel("JobPremiumInvestment"), 0u) << "nothing without a payment";
    // Replaces the cancelling asker before the second tap. The order matters: a purchase made
    // first would leave the level at 1 and the cancelled case could no longer expect 0.
    payments->SetAsker(
        [](const StoreItemsIntegration::IProduct&, std::function<void(StandInStore::Outcome)> answer) {
            answer(StandInStore::Outcome::Bought);
        });
    Player->Tap(*buy);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(investments->GetLevel("JobPremiumInvestment"), 1u);
}

TEST_F(StoreWindowFlowTest, TheEndlessHealthDialogListsItsPacksAndClosesUnderAHealthBooster) {
    auto dialogs = Resolve<GameView::DialogManager>();
    ASSERT_NE(dialogs->Open("EndlessHealth", nullptr), nullptr);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* panel = Dialog("EndlessHealthDialogPanel");
    ASSERT_NE(panel, nullptr);
    auto* list = panel->Find("List")->GetComponent<StoreView::StoreList>();
    EXPECT_EQ(list->GetItemsCount(), 3);

    // The booster lasts 24 hours on the fixture's clock, which stands still here, so it can't run
    // out before the check.
    Resolve<GameBoosters::BoosterManager>()->AddDuration("Health", std::chrono::hours(24), false);
    // Announces a change to the screens, and the frames after it give the dialog time to close.
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_FALSE(dialogs->IsOpened()) << "a booster keeps health up: the store has nothing to sell";
}

TEST_F(StoreWindowFlowTest, TheHealthLayersStoreCellOpensEndlessHealth) {
    ASSERT_TRUE(Player->OpenLayer("Health"));
    auto* list = Player->List();
    ASSERT_NE(list, nullptr);
    // The cell that leads to the store is taken from the end of the list: with 5 rows it would be
    // index 4. A row added after it would make this test tap the wrong cell.
    const int last = list->GetItemsCount() - 1;
    // Scrolls to the row before asking for its object, and the two frames let the list catch up.
    list->FocusOnItemWithIndex(last);
    Game->Tick(2);
    engine::GameObject* cell = list->GetItem(last);
    ASSERT_NE(cell, nullptr);
    Player->Tap(*cell->Find("OpenButton"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_NE(Dialog("EndlessHealthDialogPanel"), nullptr);
}

TEST_F(StoreWindowFlowTest, RewardTicketsOpenedByNameShowsTheCountAndItsIcon) {
    engine::GameObject* opened = Resolve<GameView::DialogManager>()->Open("RewardTickets");
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->GetComponent<StoreView::TicketsRewardDialogBehaviour>(), nullptr);
    // The card games reach it by its name and its tickets part only.
    auto* view = opened->GetComponent<GameView::ITicketsRewardDialog>();
    ASSERT_NE(view, nullptr);
    // The count is set from outside after the dialog has opened, as a caller holding only the
    // interface would do it. The label and the icon are read after the frames that follow.
    view->SetTicketsCount(3);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject& panel = *opened;
    EXPECT_EQ(panel.Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "3 tickets");
    EXPECT_TRUE(panel.Find("Icon")->IsActiveSelf()) << "the smallest pack's picture";
}

}  // namespace
}  // namespace ProjectUtils
