/*
 * Drives the collection screens of a whole game: pets, houses, the garage, the car game, the car
 * progress over the job list, and the yacht. The tests put the model into the wanted state through
 * its own services, open a screen by a tap or through the transfer, and then check both the
 * widgets and the model. Time on the server clock passes only when a test advances it, while ticks
 * run the frames in which the screens catch up. Scenes that need the art bundle get a small one
 * built in the test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/garage/GarageScene.h"
#include "collections/cars/garage/GarageSceneBuilder.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "collections/transfer/Transfer.h"
#include "collections/yacht/YachtView.h"
#include "core/best/BestJobInfo.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "online/bundles/RemoteHolders.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "platform/payments/StandInStore.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/model/ItemReward.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using GameCollection::GarageCarsBehaviour;

// The pets screen from the main screen's picture, and the house layer and the garage opened through
// the collections' transfer, in the window, on a server clock the test moves.
class CollectionScreensFlowTest : public Testing::NewLifeTest {
protected:
    // Binds the clock before the game starts, so its services and the test share one instance, and
    // advancing it here moves their cooldowns too.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    // The base makes the game, so it goes first: the intros and lessons are passed in that game's
    // contexts, and the driver is built on it.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // The driver was built on the game, so it goes before the base takes the game down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }
    // Model changes made straight from a test reach the open screens after a posted update and two
    // frames.
    void Refresh() {
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(2);
    }
    // The path must exist under the root and hold a text, as neither lookup is checked for null.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }

    // Made with the fixture itself, so it already exists when BeforeStart hands it to the
    // container.
    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

// Walks one pet through its states: absent, hungry, fed, then with a skin put on, taken off and
// put on again. The main view's picture is looked up once and must survive the refresh.
TEST_F(CollectionScreensFlowTest, TheMainScreensPetOpensItsScreenWhereItIsFedAndDressed) {
    engine::GameObject* pet = Game->Find("Canvas/MainView/Content/PetButton/Pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(pet->IsActiveSelf()) << "no pet yet";

    Resolve<PetsSystem::PetsActivator>()->Activate("Dog", PetsSystem::SourceType::ConsumableIAP);
    // 13 hours are 46,800 seconds, one hour more than the 12 hours that the timer shows after a
    // meal, so the pet is hungry by now.
    ServerTime->Advance(13 * 3600);
    Refresh();
    ASSERT_TRUE(pet->IsActiveInHierarchy());
    EXPECT_TRUE(pet->Find("Hungry")->IsActiveSelf()) << "13 hours after its last meal";

    Player->Tap(*pet);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Pets);
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->Find("Info/Feed")->IsActiveInHierarchy());
    Player->Tap(*layer->Find("Info/Feed"));
    Game->Tick(2);
    EXPECT_TRUE(layer->Find("Info/Timer")->IsActiveSelf());
    // The exact text can be expected because the test does not advance the server clock between
    // the tap and the reading.
    EXPECT_EQ(Text(*layer, "Info/Timer"), "12:00:00");

    // A skin is selected as soon as it is activated, so the button first offered is the one that
    // takes it off.
    Resolve<PetsSystem::PetsActivator>()->Activate("DogGlasses", PetsSystem::SourceType::Ads);
    Refresh();
    engine::GameObject* glasses = layer->Find("Panel/Skins/Skin1");
    ASSERT_TRUE(glasses->Find("Unselect")->IsActiveInHierarchy());
    Player->Tap(*glasses->Find("Unselect"));
    Game->Tick(2);
    EXPECT_EQ(Resolve<PetsSystem::PetsCollection>()->GetPet("Dog")->SelectedSkin(), std::nullopt);
    Player->Tap(*glasses->Find("Select"));
    Game->Tick(2);
    EXPECT_EQ(Resolve<PetsSystem::PetsCollection>()->GetPet("Dog")->SelectedSkin(), "DogGlasses");
}

// Follows the first house from its cooldown to the purchase: first a price one coin out of reach,
// then a purchase that is declined, and at last one that is confirmed.
TEST_F(CollectionScreensFlowTest, TheHouseListCountsDownTurnsAHouseBuyableAndBuysIt) {
    Resolve<GameCollection::Transfer>()->OpenHouseCollection();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::HouseCollection);
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* card = layer->Find("List/Content")->GetChild(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Find("Cooldown")->IsActiveSelf());
    // The card is the list's first child and the house the collection's first, so the test relies
    // on both keeping the same order.
    const auto house = Resolve<GameCollection::SimpleCollection>()->GetHouses().front();

    // Advances by exactly the remaining cooldown, so the house must turn active at the end itself
    // and not some time later. The frames after it let the card notice.
    ServerTime->Advance(std::chrono::duration<double>(house->Cooldown()).count());
    Game->Tick(90);
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Active);
    ASSERT_TRUE(card->Find("Active")->IsActiveSelf());

    const auto coins = Resolve<GameCore::Balance>();
    // One coin short is the closest balance that must still be refused. The button looks disabled,
    // yet it is tapped to show that neither the house nor the balance changes.
    coins->Set(house->Cost() - BigNumber(1.0));
    Game->Tick(2);
    engine::GameObject* buy = card->Find("Active/Buy");
    EXPECT_TRUE(buy->GetComponent<ButtonWithStatesBehaviour>()->IsDisabled());
    Player->Tap(*buy);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    // The tap asks for the coins store, whose window comes with the store's screens.
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Active) << "too few coins buy nothing";
    EXPECT_EQ(coins->Value(), house->Cost() - BigNumber(1.0));

    // With food to pay each month and no job, a house that empties the balance asks first.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Food1");
    // Exactly the price, so that the purchase would leave zero, which is the case that asks for a
    // confirmation.
    coins->Set(house->Cost());
    Resolve<GameCollection::Transfer>()->OpenHouseCollection();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    // The layer and its card are looked up again after the reopening and not kept from before.
    layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    Player->Tap(*layer->Find("List/Content")->GetChild(0)->Find("Active/Buy"));
    // The callback names the button to press, and the returned list holds the dialogs that were
    // answered. Comparing it with a single name also shows that no second dialog followed.
    EXPECT_EQ(Player->AnswerDialogs([](const std::string&) { return "Decline"; }),
              std::vector<std::string>{"ConfirmItemDialogPanel"});
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Active) << "declined";
    // The same button is tapped again: declining must leave the house for sale.
    Player->Tap(*layer->Find("List/Content")->GetChild(0)->Find("Active/Buy"));
    EXPECT_EQ(Player->AnswerDialogs([](const std::string&) { return "Confirm"; }),
              std::vector<std::string>{"ConfirmItemDialogPanel"});
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Completed);
    // The balance held exactly the price, so zero shows that it was taken once and that the
    // declined attempt cost nothing.
    EXPECT_EQ(coins->Value(), BigNumber::Zero);
}

// The house cards and the pets' panels carry the store's items of the same names, bought for money
// through the stand-in payments.
TEST_F(CollectionScreensFlowTest, TheHouseCardAndThePetsPanelsSellTheirStoreItems) {
    // The payment is answered as bought inside the call itself, so the purchase needs no dialog
    // and two frames are enough to see its result.
    Resolve<StoreItemsIntegration::StandInStore>()->SetAsker(
        [](const StoreItemsIntegration::IProduct&,
           std::function<void(StoreItemsIntegration::StandInStore::Outcome)> answer) {
            answer(StoreItemsIntegration::StandInStore::Outcome::Bought);
        });
    Game->Tick(3 * 60);
    Resolve<PetsSystem::PetsActivator>()->Activate("Dog", PetsSystem::SourceType::ConsumableIAP);
    Resolve<GameView::GameNavigator>()->OpenPetsScene();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* pets = Player->OpenLayerObject();
    ASSERT_NE(pets, nullptr);
    engine::GameObject* skin = pets->Find("Panel/Skins/Skin0/Purchase");
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->IsActiveInHierarchy());
    EXPECT_EQ(Text(*skin, "Buy"), "$0.99");

    Resolve<GameCollection::Transfer>()->OpenHouseCollection();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* houses = Player->OpenLayerObject();
    ASSERT_NE(houses, nullptr);
    engine::GameObject* card = houses->Find("List/Content")->GetChild(0);
    EXPECT_EQ(Text(*card, "StoreItem/Buy"), "$4.99");
    const auto house = Resolve<GameCollection::SimpleCollection>()->GetHouses().front();
    // Makes sure that the completed state checked below comes from the purchase and was not there
    // before.
    ASSERT_NE(house->State(), GameCollection::SimpleItemState::Completed);
    Player->Tap(*card->Find("StoreItem/Buy"));
    Game->Tick(2);
    // The house is completed though its cooldown was not waited for: the store item goes past both
    // the wait and the price in coins.
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Completed);
    EXPECT_TRUE(card->Find("StoreItem/Bought")->IsActiveSelf());
}

// Opens the garage with one car collected and art for two, which gives three cases side by side: a
// model in its normal colour, a silhouette, and a box without a model.
TEST_F(CollectionScreensFlowTest, InTheGarageCollectedCarsTurnTheOthersStandAsSilhouettesAndADragTurns) {
    // The scene that the builder makes and the one that the transfer loads are named in two
    // places, and the names must agree for the garage to open.
    EXPECT_EQ(GameCollection::GarageSceneBuilder::Scene,
              SceneTransfer::Settings::CreateDefault()->GarageScene);
    const auto cars = Resolve<GameCollection::CarsCollection>();
    // The upgrade is what gets collected here, and the first car then stands in its normal colour.
    cars->GetItem("CarsCollectionUpgrade1")->Set(GameCollection::Status::Collected);
    platform::BundleArchive art("remoteresources");
    // Each entry is a small table with a header and one part: its sprite, its colour when
    // collected and its colour when hidden. The third car is left out on purpose.
    for (const char* model : {"CarsCollection1", "CarsCollection2"}) {
        art.Add(platform::BundleArchive::Kind::Data, model,
                "Sprite,Normal,Hidden\nGarage/Car,#FFFFFF,#1A1A1A\n");
    }
    Resolve<RemoteResourcesSystem::RemoteResources>()->Set(
        std::make_shared<const platform::BundleArchive>(art), platform::BundleHash::Of("art"));
    ASSERT_TRUE(Resolve<GameCollection::Transfer>()->Open3DCarsCollectionIfAvailable(false));
    ASSERT_TRUE(Game->TickUntilScene("Garage"));
    Game->Tick(2);
    engine::GameObject* row = Game->Find("Canvas/Row");
    ASSERT_NE(row, nullptr);
    auto* boxes = row->GetComponent<GarageCarsBehaviour>();
    // The row has two boxes more than there are cars. The first car is at index 1 and not 0, which
    // is also where the focus starts.
    ASSERT_EQ(boxes->GetBoxes().size(), cars->Get3DCollection().size() + 2);
    EXPECT_EQ(boxes->GetFocusedBox(), 1);
    // These references belong to the garage scene, so they may be used only until the Back button
    // leaves it.
    GameCollection::GarageCarBehaviour& first = *boxes->GetBoxes()[1].Car();
    GameCollection::GarageCarBehaviour& second = *boxes->GetBoxes()[2].Car();
    ASSERT_NE(first.GetModel(), nullptr);
    ASSERT_NE(second.GetModel(), nullptr);
    EXPECT_EQ(boxes->GetBoxes()[3].Car()->GetModel(), nullptr) << "the bundle has no third model";
    // The second car is not collected, so its part takes the Hidden column, #1A1A1A, with full
    // alpha. The first takes the Normal column, #FFFFFF.
    EXPECT_EQ(second.GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0x1A, 0x1A, 0x1A, 0xFF}));
    EXPECT_EQ(first.GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));
    Game->Tick(60);
    // Kept as the base for the drag below, as the car has already turned by itself during the 60
    // frames.
    const float turned = first.m_Animation->GetAngle();
    EXPECT_GT(turned, 10.0f) << "a collected car in focus turns";

    // The finger goes 100 units to the left at the same height. The turn must add more than 15 to
    // the angle just read, so a car that had turned to 40 has to pass 55.
    Player->Drag({300.0f, 600.0f}, {200.0f, 600.0f});
    EXPECT_GT(first.m_Animation->GetAngle(), turned + 15.0f) << "a drag to the left turns it on";

    // Under the boxes, the focused car's name.
    EXPECT_EQ(Text(*Game->Find("Canvas/Info"), "Title"), "Turbo hatchback");

    Player->Tap(*Game->Find("Canvas/Back"));
    EXPECT_TRUE(Game->TickUntilScene("Core"));
}

// The car list's win button opens the car game for the focused car, which starts at once; after a
// lost game the layer shows the wait, and when it runs out the next game starts by itself.
TEST_F(CollectionScreensFlowTest, TheCarListsWinButtonPlaysTheCarGameAndItsWaitRunsOutIntoTheNextGame) {
    // Plays one car through the list, the job that unlocks it, a lost game and the wait. The
    // reward is compared with this very pointer later.
    const GameCollection::ItemPtr car = Resolve<GameCollection::CarsCollection>()->Get2DCollection().front();
    Resolve<GameCollection::Transfer>()->Open2DCarsCollection(car->Name());
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    engine::GameObject* list = Player->OpenLayerObject();
    ASSERT_NE(list, nullptr);
    engine::GameObject* win = list->Find("Info/BuyPart/WinHolder/Win");
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(win->IsActiveInHierarchy());
    EXPECT_TRUE(win->GetComponent<ButtonWithStatesBehaviour>()->IsDisabled()) << "before the car's job";

    const auto job = Resolve<GameCollection::CarsUnlockInfo>()->GetRequiredJobName(car->Name());
    ASSERT_TRUE(job.has_value());
    // Reporting the job as the best one reached is enough to unlock the win button; the character
    // does not have to hold it.
    Resolve<GameCore::BestJobInfo>()->ReportNewJob(*job);
    Refresh();
    EXPECT_FALSE(win->GetComponent<ButtonWithStatesBehaviour>()->IsDisabled());
    Player->Tap(*win);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    const auto layers = Resolve<GameView::LayersManager>();
    ASSERT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::CarTwoCards);
    engine::GameObject& game = layers->GetCreatedLayer(GameView::GameLayer::CarTwoCards)->GetGameObject();
    const auto controller = Resolve<GameCollection::CarMiniGameController>();
    EXPECT_EQ(controller->GetReward(), car);
    // No start panel shows, because the first game begins without a payment.
    EXPECT_FALSE(game.Find("StartPanel")->IsActiveSelf()) << "the first game is free";
    engine::GameObject* wait = game.Find("CarGameTimer/Wait");
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->IsActiveSelf());

    // The game ends without the car: the wait shows and counts down on the server clock.
    controller->OnGameFinished();
    Game->Tick(2);
    ASSERT_TRUE(controller->IsInCooldown());
    ASSERT_TRUE(wait->IsActiveSelf());
    EXPECT_NE(wait->GetComponentInChildren<engine::widgets::Text>()->GetText(), "");
    // Read after the first game and before the clock moves, so that one attempt more can only be
    // the game that the end of the wait started.
    const std::int64_t attempts = controller->GetGame(car->Name()).AttemptsCount();
    // One second past the end, so that rounding cannot leave a rest: with 300 seconds remaining
    // the clock moves by 301.
    ServerTime->Advance(std::chrono::duration<double>(controller->GetRemainCooldown()).count() + 1.0);
    // The countdown looks again at its next whole second.
    Game->Tick(90);
    EXPECT_FALSE(wait->IsActiveSelf());
    EXPECT_EQ(controller->GetGame(car->Name()).AttemptsCount(), attempts + 1) << "the next game started";
}

// Over the job list, the bar towards the next car shows in the current job's section only.
TEST_F(CollectionScreensFlowTest, TheJobListShowsTheWayToTheNextCarInTheCurrentJobsSection) {
    ASSERT_TRUE(Player->OpenLayer("Job"));
    ASSERT_TRUE(Player->TapTake("Job1.1"));
    Refresh();
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* container = layer->Find("CarsUnlockProgress/Container");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsActiveInHierarchy());
    const std::string label = Text(*container, "Track/Label");
    // Only the form of the label is checked, a slash between two parts, so the test does not
    // depend on how many steps the balance asks for.
    EXPECT_NE(label.find('/'), std::string::npos) << label;
    // The list starts under the bar.
    const auto bar = container->GetRectTransform().GetWorldCorners();
    const auto list = layer->Find("Scroll")->GetRectTransform().GetWorldCorners();
    // Corner 1 is the top left and corner 0 the bottom left, with Y growing upwards. With the
    // bar's bottom at 500, the list's top may be at 500.5 at most; the half unit takes up
    // rounding.
    EXPECT_LE(list[1].Y, bar[0].Y + 0.5f);

    // The second level's tab, as the section menu turns it on.
    layer->Find("Tabs")->GetChild(1)->GetComponent<engine::widgets::Toggle>()->SetIsOn(true);
    Game->Tick(2);
    EXPECT_FALSE(container->IsActiveInHierarchy());
}

TEST_F(CollectionScreensFlowTest, TheCollectedYachtsSceneOpensTurnsByADragAndClosesToTheGame) {
    // The yacht comes through the reward consumer, the way a won item does, and has to be there
    // before the scene is asked for.
    Resolve<RewardSystem::RewardConsumer>()->Consume(RewardSystem::ItemReward("Yacht"));
    // The scene opens once the art bundle is there.
    Resolve<RemoteResourcesSystem::RemoteResources>()->Set(
        std::make_shared<const platform::BundleArchive>(platform::BundleArchive("remoteresources")),
        platform::BundleHash::Of("art"));
    // The transfer says whether it could open the scene, so a refusal fails here and not after
    // waiting for a scene that never loads.
    ASSERT_TRUE(Resolve<GameCollection::Transfer>()->OpenYachtCollectionIfAvailable(false));
    ASSERT_TRUE(Game->TickUntilScene("Ships"));
    Game->Tick(2);
    engine::GameObject* stand = Game->Find("Canvas/Stand");
    ASSERT_NE(stand, nullptr);
    auto* turntable = stand->GetComponent<GameCollection::YachtTurntableBehaviour>();
    const float before = turntable->GetAngle();
    Player->Drag({300.0f, 420.0f}, {200.0f, 420.0f});
    // Any change of the angle will do: this test fixes neither the direction nor the speed of the
    // turn.
    EXPECT_NE(turntable->GetAngle(), before);

    Player->Tap(*Game->Find("Canvas/Header/Close"));
    EXPECT_TRUE(Game->TickUntilScene("Core"));
}

}  // namespace
}  // namespace ProjectUtils
