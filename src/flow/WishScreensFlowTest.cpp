/*
 * Follows one wish through the window: a job brings it, the bubble counts it, a tap opens its
 * dialog, and the dialog's button leads to the partners' layer. The fixture makes the model change
 * and finds the dialog; the player driver does the tapping. Each step needs the one before it, so
 * the order of the test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "collections/wishes/screens/WishScreens.h"
#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "shell/scene/layers/LayersManager.h"

namespace ProjectUtils {
namespace {

// The wish bubble on the main view and its dialog, played through the window.
class WishScreensFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view BubblePath = "Canvas/MainView/Content/WishBubble";

    // Activating an item changes only the model; the post tells the screens, and the settling
    // frames let them catch up before anything is read.
    void Take(std::string_view name) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(name);
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }
    // Null when no wish dialog is found under the dialogs' root, which is how the test also checks
    // that it has closed.
    WishesSystem::WishDialogBehaviour* OpenDialog() {
        engine::GameObject* dialogs = Game->Find(Testing::PlayerDriver::Dialogs);
        return dialogs ? dialogs->GetComponentInChildren<WishesSystem::WishDialogBehaviour>() : nullptr;
    }
};

TEST_F(WishScreensFlowTest, TheDogWishShowsInTheBubbleAndItsDialogGoesToThePartners) {
    // The first wish's lesson has been met; this is the wish itself.
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Testing::PlayerDriver player(*Game);
    engine::GameObject* bubble = Game->Find(std::string(BubblePath));
    ASSERT_NE(bubble, nullptr);
    auto* count = bubble->Find("Count")->GetComponent<engine::widgets::Text>();
    // With no wish the text component is switched off, so its enabled flag is checked and not its
    // content.
    EXPECT_FALSE(count->IsEnabled());

    Take("Job1.6");
    EXPECT_TRUE(count->IsEnabled());
    EXPECT_EQ(count->GetText(), "X1");
    player.Tap(*bubble->Find("Bubble"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetShownWish(), nullptr);
    EXPECT_EQ(dialog->GetShownWish()->GetName(), "DogWish");

    player.Tap(*dialog->GetGameObject().Find("Go"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    // One tap has two results: the dialog is gone and the current layer has changed.
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Marital);
    // Reaching the layer is not enough; the first partner must also have a cell in it.
    engine::GameObject* cell = player.ShowCell("Marital1");
    ASSERT_NE(cell, nullptr);
}

}  // namespace
}  // namespace ProjectUtils
