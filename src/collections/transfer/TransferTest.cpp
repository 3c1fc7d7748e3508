/*
 * Runs the transfer and the take buttons in a small scene world, with a scene flow that merely
 * notes what it was asked. Completions are kept until a test calls them, so the time between a
 * request and its scene can be looked at. The world's ticks drive the worker, and with it the
 * transfer delay and the wait for dialogs. The take tests build on the transfer fixture and add a
 * cooldown that has already run out.
 */
#include "collections/transfer/Transfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/transfer/TakeButtons.h"
#include "engine/widgets/Image.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameCollection {
namespace {

using GameView::GameLayer;

// The scene flow as the collections see it: which scene is open, whether the art bundle is held,
// and what was asked of it, with the completions it was handed.
class FakeScenes final : public ICollectionScenes {
public:
    bool IsGarageSceneOpened() const override { return Scene == "Garage"; }
    bool IsYachtSceneOpened() const override { return Scene == "Yacht"; }
    void OpenGameScene(Completion completion) override {
        Calls.push_back("game");
        GameSceneOpened = std::move(completion);
    }
    // Noting the call does not change Scene: a test sets Scene itself when it wants the garage or
    // the yacht to be open.
    void OpenGarageScene() override { Calls.push_back("garage"); }
    void OpenYachtScene() override { Calls.push_back("yacht"); }
    bool IsResourcesAvailable() const override { return Available; }
    void OpenLoadingDialog(Completion completion) override {
        Calls.push_back("loading");
        Loaded = std::move(completion);
    }

    std::string Scene = "Core";
    // Starts without the bundle, so a garage request fails or waits unless a test sets this.
    bool Available = false;
    std::vector<std::string> Calls;
    Completion GameSceneOpened;
    Completion Loaded;
};

// A dialog stays open until the test closes it; the take closes one, a reward dialog may follow.
class OpenDialogs final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened > 0; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override { ++Opened; }
    void Push(engine::GameObject*, GameView::StartInstruction) override { ++Opened; }
    // Closes one dialog at a time and stays at zero when none is open, so the count tells how many
    // closes took place.
    void Close() override { Opened = Opened > 0 ? Opened - 1 : 0; }
    void Clear() override { Opened = 0; }
    int Opened = 0;
};

class NoDialogs final : public GameView::DialogManager::IDialogFactory {
public:
    // No dialog object is built here; the tests set the number of open dialogs directly.
    engine::GameObject* Create(std::string_view) override { return nullptr; }
};

void BareLayer(engine::GameObject& root) {
    root.AddComponent<engine::widgets::Image>();
}

// The game scene with bare car list and house layers.
class TransferTest : public testing::Test {
protected:
    TransferTest() {
        for (const GameLayer layer : {GameLayer::CarsCollection, GameLayer::HouseCollection}) {
            // Registered under the path that the layer factory derives from the layer, so opening
            // either layer finds a template to build.
            World.Engine->GetTemplates().Register(GameView::GameLayerFactory::PathOf(layer), &BareLayer);
        }
        World.InstallScene();
        // Made on the world's engine, so a started routine moves on with Tick and TickSeconds.
        World.Container.Bind<ProjectUtils::Worker>().FromInstance(
            ProjectUtils::Worker::Create(*World.Engine));
        World.Container.Bind<ICollectionScenes>().FromInstance(Scenes);
        World.Container.Bind<CarsCollection>().FromInstance(Cars);
        World.Container.Bind<CarsUpgradeInfo>().AsSingle();
        // Bound as an instance, so the tests read the focus that Transfer writes.
        World.Container.Bind<FocusedItemInfo>().FromInstance(Focus);
        World.Container.Bind<Transfer>().AsSingle();
        World.Build();
        World.Tick();
        TheTransfer = World.Container.Resolve<Transfer>();
    }

