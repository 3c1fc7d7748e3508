/*
 * Walks the pet's path through the window: hidden without a pet, hungry on the main screen, then
 * fed and dressed on its own screen. The models are changed through PetsActivator and the server
 * clock, Refresh() brings the views up to date, and taps go through the PlayerDriver. The results
 * are read partly from the widgets and partly from PetsCollection, so both sides have to agree.
 * The steps share one dog and one open layer, so they cannot be reordered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// The pet on the main screen and its screen, in the window, on a server clock the test moves.
class PetsScreenFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view PetPath = "Canvas/MainView/Content/PetButton/Pet";

    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The base class comes first because it creates the game. The intros are passed before any
    // tap, and the driver is built last, on the running game.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // The driver works on the game, so it is dropped before the base class takes the game down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }
    // A change made directly in a model or on the clock needs an update posted, and then frames in
    // which the views can take it up.
    void Refresh() {
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(2);
    }
    // The path has to exist and hold a text on itself or beneath it, since neither lookup is
    // checked.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(PetsScreenFlowTest, TheMainScreensPetOpensItsScreenWhereItIsFedAndDressed) {
    engine::GameObject* pet = Game->Find(PetPath);
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(pet->IsActiveSelf()) << "no pet yet";

    Resolve<PetsSystem::PetsActivator>()->Activate("Dog", PetsSystem::SourceType::ConsumableIAP);
    // One hour more than a meal lasts, so the dog is clearly hungry and not just on the limit.
    ServerTime->Advance(13 * 3600);
    Refresh();
    ASSERT_TRUE(pet->IsActiveInHierarchy());
    EXPECT_TRUE(pet->Find("Hungry")->IsActiveSelf()) << "13 hours after its last meal";

    Player->Tap(*pet);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Pets);
    // The pointer is used to the end of the test, so the layer has to stay open from here on.
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->Find("Info/Feed")->IsActiveInHierarchy());
    Player->Tap(*layer->Find("Info/Feed"));
    Game->Tick(2);
    EXPECT_TRUE(layer->Find("Info/Timer")->IsActiveSelf());
    // The meal's full 12 hours are still there two ticks later, because the server clock moves
    // only when the test advances it.
    EXPECT_EQ(Text(*layer, "Info/Timer"), "12:00:00");

    Resolve<PetsSystem::PetsActivator>()->Activate("DogGlasses", PetsSystem::SourceType::Ads);
    Refresh();
    engine::GameObject* glasses = layer->Find("Panel/Skins/Skin1");
    // A new skin is put on at once: the button to take it off shows before anything was selected.
    // The test therefore takes the glasses off first and puts them on again afterwards.
    ASSERT_TRUE(glasses->Find("Unselect")->IsActiveInHierarchy());
    Player->Tap(*glasses->Find("Unselect"));
    Game->Tick(2);
    // No value means the dog wears no skin.
    EXPECT_EQ(Resolve<PetsSystem::PetsCollection>()->GetPet("Dog")->SelectedSkin(), std::nullopt);
    Player->Tap(*glasses->Find("Select"));
    Game->Tick(2);
    EXPECT_EQ(Resolve<PetsSystem::PetsCollection>()->GetPet("Dog")->SelectedSkin(), "DogGlasses");
}

}  // namespace
}  // namespace ProjectUtils
