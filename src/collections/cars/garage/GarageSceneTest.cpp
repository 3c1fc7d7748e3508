/*
 * Exercises the garage at two levels. The first fixture builds a bare row of seven boxes by hand,
 * with cars from a small table and models from an in-memory bundle, then drives focus, drag and
 * camera through engine ticks and reads back visibility, angles, colours and positions. The second
 * builds the real scene, injects its components from a container and checks the result after half
 * a second. In both, statuses and bundle are set before the cars get their items, and car index n
 * stands in box n + 1.
 */
#include "collections/cars/garage/GarageScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "collections/cars/garage/GarageSceneBuilder.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/screens/CarsCollectionViews.h"
#include "collections/cars/screens/CarsPropertyFormatter.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/IInjectable.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/testing/Texts.h"

namespace GameCollection {
namespace {

// Seconds per tick in the hand-built garage: ten ticks make one second, and the expected angles
// below are worked out from that.
constexpr float Frame = 0.1f;

// Five upgraded cars in order, as a screen hands them over.
class GarageCars final : public IItemsList {
public:
    // Keeps its own copy of the list; the items themselves stay shared with the collection, so a
    // status set there shows here too.
    explicit GarageCars(std::vector<ItemPtr> items) : m_Items(std::move(items)) {}
    std::size_t GetAvailableItemsCount() const override { return m_Items.size(); }
    // Fixed at the first car; the tests move the focus through FocusOn instead.
    int GetFocusedItemIndex() const override { return 0; }
    void ResetFocusedItem() override {}
    // An index past the end gives null rather than reading out of range, as CarsCollection does.
    ItemPtr GetItem(std::size_t index) const override {
        return index < m_Items.size() ? m_Items[index] : nullptr;
    }

private:
    std::vector<ItemPtr> m_Items;
};

// A garage of seven boxes (one before the cars, five cars, one after) over an art bundle with the
// models of the test's choice.
class GarageTest : public ::testing::Test {
protected:
    // Makes an empty active scene first, since Build and the camera test create their objects in
    // it. The table then gets five base rows, each naming its upgrade in the fourth column, and
    // five upgraded rows where that column is empty. The empty column is what puts Car1 to Car5,
    // and not Base1 to Base5, into Get3DCollection.
    GarageTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Engine.GetScenes().Register("Garage", [](engine::Scene&) {});
        m_Engine.GetScenes().Load("Garage");
        std::string rows;
        for (int i = 1; i <= 5; ++i) {
            rows += "Base" + std::to_string(i) + ",100,10,Car" + std::to_string(i) + ",0,\n";
        }
        for (int i = 1; i <= 5; ++i) {
            rows += "Car" + std::to_string(i) + ",0,0,,2,01:00:00\n";
        }
        Collection = std::make_shared<CarsCollection>(Testing::Cars(rows));
        Upgrades = std::make_shared<CarsUpgradeInfo>(Collection);
    }
    // The console switch is static and outlives the fixture, so it is turned on again for whatever
    // test runs next.
    ~GarageTest() override { engine::Log::SetConsoleEnabled(true); }

