#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "collections/cars/garage/GarageScene.h"
#include "collections/cars/garage/GarageSceneBuilder.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "collections/transfer/Transfer.h"
#include "core/money/Balance.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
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
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }
    void Refresh() {
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(2);
    }
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

TEST_F(CollectionScreensFlowTest, TheMainScreensPetOpensItsScreenWhereItIsFedAndDressed) {
    engine::GameObject* pet = Game->Find("Canvas/MainView/Content/PetButton/Pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_FALSE(pet->IsActiveSelf()) << "no pet yet";

    Resolve<PetsSystem::PetsActivator>()->Activate("Dog", PetsSystem::SourceType::ConsumableIAP);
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
    EXPECT_EQ(Text(*layer, "Info/Timer"), "12:00:00");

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

TEST_F(CollectionScreensFlowTest, TheHouseListCountsDownTurnsAHouseBuyableAndBuysIt) {
    Resolve<GameCollection::Transfer>()->OpenHouseCollection();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::HouseCollection);
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* card = layer->Find("List/Content")->GetChild(0);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Find("Cooldown")->IsActiveSelf());
    const auto house = Resolve<GameCollection::SimpleCollection>()->GetHouses().front();

    ServerTime->Advance(std::chrono::duration<double>(house->Cooldown()).count());
    Game->Tick(90);
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Active);
    ASSERT_TRUE(card->Find("Active")->IsActiveSelf());

    const auto coins = Resolve<GameCore::Balance>();
    coins->Set(house->Cost() - BigNumber(1.0));
    Game->Tick(2);
    engine::GameObject* buy = card->Find("Active/Buy");
    EXPECT_TRUE(buy->GetComponent<ButtonWithStatesBehaviour>()->IsDisabled());
    Player->Tap(*buy);
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    // The tap asks for the coins store, whose window comes with the store's screens.
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Active) << "too few coins buy nothing";
    EXPECT_EQ(coins->Value(), house->Cost() - BigNumber(1.0));

    coins->Set(house->Cost());
    Resolve<GameCollection::Transfer>()->OpenHouseCollection();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    Player->Tap(*layer->Find("List/Content")->GetChild(0)->Find("Active/Buy"));
    EXPECT_EQ(house->State(), GameCollection::SimpleItemState::Completed);
    EXPECT_EQ(coins->Value(), BigNumber::Zero);
}

TEST_F(CollectionScreensFlowTest, InTheGarageCollectedCarsTurnTheOthersStandAsSilhouettesAndADragTurns) {
    EXPECT_EQ(GameCollection::GarageSceneBuilder::Scene,
              SceneTransfer::Settings::CreateDefault()->GarageScene);
    const auto cars = Resolve<GameCollection::CarsCollection>();
    cars->GetItem("CarsCollectionUpgrade1")->Set(GameCollection::Status::Collected);
    platform::BundleArchive art("remoteresources");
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
    ASSERT_EQ(boxes->GetBoxes().size(), cars->Get3DCollection().size() + 2);
    EXPECT_EQ(boxes->GetFocusedBox(), 1);
    GameCollection::GarageCarBehaviour& first = *boxes->GetBoxes()[1].Car();
    GameCollection::GarageCarBehaviour& second = *boxes->GetBoxes()[2].Car();
    ASSERT_NE(first.GetModel(), nullptr);
    ASSERT_NE(second.GetModel(), nullptr);
    EXPECT_EQ(boxes->GetBoxes()[3].Car()->GetModel(), nullptr) << "the bundle has no third model";
    EXPECT_EQ(second.GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0x1A, 0x1A, 0x1A, 0xFF}));
    EXPECT_EQ(first.GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));
    Game->Tick(60);
    const float turned = first.m_Animation->GetAngle();
    EXPECT_GT(turned, 10.0f) << "a collected car in focus turns";

    Player->Drag({300.0f, 600.0f}, {200.0f, 600.0f});
    EXPECT_GT(first.m_Animation->GetAngle(), turned + 15.0f) << "a drag to the left turns it on";

    Player->Tap(*Game->Find("Canvas/Back"));
    EXPECT_TRUE(Game->TickUntilScene("Core"));
}

}  // namespace
}  // namespace ProjectUtils