    // Empty while no layer lies over the main location.
    std::optional<GameLayer> Layer() {
        return World.Container.Resolve<GameView::LayersManager>()->GetCurrentLayer();
    }

    GameView::Testing::SceneWorld World;
    std::shared_ptr<FakeScenes> Scenes = std::make_shared<FakeScenes>();
    std::shared_ptr<CarsCollection> Cars = Testing::SmallCollection();
    std::shared_ptr<FocusedItemInfo> Focus = std::make_shared<FocusedItemInfo>();
    std::shared_ptr<Transfer> TheTransfer;
};

TEST_F(TransferTest, TheCarListOpensOnTheBaseCarAtOnceFromTheGameScene) {
    TheTransfer->Open2DCarsCollection("CarsCollectionUpgrade2");
    EXPECT_EQ(Focus->ItemName(), "CarsCollection2");
    EXPECT_EQ(Layer(), GameLayer::CarsCollection);
    EXPECT_TRUE(TheTransfer->IsCarsCollectionOpened());
    // The list is a layer of the game scene, so no scene change was asked for. The transfer flag
    // stays down for the same reason.
    EXPECT_TRUE(Scenes->Calls.empty());
    EXPECT_FALSE(TheTransfer->IsTransferring());
}

TEST_F(TransferTest, FromTheGarageTheListOpensThroughTheGameSceneAndTransfersForASecondMore) {
    Scenes->Scene = "Garage";
    TheTransfer->Open2DCarsCollection("CarsCollection1");
    EXPECT_EQ(Scenes->Calls, std::vector<std::string>{"game"});
    EXPECT_TRUE(TheTransfer->IsTransferring());
    // The list has to wait for the game scene, as layers are opened there by the completion.
    EXPECT_NE(Layer(), GameLayer::CarsCollection);

    // Changed before the completion runs, because the completion asks again whether the garage is
    // open; left as it was, it would request the game scene a second time.
    Scenes->Scene = "Core";
    Scenes->GameSceneOpened();
    EXPECT_EQ(Layer(), GameLayer::CarsCollection);
    EXPECT_EQ(Focus->ItemName(), "CarsCollection1");
    // The delay is one second from the opening of the list: after 0.9 it still runs, after 1.1 in
    // all it is over.
    World.TickSeconds(0.9f);
    EXPECT_TRUE(TheTransfer->IsTransferring());
    World.TickSeconds(0.2f);
    EXPECT_FALSE(TheTransfer->IsTransferring());
}

TEST_F(TransferTest, WithoutTheArtBundleTheGarageGivesFalseOrWaitsForTheBundle) {
    EXPECT_FALSE(TheTransfer->Open3DCarsCollectionIfAvailable("CarsCollection1", false));
    // The upgraded car was focused on the way in and dropped again when the garage could not open.
    EXPECT_EQ(Focus->ItemName(), std::nullopt);
    EXPECT_TRUE(Scenes->Calls.empty());

    EXPECT_FALSE(TheTransfer->Open3DCarsCollectionIfAvailable("CarsCollection1", true));
    EXPECT_EQ(Scenes->Calls, std::vector<std::string>{"loading"});
    EXPECT_EQ(Focus->ItemName(), std::nullopt) << "no focus while the bundle loads";
    Scenes->Available = true;
    // Stands for the end of loading: the completion sets the remembered focus and then opens the
    // garage.
    Scenes->Loaded();
    EXPECT_EQ(Focus->ItemName(), "CarsCollectionUpgrade1");
    EXPECT_EQ(Scenes->Calls.back(), "garage");

    // With the bundle held the focus stays and the garage is asked for directly.
    EXPECT_TRUE(TheTransfer->Open3DCarsCollectionIfAvailable("CarsCollection2", false));
    EXPECT_EQ(Focus->ItemName(), "CarsCollectionUpgrade2");
    Scenes->Scene = "Garage";
    // Cleared so that the check below shows that an open garage needs no scene call.
    Scenes->Calls.clear();
    EXPECT_TRUE(TheTransfer->Open3DCarsCollectionIfAvailable(false)) << "inside the garage its main view";
    EXPECT_TRUE(Scenes->Calls.empty());
    // The garage is open with no layer over it, which counts as the car collection.
    EXPECT_TRUE(TheTransfer->IsCarsCollectionOpened());
}