    // Builds the row of boxes and hands it the cars. Models are named after the base car although
    // the garage shows the upgraded one: "Base1" gives a model to Car1, in box 1. A car whose base
    // name is not in the list gets no model. Statuses a test relies on are set before this call.
    void Build(const std::vector<std::string>& models) {
        platform::BundleArchive archive;
        for (const std::string& model : models) {
            // Each entry is a small table with a header and one sprite row: the sprite's name, its
            // colour when the car is collected and its colour as a silhouette.
            archive.Add(platform::BundleArchive::Kind::Data, model,
                        "Sprite,Normal,Hidden\nGarage/" + model + ",#FFFFFF,#202020\n");
        }
        // Filled before SetItems, because a car asks the factory for its model when it is given
        // its item.
        Bundle->Set(std::make_shared<const platform::BundleArchive>(archive),
                    platform::BundleHash::Of("art"));
        // One factory serves all five cars. It shares the fixture's bundle object, so clearing the
        // bundle later affects every request made after that.
        auto factory = std::make_shared<GarageModelFactory>(Bundle, Upgrades);
        engine::GameObject* row = m_Engine.GetScenes().GetActiveScene().CreateObject("Row");
        for (int i = 0; i < 7; ++i) {
            engine::GameObject* box = row->CreateChild("Box" + std::to_string(i));
            // Boxes stand 4 units apart along X, so box 0 is at 0 and box 6 at 24.
            box->AddComponent<engine::Transform3D>()->SetLocalPosition({4.0f * float(i), 0.0f, 0.0f});
            // The end boxes get neither platform nor car. They are there so that a focused car has
            // a neighbour on both sides.
            if (i == 0 || i == 6) {
                continue;
            }
            engine::GameObject* platform = box->CreateChild("Platform");
            auto* animation = platform->AddComponent<GarageCarAnimationBehaviour>();
            // The platform's own transform is what turns, and the model stands on that platform.
            animation->m_RotationTarget = platform->AddComponent<engine::Transform3D>();
            auto* car = platform->AddComponent<GarageCarBehaviour>();
            car->Init(std::shared_ptr<IGarageModelFactory>(factory));
            car->m_Animation = animation;
            car->m_Platform = platform;
        }
        // Added once all seven boxes are children of the row, since nothing else here tells the
        // component which boxes it has.
        Cars = row->AddComponent<GarageCarsBehaviour>();
        std::vector<ItemPtr> upgraded = Collection->Get3DCollection();
        // The list is a temporary that lives only for this call; the items survive it through
        // their shared pointers.
        Cars->SetItems(GarageCars(upgraded));
        Rotate = row->AddComponent<GarageRotateBehaviour>();
        Rotate->m_Cars = Cars;
        // Pixels of drag per degree: a drag of 50 pixels turns the car by 50 / 5 = 10 degrees.
        Rotate->m_Sensitivity = 5.0f;
    }
    // One flag per box in row order, ends included, so the expected vectors have seven entries. It
    // reads the box's own active flag, not that of its parents.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& box : Cars->GetBoxes()) {
            shown.push_back(box.Target()->IsActiveSelf());
        }
        return shown;
    }
    // Takes a car index from 0 to 4 and skips the leading empty box. Other indexes would reach an
    // end box, which has no car to dereference, or leave the row.
    GarageCarBehaviour& Car(int index) const {
        return *Cars->GetBoxes()[static_cast<std::size_t>(index) + 1].Car();
    }
    float Angle(int index) const { return Car(index).m_Animation->GetAngle(); }
    // Sets the status directly on the shared item, without the activator, so no handler is told.
    // The index counts upgraded cars only: 0 is Car1, although five base rows precede it in the
    // table.
    void Collect(int index) const {
        Collection->Get3DCollection()[static_cast<std::size_t>(index)]->Set(Status::Collected);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_Engine.Tick(Frame);
        }
    }

    engine::Engine m_Engine;
    std::shared_ptr<CarsCollection> Collection;
    std::shared_ptr<CarsUpgradeInfo> Upgrades;
    std::shared_ptr<RemoteResourcesSystem::RemoteResources> Bundle =
        std::make_shared<RemoteResourcesSystem::RemoteResources>();
    // Both components belong to the scene and are null until Build has run.
    GarageCarsBehaviour* Cars = nullptr;
    GarageRotateBehaviour* Rotate = nullptr;
};

