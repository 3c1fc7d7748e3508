/*
 * Tests the paging controller, the property texts and the icon lookup. The controller runs against
 * a fake list, camera and scene cars; the last two write to one shared log, so the tests can
 * compare the order of calls across both. Time advances only through the world's ticks, and the
 * duration the fake camera returns decides which kind of move runs. The text tests read cars from
 * small tables written in place and change their status by hand.
 */
#include "collections/cars/screens/CarsCollectionLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/screens/CarsCollectionViews.h"
#include "collections/cars/screens/CarsPropertyFormatter.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "engine/widgets/Button.h"
#include "shell/testing/ScreenWorld.h"

namespace GameCollection {
namespace {

// The cars a screen pages through, with the focus request the test sets.
class FakeList final : public IItemsList {
public:
    explicit FakeList(std::vector<ItemPtr> items) : Items(std::move(items)) {}
    std::size_t GetAvailableItemsCount() const override { return Items.size(); }
    int GetFocusedItemIndex() const override { return Focus; }
    void ResetFocusedItem() override { Focus = -1; }
    // Null past the end, so a wrong index shows up as a missing car and not as a bad read.
    ItemPtr GetItem(std::size_t index) const override {
        return index < Items.size() ? Items[index] : nullptr;
    }

    std::vector<ItemPtr> Items;
    // -1 stands for no request, as the controller treats negative values as none.
    int Focus = -1;
};

// What the view was asked, in order.
struct CallLog {
    std::vector<std::string> Calls;
};

class FakeCamera final : public ICameraController {
public:
    // Keeps a reference to the log, which therefore has to be alive whenever the camera is called.
    // The duration is fixed for the life of the fake.
    FakeCamera(CallLog& journal, float duration) : m_Journal(journal), m_Duration(duration) {}
    void ResetPosition(std::size_t idx) override {
        m_Journal.Calls.push_back("reset " + std::to_string(idx));
    }
    // Returns at once without animating; the controller does the waiting, driven by the test's
    // ticks.
    float Move(std::size_t idx) override {
        m_Journal.Calls.push_back("move " + std::to_string(idx));
        return m_Duration;
    }

private:
    CallLog& m_Journal;
    float m_Duration;
};

class FakeCars final : public IItemsView {
public:
    explicit FakeCars(CallLog& journal) : m_Journal(journal) {}
    void FocusOn(std::size_t idx) override { m_Journal.Calls.push_back("focus " + std::to_string(idx)); }
    void StartTransitionTo(std::size_t idx) override {
        m_Journal.Calls.push_back("transition " + std::to_string(idx));
    }

private:
    CallLog& m_Journal;
};

// The car the info panel was handed last.
class ShownCar final : public engine::Behaviour, public ICarComponent {
public:
    void SetItem(const ItemPtr& item) override { Car = item; }
    ItemPtr Car;
};

class LayerControllerTest : public testing::Test {
protected:
    LayerControllerTest() {
        engine::GameObject* root = World.Engine->GetScenes().GetActiveScene().CreateObject("Layer");
        Controller = root->AddComponent<CarsCollectionLayerControllerBehaviour>();
        Info = root->CreateChild("Info");
        Shown = Info->AddComponent<ShownCar>();
        Back = root->CreateChild("Back")->AddComponent<engine::widgets::Button>();
        Next = root->CreateChild("Next")->AddComponent<engine::widgets::Button>();
        Controller->InfoPanel = Info;
        Controller->BackButton = Back;
        Controller->NextButton = Next;
    }

    // Takes the first cars of the small collection, so the count must not exceed what it holds. A
    // focus of -1 makes no request, which starts a fresh controller at car 0. Set itself writes to
    // the log, which is why tests that look at a move clear it first.
    void Set(std::size_t cars, float moveSeconds, int focus = -1) {
        std::vector<ItemPtr> items;
        const auto collection = Testing::SmallCollection();
        for (std::size_t i = 0; i < cars; ++i) {
            items.push_back(collection->Get2DCollection().at(i));
        }
        List = std::make_shared<FakeList>(items);
        List->Focus = focus;
        Controller->Set(List, std::make_shared<FakeCamera>(Calls, moveSeconds),
                        std::make_shared<FakeCars>(Calls));
    }
    // Looks at the button's own active flag, the one UpdateButtonsVisibility sets, and not at its
    // parents.
    bool Shows(engine::widgets::Button* button) const { return button->GetGameObject().IsActiveSelf(); }