TEST_F(TransferTest, TheYachtAndTheHousesAndClosing) {
    EXPECT_FALSE(TheTransfer->OpenYachtCollectionIfAvailable(true));
    // An assert, since the next line calls the completion, which is empty if no loading dialog was
    // asked for.
    ASSERT_EQ(Scenes->Calls, std::vector<std::string>{"loading"});
    Scenes->Loaded();
    EXPECT_EQ(Scenes->Calls.back(), "yacht");
    Scenes->Scene = "Yacht";
    EXPECT_TRUE(TheTransfer->IsYachtCollectionOpened());
    // The yacht is a scene, so closing it asks for the game scene.
    TheTransfer->CloseCollection();
    EXPECT_EQ(Scenes->Calls.back(), "game");

    Scenes->Scene = "Core";
    TheTransfer->OpenHouseCollection();
    EXPECT_TRUE(TheTransfer->IsHouseCollectionOpened());
    // The houses are a layer in the game scene, so closing them goes back to the main location
    // without a scene call.
    TheTransfer->CloseCollection();
    EXPECT_FALSE(TheTransfer->IsHouseCollectionOpened());
    // The base car opens in the list and gives true, although the bundle is not held.
    EXPECT_TRUE(TheTransfer->OpenCarsCollectionIfAvailable("CarsCollection3"));
    EXPECT_EQ(Layer(), GameLayer::CarsCollection);
    // The upgraded car belongs in the garage, and without the bundle this call does not wait for
    // it.
    EXPECT_FALSE(TheTransfer->OpenCarsCollectionIfAvailable("CarsCollectionUpgrade3"));
}

// The upgrade of the first car has run out: its cell shows the take button, the dialog's take
// collects it once, and the garage opens only after the last dialog has closed.
class TakeTest : public TransferTest {
protected:
    // The world is already built by the base constructor; these bindings are added before a
    // component is injected, which is when they are needed.
    TakeTest() {
        Dispatcher->AddHandler(std::make_shared<Testing::RecordingHandler>("h", Journal));
        World.Container.Bind<CarsCollectionActivator>().FromInstance(Activator);
        World.Container.Bind<CarCooldown>().FromInstance(Cooldown);
        World.Container.Bind<CarsUpgradeResolver>().FromInstance(Resolver);
        World.Container.Bind<GameView::DialogManager>().FromInstance(
            std::make_shared<GameView::DialogManager>(Dialogs, std::make_shared<NoDialogs>()));
        Resolver->SetUpgradingItem(*Cars->GetItem("CarsCollectionUpgrade1"));
        // A wait of no length has run out at once but is still in progress, which is the state in
        // which a car can be taken.
        Cooldown->Start(platform::TimeSpan::zero());
        // Lets the garage open directly, without the loading dialog in between.
        Scenes->Available = true;
    }

    template <class T>
    T& Component() {
        auto* object = World.Engine->GetScenes().GetActiveScene().CreateObject("Cell");
        T* component = object->template AddComponent<T>();
        // Injected here, as SetItem on either component needs the collection.
        component->InjectFrom(World.Container);
        return *component;
    }