TEST_F(GarageTest, AFocusShowsItsBoxAndTheNextAndATransitionShowsTheWayBetween) {
    Build({"Base1", "Base2", "Base3", "Base4", "Base5"});
    // Car 0 is box 1, so boxes 1 and 2 show.
    Cars->FocusOn(0);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false, false, false, false}));
    EXPECT_EQ(Cars->GetFocusedBox(), 1);

    Cars->FocusOn(1);
    // The focus is box 2 and car 4 is box 5. A transition shows everything from the lower of the
    // two to the one after the higher, here boxes 2 to 6, so no gap appears while the view passes.
    Cars->StartTransitionTo(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(Cars->GetFocusedBox(), 2) << "the focus moves with the next FocusOn only";
    Cars->FocusOn(4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, false, true, true}));

    // The last box has no box after it: the garage stays on it and shows nothing beyond.
    Cars->FocusOnBox(6);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, false, false, true}));
    // Going backwards the range is still taken from low to high: from box 6 to box 3 it is boxes 3
    // to 6, cut off at the end of the row.
    Cars->StartTransitionToBox(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true, true, true, true}));
}

TEST_F(GarageTest, ACollectedFocusedCarTurnsAndOneNotCollectedStandsAsASilhouette) {
    // Done before Build, so the car is already collected when its model is made.
    Collect(0);
    Build({"Base1", "Base2", "Base3", "Base4", "Base5"});
    Cars->FocusOn(0);
    Tick(10);
    // Ten ticks of 0.1 seconds at 18 degrees a second.
    EXPECT_NEAR(Angle(0), 18.0f, 0.01f);
    ASSERT_NE(Car(0).GetModel(), nullptr);
    // The bundle gives #FFFFFF without alpha, which reads as fully opaque; the same holds for the
    // silhouette's #202020 below.
    EXPECT_EQ(Car(0).GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));

    Cars->StartTransitionTo(1);
    // Focusing car 1 leaves only boxes 2 and 3 showing, so box 1 is hidden and its car loses the
    // 18 degrees it had turned.
    Cars->FocusOn(1);
    Tick(10);
    EXPECT_EQ(Angle(1), 0.0f);
    EXPECT_EQ(Car(1).GetModel()->m_Parts[0].m_Renderer->GetColour(), (engine::Rgba{0x20, 0x20, 0x20, 0xFF}));
    EXPECT_EQ(Angle(0), 0.0f) << "hiding a box turns its car back";
}

TEST_F(GarageTest, ADragTurnsTheFocusedCarAndTheTurnResumesASecondAfterRelease) {
    Collect(0);
    Build({"Base1"});
    Cars->FocusOn(0);
    Tick(10);
    engine::widgets::PointerEventData press;
    // The drag is measured from the press, so Position starts out equal to PressPosition and only
    // the later event moves it.
    press.PressPosition = {200.0f, 400.0f};
    press.Position = press.PressPosition;
    Rotate->OnPointerDown(press);
    engine::widgets::PointerEventData drag = press;
    // 50 pixels to the left. A leftward drag adds to the angle, which is why 10 degrees are gained
    // and not lost.
    drag.Position = {150.0f, 400.0f};
    Rotate->OnDrag(drag);
    EXPECT_NEAR(Angle(0), 28.0f, 0.01f) << "18 degrees turned, 10 dragged";
    Tick(5);
    EXPECT_NEAR(Angle(0), 28.0f, 0.01f) << "held while pressed";
    Rotate->OnPointerUp(drag);
    // 0.9 seconds after the release the car still rests.
    Tick(9);
    EXPECT_NEAR(Angle(0), 28.0f, 0.01f);
    // 1.1 seconds after the release the turn has resumed. One tick adds 1.8 degrees and would give
    // 29.8, two would give 31.6, so the upper bound of 30 also shows that the waiting time is not
    // made up.
    Tick(2);
    EXPECT_GT(Angle(0), 28.0f);
    EXPECT_LT(Angle(0), 30.0f);
}

