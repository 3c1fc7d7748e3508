/*
 * Follows the purchase ladder through a whole game: its button on the main view, its dialog, and
 * the reward of its last step. The first test looks at where the button stands and whether its
 * lock agrees with the guard. The second moves RewardManager to the last step, opens the dialog,
 * activates the final item and compares the balances with those noted before. A new life then has
 * to bring back both the steps and the button, so that check comes last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/houses/SimpleCollection.h"
#include "core/guards/Guard.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/GameObject.h"
#include "flow/GameStarter.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/SiblingOverlap.h"
#include "frame/UpdateDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/view/LadderViews.h"

namespace ProjectUtils {
namespace {

// The ladder in the whole game: its button on the main view, its dialog and the last step.
class PurchaseRewardFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view ButtonPath = "Canvas/MainView/Content/PurchaseRewardButton";

    engine::GameObject* Button() { return Game->Find(ButtonPath); }
    // The outer object stays in the scene while its child "Button" is switched on and off, so the
    // child decides. A missing outer object counts as not shown.
    bool ButtonShown() {
        engine::GameObject* button = Button();
        return button != nullptr && button->FindChild("Button")->IsActiveSelf();
    }
    // The ladder dialog's list, once it has set up its rows.
    PurchaseRewardSystem2::PurchaseRewardItemsListBehaviour* Ladder() {
        // The panel and its rows take some frames to appear, so each tick looks again, for at most
        // 60 ticks. The list component alone is not enough: it counts only once it holds items.
        // Null means the time ran out.
        for (int i = 0; i < 60; ++i) {
            engine::GameObject* panel = Game->Find("Canvas/DialogLayer/PopUpLayer/PurchaseRewardDialogPanel");
            auto* list = panel
                             ? panel->GetComponent<PurchaseRewardSystem2::PurchaseRewardItemsListBehaviour>()
                             : nullptr;
            if (list && list->m_List->GetItemsCount() > 0) {
                return list;
            }
            Game->Tick();
        }
        return nullptr;
    }
};

TEST_F(PurchaseRewardFlowTest, TheButtonCoversNothingAndItsGuardIsTheTutorials) {
    engine::GameObject* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(ButtonShown());
    // Like the lower left column's other buttons, it stands over the character's figure only.
    const auto overlap = Testing::SiblingOverlap::Of(*button);
    EXPECT_EQ(overlap.Covered, std::vector<std::string>{"Character"});
    // Makes sure the button was held against several siblings, as an overlap with only one thing
    // says little when there is little to overlap.
    EXPECT_GE(overlap.Others, 4);
    Game->Tick();
    // Compares the lock with the guard's present answer, not with a fixed state, so the check
    // holds whether the guard is open or closed.
    EXPECT_EQ(button->Find("Button/Lock")->IsActiveSelf(),
              !Resolve<GameCore::Guard>()->IsAvailable("EndlessFortune"))
        << "the lock follows the tutorial's guard";
}

TEST_F(PurchaseRewardFlowTest, TheLastStepGrantsTheYachtOpensItsDialogAndANewLifeClimbsAgain) {
    auto manager = Resolve<PurchaseRewardSystem2::RewardManager>();
    // Puts the ladder before its last step, so that one activation below leaves no next step.
    manager->Reset(11);
    // Noted before the reward, since a new life may already own something; the checks below look
    // at the difference, such as 50 more tickets.
    const std::uint32_t stars = Resolve<MetaIntegration::StarsBalance>()->Value();
    const std::uint32_t tickets = Resolve<Tickets::TicketsBalance>()->Value();
    const BigNumber coins = Resolve<GameCore::Balance>()->Value();

    Resolve<GameView::DialogManager>()->Open("EndlessFortune");
    auto* ladder = Ladder();
    ASSERT_NE(ladder, nullptr);
    // Activates the item itself without a tap, so its place in the scrolled list does not matter.
    ladder->m_FinalItem->Activate();
    EXPECT_FALSE(manager->HasNextStep());
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), stars + 5);
    EXPECT_EQ(Resolve<Tickets::TicketsBalance>()->Value(), tickets + 50);
    EXPECT_EQ(Resolve<GameCore::Balance>()->Value(), coins + BigNumber(220000));
    EXPECT_TRUE(Resolve<GameCollection::SimpleCollection>()->IsCollected("Yacht"));
    // The yacht's dialog comes some frames after the reward. The loop ends as soon as it is found,
    // or after 300 ticks, and the expectation below tells the two apart.
    for (int i = 0; i < 300 && !Game->Find("Canvas/DialogLayer/PopUpLayer/RewardYachtDialogPanel"); ++i) {
        Game->Tick();
    }
    EXPECT_NE(Game->Find("Canvas/DialogLayer/PopUpLayer/RewardYachtDialogPanel"), nullptr);
    EXPECT_FALSE(ButtonShown()) << "no step remains";

    Resolve<GameStarter>()->Start("Kim", "", false, false);
    Game->Tick(10);
    // Asks the container again after the new life, so the check is on the manager the game uses
    // now.
    EXPECT_EQ(Resolve<PurchaseRewardSystem2::RewardManager>()->PassedStepsCount, 0);
    EXPECT_TRUE(ButtonShown());
}

}  // namespace
}  // namespace ProjectUtils