    GameView::Testing::ScreenWorld World;
    CarsCollectionLayerControllerBehaviour* Controller = nullptr;
    engine::GameObject* Info = nullptr;
    ShownCar* Shown = nullptr;
    engine::widgets::Button* Back = nullptr;
    engine::widgets::Button* Next = nullptr;
    std::shared_ptr<FakeList> List;
    CallLog Calls;
};

TEST_F(LayerControllerTest, SetShowsTheRequestedCarOnceAndForgetsTheRequest) {
    Set(3, 0.5f, 2);
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 2u);
    EXPECT_EQ(Shown->Car->Name(), "CarsCollection3");
    // The camera is placed before the cars, and each is asked just once.
    EXPECT_EQ(Calls.Calls, (std::vector<std::string>{"reset 2", "focus 2"}));
    EXPECT_EQ(List->Focus, -1);
    EXPECT_TRUE(Shows(Back));
    EXPECT_FALSE(Shows(Next)) << "the last car";
}

// A 2 s move splits into 0.75 s before the panel hides, 1 s hidden and 0.25 s at the end. The
// ticks add up to 0.8, 1.8 and 2.1 s, so each check falls shortly after one of those borders.
TEST_F(LayerControllerTest, TheLongMoveHidesThePanelAndTheCurrentCarChangesOnlyAtItsEnd) {
    Set(3, 2.0f);
    ASSERT_EQ(Controller->GetCurrentItemIndex(), 0u);
    EXPECT_FALSE(Shows(Back));
    // Drops the reset and focus calls that Set logged for car 0.
    Calls.Calls.clear();
    Controller->Next();
    EXPECT_FALSE(Next->GetInteractable()) << "blocked while moving";
    EXPECT_FALSE(Back->GetInteractable());
    EXPECT_EQ(Calls.Calls, std::vector<std::string>{"move 1"});
    World.TickSeconds(0.8f);
    EXPECT_EQ(Calls.Calls, (std::vector<std::string>{"move 1", "transition 1"}));
    EXPECT_FALSE(Info->IsActiveSelf()) << "hidden for the middle of the move";
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 0u);
    EXPECT_FALSE(Shows(Back)) << "the buttons keep their looks during the move";
    // The controller is asked directly, so this tests its moving flag and not the blocked button.
    Controller->Next();
    EXPECT_EQ(Calls.Calls.size(), 2u) << "no second move meanwhile";
    World.TickSeconds(1.0f);
    EXPECT_TRUE(Info->IsActiveSelf());
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 1u);
    EXPECT_EQ(Shown->Car->Name(), "CarsCollection2");
    EXPECT_TRUE(Shows(Back));
    EXPECT_FALSE(Next->GetInteractable()) << "still the end wait";
    World.TickSeconds(0.3f);
    EXPECT_TRUE(Next->GetInteractable());
    // The focus call comes once, when the panel returns; the end wait adds none.
    EXPECT_EQ(Calls.Calls, (std::vector<std::string>{"move 1", "transition 1", "focus 1"}));
}

// The waits of 0.75 and 0.25 add up to exactly 1 in floating point, and the controller asks for
// more than that, so a move of 1 s is the longest that keeps the panel. The transition then starts
// together with the move instead of 0.75 s later.
TEST_F(LayerControllerTest, AMoveOfASecondOrLessKeepsThePanelShown) {
    Set(3, 1.0f);
    Calls.Calls.clear();
    Controller->Next();
    EXPECT_EQ(Calls.Calls, (std::vector<std::string>{"move 1", "transition 1"}));
    World.TickSeconds(0.5f);
    EXPECT_TRUE(Info->IsActiveSelf());
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 0u);
    // Brings the total to 1.1 s, just past the end of the move.
    World.TickSeconds(0.6f);
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 1u);
    EXPECT_TRUE(Next->GetInteractable());
    // Going back takes the same path, and at car 0 the back button disappears again.
    Controller->Back();
    World.TickSeconds(1.1f);
    EXPECT_EQ(Controller->GetCurrentItemIndex(), 0u);
    EXPECT_FALSE(Shows(Back));
}

// With one car, index 0 is both first and last. The second Set leaves the index at 0 while the
// count drops to 0, so the range tests are what hide the buttons and make the current item null.
TEST_F(LayerControllerTest, OneCarOrNoCarHidesBothButtonsAndAMoveGoesNowhere) {
    Set(1, 0.5f);
    EXPECT_FALSE(Shows(Back));
    EXPECT_FALSE(Shows(Next));
    Set(0, 0.5f);
    EXPECT_FALSE(Shows(Back));
    EXPECT_FALSE(Shows(Next));
    EXPECT_EQ(Controller->GetCurrentItem(), nullptr);
    // The one-car Set logged a reset and a focus, which would spoil the check for an empty log.
    Calls.Calls.clear();
    Controller->Next();
    Controller->Back();
    World.TickSeconds(1.0f);
    EXPECT_TRUE(Calls.Calls.empty());
}

TEST_F(LayerControllerTest, WithNavigationOffNeitherButtonShows) {
    // Car 1 of three has a neighbour on both sides, so both buttons would show; if they don't,
    // navigation being off is the only cause.
    Set(3, 0.5f, 1);
    Controller->EnableNavigation(false);
    EXPECT_FALSE(Shows(Back));
    EXPECT_FALSE(Shows(Next));
    Controller->EnableNavigation(true);
    EXPECT_TRUE(Shows(Back));
    EXPECT_TRUE(Shows(Next));
}

class PropertyTextsTest : public testing::Test {
protected:
    // The expected strings come from the loaded texts and formatters, so both are set up before a
    // test prints anything.
    PropertyTextsTest() {
        World.LoadGameTexts();
        World.UseGameFormatters();
    }
    GameView::Testing::ScreenWorld World;
};