TEST_F(GarageTest, ABundleWithoutAModelLeavesThatPlatformEmpty) {
    // The second entry matches no car, so Car2, whose base is Base2, finds no model.
    Build({"Base1", "Bad/Name"});
    EXPECT_NE(Car(0).GetModel(), nullptr);
    EXPECT_EQ(Car(1).GetModel(), nullptr);
    EXPECT_EQ(Car(1).m_Platform->GetChildCount(), 0);
    Bundle->Clear(true);
    // Giving the car its own item again makes it ask for the model anew, this time from the
    // cleared bundle.
    Car(0).SetItem(Car(0).GetItem());
    EXPECT_EQ(Car(0).GetModel(), nullptr) << "without the art bundle no model comes";

    std::vector<std::string> sprites;
    // A colour must be in hex form; one bad cell refuses the whole table.
    EXPECT_FALSE(GarageModelFactory::ParseModel("Sprite,Normal,Hidden\nCar,white,#000000\n", sprites));
    // A row without a sprite name is skipped and does not fail the parse. The vector is reused
    // from the refused table, so the single expected entry also shows that nothing piles up
    // between calls.
    EXPECT_TRUE(GarageModelFactory::ParseModel(
        "Sprite,Normal,Hidden\n,#FFFFFF,#000000\nCar,#FFFFFF,#000000\n", sprites));
    EXPECT_EQ(sprites, std::vector<std::string>{"Car"});
}

TEST_F(GarageTest, TheCameraTargetTravelsAlongTheRow) {
    engine::GameObject* rig = m_Engine.GetScenes().GetActiveScene().CreateObject("Rig");
    auto* camera = rig->AddComponent<engine::Camera3D>();
    // The rig sleeps while the fields are set, so the controller starts with all of them in place
    // and puts the camera at the start position on waking.
    rig->SetActive(false);
    auto* controller = rig->AddComponent<GarageCameraControllerBehaviour>();
    controller->m_StartPosition = {0.0f, 2.0f, -5.0f};
    controller->m_Offset = {4.0f, 0.0f, 0.0f};
    controller->m_Target = camera;
    controller->m_AnimationDuration = 1.0f;
    rig->SetActive(true);
    EXPECT_EQ(camera->GetPosition(), (engine::Vector3{0.0f, 2.0f, -5.0f}));
    // Start plus index times offset: 0 + 3 * 4 = 12 on X, with the other axes unchanged.
    EXPECT_EQ(controller->GetTargetPosition(3), (engine::Vector3{12.0f, 2.0f, -5.0f}));

    controller->ResetPosition(1);
    EXPECT_EQ(camera->GetPosition(), (engine::Vector3{4.0f, 2.0f, -5.0f}));
    // Move returns the length of the animation in seconds, and the camera travels during the ticks
    // that follow.
    EXPECT_EQ(controller->Move(3), 1.0f);
    Tick(1);
    EXPECT_LT(camera->GetPosition().X, 4.0f) << "the in-out back easing first draws back";
    // 13 ticks make 1.3 seconds, past the 1 second duration, so the camera rests exactly on the
    // target and an exact comparison holds.
    Tick(12);
    EXPECT_EQ(camera->GetPosition(), (engine::Vector3{12.0f, 2.0f, -5.0f}));
}

}  // namespace
}  // namespace GameCollection

