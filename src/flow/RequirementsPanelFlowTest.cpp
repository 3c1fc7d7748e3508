#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "platform/testing/TempFolder.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/LayersManager.h"
#include "tutorial/sections/JobSections.h"
#include "ui/items/lists/ItemsListBehaviour.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;
using Testing::SteppedServerTime;

constexpr float ScreenWidth = 390.0f;

// An item's requirements panel and its way to what is missing, played through the window.
class RequirementsPanelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        Game->Game->Start();
        Player = std::make_unique<PlayerDriver>(*Game);
        ASSERT_TRUE(Player->StartNewLife("Kim"));
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        // The first job is held, so the side job that needs a month of it can be asked for.
        ASSERT_TRUE(Player->OpenLayer("Job"));
        ASSERT_TRUE(Player->TapTake("Job1.1"));
        Player->AnswerDialogs([](const std::string&) { return std::string("Confirm"); });
    }
    void TearDown() override {
        Player.reset();
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // Whether the row of the item lies wholly in the open list's view.
    bool InView(std::string_view name) {
        ItemsListView::ItemsLazyList* list = Player->List();
        const int index = Player->IndexOf(name);
        if (list == nullptr || index < 0) {
            return false;
        }
        const auto& row = list->GetItems()[index];
        const auto area = list->EvaluateVisibleArea();
        return row.TopBound >= area.TopBound - 0.5f && row.BottomBound <= area.BottomBound() + 0.5f;
    }

    platform::testing::TempFolder Folder;
    std::shared_ptr<SteppedServerTime> ServerTime = std::make_shared<SteppedServerTime>();
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
};

void ExpectOnScreen(engine::GameObject& object) {
    const auto corners = object.GetRectTransform().GetWorldCorners();
    EXPECT_GE(corners[0].X, 0.0f) << object.GetName();
    EXPECT_LE(corners[2].X, ScreenWidth) << object.GetName();
}

TEST_F(RequirementsPanelFlowTest, ShowMeOpensTheListOnTheMissingJob) {
    // Far down the list, below the jobs of the level.
    ASSERT_TRUE(Player->TapTake("AdditionalJob1.1"));
    engine::GameObject* panel = Player->TopDialog();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetName(), "DialogPanel");
    ExpectOnScreen(*panel);
    for (const char* part : {"Icon", "Title", "Close", "FindButton"}) {
        engine::GameObject* object = panel->Find(part);
        ASSERT_NE(object, nullptr) << part;
        ExpectOnScreen(*object);
    }
    // The line reads in ink on the light panel, not in a bare text's white.
    engine::GameObject* line = panel->Find("Requirements");
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->GetChildCount(), 0);
    auto* text = line->GetChild(0)->Find("Label")->GetComponent<engine::widgets::Text>();
    EXPECT_EQ(text->GetText(), "Dishwasher: 1 month");
    EXPECT_NE(text->GetColour(), (engine::Rgba{}));

    ASSERT_FALSE(InView("Job1.1"));
    Player->Tap(*panel->Find("FindButton"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Job);
    EXPECT_TRUE(InView("Job1.1"));
    // The list stays there: the glide of the last drag does not carry the row away.
    Game->Tick(60);
    EXPECT_TRUE(InView("Job1.1"));
    engine::GameObject* hint = Game->Find("Canvas/HintsLayer/PopUpHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->IsActiveSelf());
    EXPECT_EQ(hint->GetComponentInChildren<engine::widgets::Text>(true)->GetText(),
              "Still needed: Dishwasher: 1 month");
    // Under the job's cell, which stays in sight.
    const auto cell =
        Player->List()->GetItem(Player->IndexOf("Job1.1"))->GetRectTransform().GetWorldCorners();
    EXPECT_LE(hint->GetRectTransform().GetWorldCorners()[1].Y, cell[0].Y + 0.5f);
}

TEST_F(RequirementsPanelFlowTest, CellsReadTheirRequirementsAndGrowToHoldThem) {
    // The second level's tab open, as for a player who reached it.
    Player->Resolve<JobSections::JobSectionsState>()->SetUnlockedSection(1);
    Player->Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    Game->Tick();
    ASSERT_TRUE(Player->TapTab("Section2"));
    engine::GameObject* cell = Player->ShowCell("Job2.1");
    ASSERT_NE(cell, nullptr);
    engine::GameObject* lines = cell->Find("Requirements");
    ASSERT_NE(lines, nullptr);
    ASSERT_GE(lines->GetChildCount(), 7);
    // Every line: its icon, its text, its mark; the age line first.
    auto* first = lines->GetChild(0)->Find("Label")->GetComponent<engine::widgets::Text>();
    EXPECT_EQ(first->GetText(), "Age: 18 years");
    for (int i = 0; i < lines->GetChildCount(); ++i) {
        engine::GameObject* row = lines->GetChild(i);
        EXPECT_FALSE(row->Find("Label")->GetComponent<engine::widgets::Text>()->GetText().empty()) << i;
        EXPECT_NE(row->Find("Icon"), nullptr);
        EXPECT_NE(row->Find("Check"), nullptr);
        // Inside the cell, clear of the buttons' column.
        const auto at = row->GetRectTransform().GetWorldCorners();
        const auto box = cell->GetRectTransform().GetWorldCorners();
        const auto actions = cell->Find("Actions")->GetRectTransform().GetWorldCorners();
        EXPECT_GE(at[0].Y, box[0].Y) << i;
        EXPECT_LE(at[2].X, actions[0].X) << i;
    }
    // The list gives the row the cell's own height, so no two cells overlap.
    ItemsListView::ItemsLazyList* list = Player->List();
    for (int i = 0; i < list->GetItemsCount(); ++i) {
        engine::GameObject* shown = list->GetItem(i);
        if (shown != nullptr && shown->IsActiveSelf()) {
            const auto& row = list->GetItems()[i];
            EXPECT_FLOAT_EQ(shown->GetRectTransform().GetRect().Height, row.BottomBound - row.TopBound) << i;
        }
    }
}

TEST_F(RequirementsPanelFlowTest, TheLastPaymentScrollsClearOfTheBackButton) {
    Player->CloseLayer();
    Player->Resolve<GameView::GameNavigator>()->OpenInfoScene();
    Game->Tick(PlayerDriver::SettleFrames);
    engine::GameObject* layer = Player->OpenLayerObject();
    ASSERT_NE(layer, nullptr);
    auto* scroll = layer->GetComponentInChildren<engine::widgets::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Game->Tick(PlayerDriver::SettleFrames);
    engine::GameObject* content = &scroll->GetContent()->GetGameObject();
    ASSERT_GT(content->GetChildCount(), 0);
    engine::GameObject* last = content->GetChild(content->GetChildCount() - 1);
    engine::GameObject* back = Game->Find(PlayerDriver::Back);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->IsActiveInHierarchy());
    EXPECT_GE(last->GetRectTransform().GetWorldCorners()[0].Y,
              back->GetRectTransform().GetWorldCorners()[1].Y);
}

}  // namespace
}  // namespace ProjectUtils