    std::shared_ptr<OpenDialogs> Dialogs = std::make_shared<OpenDialogs>();
    std::vector<std::string> Journal;
    std::shared_ptr<CollectionDispatcher> Dispatcher = std::make_shared<CollectionDispatcher>();
    // Takes Cars and Dispatcher, so both have to be initialised first; the cooldown below depends
    // on Time in the same way.
    std::shared_ptr<CarsCollectionActivator> Activator =
        std::make_shared<CarsCollectionActivator>(Cars, Dispatcher, nullptr);
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<CarCooldown> Cooldown =
        std::make_shared<CarCooldown>(std::make_shared<CarServerTimer>(Time));
    std::shared_ptr<CarsUpgradeResolver> Resolver =
        std::make_shared<CarsUpgradeResolver>(CarsUpgradeResolver::Dependency{
            {"CarsCollectionUpgrade1", ""}, {"CarsCollectionUpgrade2", "CarsCollectionUpgrade1"}});
};

TEST_F(TakeTest, TheTakeButtonShowsOnlyForTheRunOutUpgrade) {
    auto& state = Component<TakeButtonState>();
    engine::GameObject& button = *World.Engine->GetScenes().GetActiveScene().CreateObject("Take");
    state.TakeButton = &button;
    state.SetItem(Cars->GetItem("CarsCollection1"));
    EXPECT_TRUE(button.IsActiveSelf());
    state.SetItem(Cars->GetItem("CarsCollection2"));
    EXPECT_FALSE(button.IsActiveSelf()) << "not the running upgrade";
    // The running upgrade's own car is passed, but a cell looks for the upgrade of its car, and
    // this one has none.
    state.SetItem(Cars->GetItem("CarsCollectionUpgrade1"));
    EXPECT_FALSE(button.IsActiveSelf()) << "a car without an upgrade";
    state.SetItem(Cars->GetItem("CarsCollection1"));
    Cooldown->Start(platform::TimeSpan(std::chrono::hours(1)));
    // Refreshed by hand, because the button follows the stop and completion events and not the
    // start.
    state.UpdateView(false);
    EXPECT_FALSE(button.IsActiveSelf()) << "time is left";
    // Taking off the whole hour leaves zero, so the completion event shows the button without a
    // call from the test.
    Cooldown->SpeedUp(platform::TimeSpan(std::chrono::hours(1)));
    EXPECT_TRUE(button.IsActiveSelf()) << "the completion notice refreshes it";
    // Stopped, the cooldown is no longer in progress, and the stop event hides the button.
    Cooldown->Stop();
    EXPECT_FALSE(button.IsActiveSelf());
}

TEST_F(TakeTest, TakeCollectsOnceAndOpensTheGarageAfterTheDialogs) {
    auto& take = Component<TakeUpgradedCarButtonBehaviour>();
    take.Take();
    EXPECT_TRUE(Journal.empty()) << "no car yet";
    take.SetItem(Cars->GetItem("CarsCollection1"));
    EXPECT_EQ(take.GetItem()->Name(), "CarsCollectionUpgrade1");
    // The two takes below close one dialog each, which leaves one of the three open to hold back
    // the garage.
    Dialogs->Opened = 3;  // the upgrade dialog over two others
    take.Take();
    take.Take();
    // The second take goes through the same steps, but the car is collected by then and the
    // handler is not told again.
    EXPECT_EQ(Journal, std::vector<std::string>{"h collected CarsCollectionUpgrade1 0"});
    EXPECT_FALSE(Cooldown->InProgress());
    EXPECT_EQ(Dialogs->Opened, 1);
    // Ten frames are well past the three the routine waits at first, so it is the open dialog that
    // holds it.
    World.Tick(10);
    EXPECT_TRUE(Scenes->Calls.empty()) << "a dialog is still open";
    Dialogs->Opened = 0;
    // In this frame the routine finds the dialogs closed and yields once more; the next one opens
    // the garage.
    World.Tick(1);
    EXPECT_TRUE(Scenes->Calls.empty()) << "one more frame";
    World.Tick(1);
    // One call for two takes: the second start under the same task name replaced the first wait.
    EXPECT_EQ(Scenes->Calls, std::vector<std::string>{"garage"});
    EXPECT_EQ(Focus->ItemName(), "CarsCollectionUpgrade1");
}

}  // namespace
}  // namespace GameCollection