namespace GameCollection {
namespace {

class GarageScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

// Set LIFESIM_GARAGE_SCREENSHOT=<file.png> to keep the picture of the garage.
TEST_F(GarageScreenshotTest, TheFocusedCarStandsInItsBoxAndTheNextOneAsASilhouette) {
    std::string rows;
    for (int i = 1; i <= 3; ++i) {
        rows += "CarsCollection" + std::to_string(i) + ",100,10,CarsCollectionUpgrade" + std::to_string(i) +
                ",0,\n";
    }
    for (int i = 1; i <= 3; ++i) {
        rows += "CarsCollectionUpgrade" + std::to_string(i) + ",0,0,,2,01:00:00\n";
    }
    auto collection = std::make_shared<CarsCollection>(Testing::Cars(rows));
    // Only the first car is collected, so the picture holds one car in full colour and one
    // silhouette.
    collection->GetItem("CarsCollectionUpgrade1")->Set(Status::Collected);
    platform::BundleArchive art("remoteresources");
    for (int i = 1; i <= 3; ++i) {
        art.Add(platform::BundleArchive::Kind::Data, "CarsCollection" + std::to_string(i),
                "Sprite,Normal,Hidden\nGarage/CarsCollectionUpgrade" + std::to_string(i) +
                    ",#FFFFFFFF,#1A1A1AFF\n");
    }
    auto bundle = std::make_shared<RemoteResourcesSystem::RemoteResources>();
    bundle->Set(std::make_shared<const platform::BundleArchive>(art), platform::BundleHash::Of("art"));
    // The scene callback below captures the container by reference, and every binding is made
    // before Load runs that callback.
    di::Container container;
    container.Bind<CarsCollection>().FromInstance(collection);
    container.Bind<FocusedItemInfo>().AsSingle();
    container.Bind<CarsUpgradeResolver>().FromInstance(
        std::make_shared<CarsUpgradeResolver>(CarsUpgradeResolver::Dependency{}));
    container.Bind<IGarageModelFactory>().FromInstance(
        std::make_shared<GarageModelFactory>(bundle, std::make_shared<CarsUpgradeInfo>(collection)));
    auto updates = std::make_shared<ProjectUtils::UpdateDispatcher>();
    container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(updates);
    GameView::Testing::Texts texts;
    texts.LoadGameTexts();
    container.Bind<LocalizationUtils::Localization>().FromInstance(texts.Localization);
    container.Bind<CarsPropertyFormatter>().FromInstance(
        std::make_shared<CarsPropertyFormatter>(texts.Localization));
    m_Engine.GetScenes().Register(std::string(GarageSceneBuilder::Scene), [&](engine::Scene& scene) {
        GarageSceneBuilder(collection).Build(scene);
        for (engine::GameObject* root : scene.GetRootObjects()) {
            // The flag includes inactive objects: boxes hidden at the start need their
            // dependencies as well.
            for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
                if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(component)) {
                    injectable->InjectFrom(container);
                }
            }
        }
    });
    m_Engine.GetScenes().Load(std::string(GarageSceneBuilder::Scene));
    // Half a second of frames, enough for the layout to settle and the collected car to have begun
    // turning.
    for (int i = 0; i < 30; ++i) {
        m_Engine.Tick(1.0f / 60.0f);
    }
    auto pixels = m_Renderer->ReadPixels();
    // The file is written only when the variable is set; the checks below run either way.
    if (const char* out = std::getenv("LIFESIM_GARAGE_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }
    engine::GameObject* row = m_Engine.GetScenes().GetActiveScene().Find("Canvas/Row");
    ASSERT_NE(row, nullptr);
    auto* boxes = row->GetComponent<GarageCarsBehaviour>();
    // Three cars and an empty box at each end.
    ASSERT_EQ(boxes->GetBoxes().size(), 5u);
    EXPECT_EQ(boxes->GetFocusedBox(), 1);
    EXPECT_GT(boxes->GetBoxes()[1].Car()->m_Animation->GetAngle(), 0.0f);
    // The focused box stands in the middle of the screen.
    const auto corners = boxes->GetBoxes()[1].Target()->GetRectTransform().GetWorldCorners();
    EXPECT_NEAR((corners[0].X + corners[2].X) / 2.0f, 195.0f, 1.0f);
    // The focused box and the next one show, and the one after that does not.
    EXPECT_TRUE(boxes->GetBoxes()[2].Target()->IsActiveSelf());
    EXPECT_FALSE(boxes->GetBoxes()[3].Target()->IsActiveSelf());
    // Under the boxes, the focused car's properties; the garage pages by no buttons.
    engine::GameObject* info = m_Engine.GetScenes().GetActiveScene().Find("Canvas/Info");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsActiveInHierarchy());
    auto* properties = info->GetComponentInChildren<CarsCollectionPropertiesBehaviour>(true);
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->GetItem(), collection->GetItem("CarsCollectionUpgrade1"));
    auto* layer = m_Engine.GetScenes()
                      .GetActiveScene()
                      .Find("Canvas")
                      ->GetComponent<CarsCollectionLayerControllerBehaviour>();
    EXPECT_FALSE(layer->CouldMoveNext());
}

}  // namespace
}  // namespace GameCollection
