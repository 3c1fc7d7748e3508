/*
 * Drives the item lists of a new life by taps and checks what reaches the inventory, the cooldown
 * and the dialogs. A test opens a list from the bottom bar, finds the cell by its item's name and
 * presses the take button with raw pointer events. Waits run on a fake server clock that the tests
 * advance themselves, so frames alone do not finish a cooldown. After each change some frames have
 * to run before the result can be read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/cooldown/Cooldown.h"
#include "core/items/Inventory.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/scene/layers/LayersManager.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

// This path ends with a slash because a button's name is appended directly; Dialogs has none, as
// it is also looked up as it stands.
constexpr const char* Bar = "Canvas/MainView/Bottom/BottomNavigation/";
constexpr const char* Dialogs = "Canvas/DialogLayer/PopUpLayer";

// The real game from a new life: the bottom bar opens a list, a tap on a cell's take button goes
// the whole road into the core.
class ItemTapFlowTest : public Testing::NewLifeTest {
protected:
    // Item cooldowns run on the server clock, which the online services would give.
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void SetUp() override {
        // The base fixture goes first: passing the intros needs the project container of the
        // started game.
        NewLifeTest::SetUp();
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    }

    // Opens the layer through its bottom button and gives the item's cell in the list.
    engine::GameObject* OpenCell(const std::string& button, GameView::GameLayer layer,
                                 const std::string& name) {
        Game->Tap(std::string(Bar) + button);
        Game->Tick(20);
        engine::RectTransform* created = Resolve<GameView::LayersManager>()->GetCreatedLayer(layer);
        // Gives nullptr when the layer was not created, has no list, or holds no entry of that
        // name; entries without a key are skipped. The index found in the list's data is also the
        // index of its cell.
        if (created == nullptr) {
            return nullptr;
        }
        auto* list = created->GetGameObject().GetComponentInChildren<ItemsListView::ItemsLazyList>();
        for (int i = 0; list != nullptr && i < list->GetItemsCount(); ++i) {
            if (list->GetItems()[i].Key != nullptr && list->GetItems()[i].Key->Name() == name) {
                return list->GetItem(i);
            }
        }
        return nullptr;
    }
    void TapTake(engine::GameObject& cell) {
        engine::GameObject* take = cell.Find("Actions/TakeButton");
        // A failed ASSERT returns from this helper only, which is also why it must be void; the
        // calling test goes on to its own checks.
        ASSERT_NE(take, nullptr);
        ASSERT_TRUE(take->IsActiveInHierarchy());
        // Corners 0 and 2 lie opposite each other, so their average is the middle of the button:
        // (100, 40) and (180, 80) give (140, 60).
        auto corners = take->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // Press and release at the same point are queued together and handled in the frames that
        // follow.
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game->Tick(20);
    }
    void Back() {
        Game->Tap("Canvas/LayersBackButton/Button");
        Game->Tick(20);
    }
    // The name of the dialog panel on top, "" for none.
    std::string TopDialog() {
        engine::GameObject* layer = Game->Find(Dialogs);
        // Goes from the last child to the first, as later siblings lie on top. Without a layer the
        // index starts at -1 and the loop is skipped, and inactive children or those that are no
        // dialog are passed over.
        for (int i = layer ? layer->GetChildCount() - 1 : -1; i >= 0; --i) {
            engine::GameObject* child = layer->GetChild(i);
            if (child->IsActiveInHierarchy() && child->GetComponent<GameView::DialogPresenterBehaviour>()) {
                return child->GetName();
            }
        }
        return {};
    }
    bool Holds(const std::string& name) { return Resolve<GameCore::Inventory>()->HasItem(name); }

    std::shared_ptr<testing::FakeServerTime> ServerTime = std::make_shared<testing::FakeServerTime>();
};

// The server clock is not advanced here, so the job can be held only if taking it needs no wait.
TEST_F(ItemTapFlowTest, TappingTheFirstJobTakesItAtOnce) {
    engine::GameObject* cell = OpenCell("Job", GameView::GameLayer::Job, "Job1.1");
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(Holds("Job1.1"));

    TapTake(*cell);
    EXPECT_TRUE(Holds("Job1.1"));
    EXPECT_EQ(TopDialog(), "");
}

// Covers the whole wait: the tap starts the cooldown without giving the item, a second item meets
// the speed-up dialog, and the clock's advance ends both.
TEST_F(ItemTapFlowTest, FoodCoolsDownFirstAndIsHeldOnceTheWaitIsOver) {
    engine::GameObject* cell = OpenCell("Food", GameView::GameLayer::Inventory, "Food1");
    ASSERT_NE(cell, nullptr);

    TapTake(*cell);
    auto cooldown = Resolve<ItemsCooldown::Cooldown>();
    EXPECT_EQ(cooldown->GetItemName(), "Food1");
    EXPECT_FALSE(Holds("Food1"));
    // The cell shows its tools at work meanwhile.
    engine::GameObject* tools = cell->Find("Icon/CooldownTools");
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->IsActiveInHierarchy());

    // Another item of a cooling category offers to speed the wait up.
    Back();
    // Accommodation opens the same Inventory layer as Food; the bottom button decides which items
    // the list shows.
    engine::GameObject* home = OpenCell("Accommodation", GameView::GameLayer::Inventory, "Accommodation1");
    ASSERT_NE(home, nullptr);
    TapTake(*home);
    EXPECT_EQ(TopDialog(), "UpdateCooldownItemDialogPanel");

    // Five seconds must cover Food1's whole cooldown; if its duration grows beyond that, this step
    // has to grow too.
    ServerTime->Advance(std::chrono::seconds(5));
    Game->Tick(30);
    EXPECT_TRUE(Holds("Food1"));
    EXPECT_FALSE(cooldown->IsActive());
    // The speed-up dialog closes itself once nothing cools down.
    EXPECT_EQ(TopDialog(), "");
}

TEST_F(ItemTapFlowTest, ACoolingItemsToolsPuffSmokeUntilTheWaitIsOver) {
    engine::GameObject* cell = OpenCell("Food", GameView::GameLayer::Inventory, "Food1");
    ASSERT_NE(cell, nullptr);
    TapTake(*cell);
    // These frames come on top of the 20 in TapTake and give the emitter time to put out particles
    // to count.
    Game->Tick(30);
    engine::GameObject* smokeObject = cell->Find("Icon/CooldownTools/Smoke");
    ASSERT_NE(smokeObject, nullptr);
    auto* smoke = smokeObject->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(smokeObject->IsActiveInHierarchy());
    EXPECT_TRUE(smoke->IsEmitting());
    EXPECT_GT(smoke->ParticleCount(), 0);

    ServerTime->Advance(std::chrono::seconds(5));
    Game->Tick(30);
    ASSERT_TRUE(Holds("Food1"));
    EXPECT_FALSE(smoke->IsEmitting());
    // The count is checked as well because an emitter that has stopped can still have earlier
    // puffs in the air.
    EXPECT_EQ(smoke->ParticleCount(), 0) << "the smoke goes with the tools";
}

// Food2 has an unmet requirement in a new life, so the tap opens a panel instead of starting a
// cooldown.
TEST_F(ItemTapFlowTest, AnUnmetLineLeadsFromThePanelToTheMissingItem) {
    engine::GameObject* cell = OpenCell("Food", GameView::GameLayer::Inventory, "Food2");
    ASSERT_NE(cell, nullptr);
    TapTake(*cell);
    ASSERT_EQ(TopDialog(), "DialogPanel");

    Game->Tap(std::string(Dialogs) + "/DialogPanel/FindButton");
    Game->Tick(20);
    EXPECT_EQ(TopDialog(), "");
    auto layers = Resolve<GameView::LayersManager>();
    // The layer was already Inventory before the tap, so the category and the hint below are what
    // show where the button led.
    EXPECT_EQ(layers->GetCurrentLayer(), GameView::GameLayer::Inventory);
    auto* list = layers->GetCreatedLayer(GameView::GameLayer::Inventory)
                     ->GetGameObject()
                     .GetComponentInChildren<ItemsListView::ItemsListBehaviour>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CurrentCategory(), "Food");
    engine::GameObject* hint = Game->Find("Canvas/HintsLayer/PopUpHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsActiveSelf());
    EXPECT_EQ(hint->GetComponentInChildren<engine::widgets::Text>(true)->GetText(),
              "Still needed: Leftovers");
}

}  // namespace
}  // namespace ProjectUtils
