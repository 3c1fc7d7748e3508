/*
 * Runs the two car lessons in a whole game and checks when each starts, where it points and that
 * it ends as passed. Each test first narrows the lessons to the one it is about, then changes the
 * model directly and refreshes, since a lesson is expected only after the update has gone round.
 * From there the player driver taps what the lesson's hand points at and reads its messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/screens/CarsCollectionLayer.h"
#include "core/items/IItemsNameProcessor.h"
#include "flow/testing/LessonsFlowTest.h"
#include "frame/UpdateDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The cars' lessons in the window: the car cards game once the first car can be won, and the
// upgrade that earns stars once the rocket's story is told.
class CollectionLessonsFlowTest : public Testing::LessonsFlowTest {
protected:
    static constexpr std::string_view CarsButton = "Canvas/MainView/Content/CarsCollectionButton";

    // Posts an update and lets the frames settle, so that a change made straight on the model
    // reaches the lessons and the screen before a check.
    void Refresh() {
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(PlayerDriver::SettleFrames);
    }
    // Gives null unless the cars layer is the current one, so another open layer is not searched
    // by mistake.
    GameCollection::CarsCollectionLayerControllerBehaviour* CarsLayer() {
        if (Resolve<GameView::LayersManager>()->GetCurrentLayer() != GameView::GameLayer::CarsCollection) {
            return nullptr;
        }
        return Player->OpenLayerObject()
            ->GetComponentInChildren<GameCollection::CarsCollectionLayerControllerBehaviour>();
    }
};

TEST_F(CollectionLessonsFlowTest, TheJobThatLetsTheFirstCarBeWonBringsFourMessages) {
    LeaveOnly({"Collection"});
    Refresh();
    EXPECT_FALSE(Running()) << "the first car's job is far off";

    // The job is asked of the unlock rules and not written here, so the test follows the balance
    // data when it changes.
    const auto job = Resolve<GameCollection::CarsUnlockInfo>()->GetRequiredJobName("CarsCollection1");
    ASSERT_TRUE(job.has_value());
    Resolve<GameCore::IItemsNameProcessor>()->Activate(*job);
    Refresh();
    ASSERT_EQ(RunningStage(), "Collection");
    const std::vector<std::string> shown = ReadMessages();
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_TRUE(Passed("Collection"));
    // One more update after the lesson has passed: it must not start a second time.
    Refresh();
    EXPECT_FALSE(Running());
}

// A car held whose upgrade is not: the lesson opens the list on that car itself and shows its
// upgrade button, which the tap does not press.
TEST_F(CollectionLessonsFlowTest, TheStarsUpgradeLessonOpensTheListOnTheHeldCarAndPressesNothing) {
    LeaveOnly({"CollectionStars"});
    // The second car is collected on purpose: a list that merely opened on its first car would
    // fail the name check below.
    Resolve<GameCollection::CarsCollectionActivator>()->Collect("CarsCollection2",
                                                                GameCollection::Source::Tickets);
    Refresh();
    Report("MainOnEnter");
    ASSERT_EQ(RunningStage(), "CollectionStars");

    engine::GameObject* button = Game->Find(CarsButton);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->GetPath(), button->GetPath());
    Player->Tap(*button);
    Game->Tick(PlayerDriver::SettleFrames);
    auto* layer = CarsLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->GetCurrentItem(), nullptr);
    EXPECT_EQ(layer->GetCurrentItem()->Name(), "CarsCollection2") << "not the first car the button shows";

    // The hand is asked for again, as it has moved from the main view's button into the opened
    // layer.
    engine::GameObject* upgrade = Hand();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_NE(upgrade->GetPath().find("UpgradeHolder"), std::string::npos) << upgrade->GetPath();
    // The tap only moves the lesson on to its one message. No dialog may open and the upgrade must
    // stay uncollected, which the checks below hold it to.
    Player->Tap(*upgrade);
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Resolve<GameView::DialogManager>()->IsOpened()) << "no upgrade dialog";
    EXPECT_EQ(ReadMessages().size(), 1u);
    EXPECT_TRUE(Passed("CollectionStars"));
    EXPECT_FALSE(Resolve<GameCollection::CarsCollection>()->IsCollected("CarsCollectionUpgrade2"));
    EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace ProjectUtils