// The second row leaves its last column empty, which gives one car without a displacement beside
// one that has it.
TEST_F(PropertyTextsTest, ACarNotCollectedShowsQuestionMarksAndTheCostRowNeverShows) {
    // The table's own columns beyond the known ones are the car's properties.
    const auto table = std::make_shared<ProjectUtils::CSVTable>(
        "Name,Cost,Tickets,Upgrade,Stars,Cooldown,Power,Speed,Displacement\n"
        "CarsCollection1,1500,5,,0,00:00:00,1,140,1.5\n"
        "CarsCollection2,1500,5,,0,00:00:00,60,140,\n",
        ',');
    const std::vector<ItemPtr> items = ItemsReader(table, 0.5).Read();
    ASSERT_EQ(items.size(), 2u);
    const CarsPropertyFormatter formatter(World.Localization);
    // Printed before the status is set below: the power is in the table, yet the text hides it
    // until the car is collected. A null car is treated the same way.
    EXPECT_EQ(formatter.Print(items[0].get(), CarsProperty::Power), "Power: ???");
    EXPECT_EQ(formatter.Print(nullptr, CarsProperty::MaxSpeed), "Top speed: ???");
    items[0]->Set(Status::Collected);
    items[1]->Set(Status::Collected);
    EXPECT_EQ(formatter.Print(items[0].get(), CarsProperty::Power), "Power: 1 hp");
    EXPECT_EQ(formatter.Print(items[1].get(), CarsProperty::Power), "Power: 60 hp");
    EXPECT_EQ(formatter.Print(items[0].get(), CarsProperty::MaxSpeed), "Top speed: 140 km/h");
    EXPECT_EQ(formatter.Print(items[0].get(), CarsProperty::Displacement), "Engine: 1.5 L");

    // The car is collected and its cost is filled in, so the row is hidden because of the property
    // itself and not for want of a value.
    EXPECT_FALSE(CarsPropertyFormatter::IsAvailable(items[0].get(), CarsProperty::Cost));
    EXPECT_TRUE(CarsPropertyFormatter::IsAvailable(items[0].get(), CarsProperty::Displacement));
    EXPECT_FALSE(CarsPropertyFormatter::IsAvailable(items[1].get(), CarsProperty::Displacement))
        << "no displacement";
    EXPECT_TRUE(CarsPropertyFormatter::IsAvailable(nullptr, CarsProperty::Cost)) << "nothing to hide yet";
}

TEST_F(PropertyTextsTest, ThePluralFollowsTheNumberInRussian) {
    // Replaces the text the fixture has loaded, so it must come after the constructor's
    // LoadGameTexts. The three words are the forms for one, few and many.
    World.Table->Set("GUI/CarPowerFormat", "{Power: лошадь, лошади, лошадей}");
    const auto table = std::make_shared<ProjectUtils::CSVTable>(
        "Name,Cost,Tickets,Upgrade,Stars,Cooldown,Power\n"
        "A,1,1,,0,00:00:00,1\nB,1,1,,0,00:00:00,3\nC,1,1,,0,00:00:00,25\n",
        ',');
    const std::vector<ItemPtr> items = ItemsReader(table, 0.5).Read();
    const CarsPropertyFormatter formatter(World.Localization);
    const char* expected[] = {"1 лошадь", "3 лошади", "25 лошадей"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Without this the formatter would print question marks instead of the number.
        items[i]->Set(Status::Collected);
        EXPECT_EQ(formatter.Print(items[i].get(), CarsProperty::Power), expected[i]);
    }
}

// Builds a world of its own, as a plain TEST has no fixture to supply one.
TEST(CarsIconTest, AnUpgradeSharesItsBaseCarsPictureAndANameThatIsNoPlainNameHasNone) {
    GameView::Testing::ScreenWorld world;
    const auto collection = std::make_shared<CarsCollection>(
        Testing::Cars("CarsCollection1,1,1,CarsCollectionUpgrade1,0,00:00:00\n"
                      "CarsCollectionUpgrade1,1,1,,1,00:30:00\n"
                      "../Secret,1,1,,1,00:30:00\n"));
    engine::GameObject* root = world.Engine->GetScenes().GetActiveScene().CreateObject("Icon");
    auto* icon = root->AddComponent<CarsCollectionIconBehavior>();
    // The link from an upgrade to its base car comes from the collection's Upgrade column, here
    // naming CarsCollectionUpgrade1 in the first row.
    icon->Init(std::make_shared<CarsUpgradeInfo>(collection));
    // The upgrade's own name does not appear in the path; the base car's name takes its place, so
    // both cars give the same picture.
    EXPECT_EQ(icon->GetSprite(*collection->GetItem("CarsCollectionUpgrade1")),
              "CarsCollection/CarsCollection1");
    EXPECT_EQ(icon->GetSprite(*collection->GetItem("CarsCollection1")), "CarsCollection/CarsCollection1");
    EXPECT_EQ(icon->GetSprite(*collection->GetItem("../Secret")), "");
}

}  // namespace
}  // namespace GameCollection
