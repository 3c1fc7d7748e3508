/*
 * Tests the purchase path's widgets on real engine objects built by hand. CountScreen assembles a
 * panel, a chosen number of cells, a manager and a claim whose grants go into a journal; tests
 * move it on with Steps and read the cells back as short words through Row. The dialogs, check
 * points, bar and icon lookup have tests of their own, the check points and bar borrowing
 * CountScreen with no cells for its world. Panels are kept inactive until their fields are filled,
 * because Awake and Start read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/ITicketsRewardDialog.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "shell/testing/ScreenWorld.h"
#include "store/ladder/count/PurchaseCountPanels.h"
#include "store/testing/StoreWorld.h"
#include "util/ui/kit/ScreenKit.h"

namespace PurchaseRewardSystem {
namespace {

using engine::GameObject;
using State = Path::CellState;

// Stands in for the tickets dialog and keeps the count it was given.
class CountTicketsDialog final : public engine::Behaviour, public GameView::ITicketsRewardDialog {
public:
    void SetTicketsCount(std::uint32_t count) override { Count = count; }
    std::uint32_t Count = 0;
};

TEST(PurchaseCountPanelsTest, OnlyTheTicketsDialogTakesOverAndTheYachtsOpensBesideTheUpdate) {
    GameView::Testing::ScreenWorld world;
    auto names = std::make_shared<GameView::Testing::DialogNames>();
    CountTicketsDialog* tickets = nullptr;
    // Builds a bare panel for a requested dialog and adds the tickets view to just one of them, so
    // the yacht's dialog opens without it.
    names->Make = [&](std::string_view name) {
        GameObject* panel = world.Engine->GetScenes().GetActiveScene().CreateObject(std::string(name));
        if (name == "RewardTickets") {
            tickets = panel->AddComponent<CountTicketsDialog>();
        }
        return panel;
    };
    RewardDialogPerformer performer(std::make_shared<GameView::DialogManager>(
        std::make_shared<GameView::Testing::IdlePresenter>(), names));
    EXPECT_TRUE(performer.Show(std::make_shared<RewardSystem::TicketsReward>(50)));
    // Proves the dialog was really made before its count is read through the pointer.
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->Count, 50U);
    EXPECT_FALSE(performer.Show(std::make_shared<RewardSystem::ItemReward>("Yacht", false)));
    EXPECT_FALSE(performer.Show(std::make_shared<RewardSystem::ItemReward>("House1", false)));
    EXPECT_FALSE(performer.Show(std::make_shared<RewardSystem::CoinsReward>(1000U)));
    EXPECT_FALSE(performer.Show(nullptr));
    // Two names from five calls: the other item, the coins and the null reward opened nothing.
    EXPECT_EQ(names->Opened, (std::vector<std::string>{"RewardTickets", "RewardYacht"}));
}

// The path's panel over check points (3 steps, 50 tickets) and (2 more, 1000 coins), with the given
// number of cells built by hand.
struct CountScreen {
    // Members are initialised in the order of declaration, and Claim below uses World, Log and
    // Manager, so these must stay above it.
    GameView::Testing::ScreenWorld World;
    std::shared_ptr<StoreItems::Testing::Journal> Log = std::make_shared<StoreItems::Testing::Journal>();
    // The numbers are steps added by each check point, not running totals: targets are 3 and 3 + 2
    // = 5.
    std::shared_ptr<RewardManager> Manager =
        std::make_shared<RewardManager>(std::vector<std::pair<int, RewardSystem::RewardPtr>>{
            {3, std::make_shared<RewardSystem::TicketsReward>(50)},
            {2, std::make_shared<RewardSystem::CoinsReward>(1000U)}});
    // Built without handlers and without a dialog performer, so the journal is the visible trace
    // of a claim.
    std::shared_ptr<ConsumeRewardUserAction> Claim = std::make_shared<ConsumeRewardUserAction>(
        Manager,
        std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{
                std::make_shared<StoreItems::Testing::RecordingConsumer>(Log)}),
        std::make_shared<RewardDispatcher>(std::vector<std::shared_ptr<IRewardHandler>>{}),
        di::Optional<IRewardDialogPerformer>(), World.Dispatcher);
    PurchaseRewardPanelBehaviour* Panel = nullptr;
    PurchaseRewardPathPanelBehaviour* PathPanel = nullptr;
    std::vector<PurchaseRewardPathCellBehaviour*> Cells;

    explicit CountScreen(int cells) {
        World.UseGameFormatters();
        GameObject* root = World.Engine->GetScenes().GetActiveScene().CreateObject("Panel");
        // Inactive while being built: a cell's Awake needs m_Button and the panel's Start needs
        // m_PathPanel, and both are set after AddComponent.
        root->SetActive(false);
        root->GetRectTransform().SetSizeDelta({390.0f, 200.0f});
        GameObject* path = root->CreateChild("Path");
        ScreenKit::Stretch(*path);
        for (int c = 0; c < cells; ++c) {
            GameObject* cellObject = path->CreateChild("Cell" + std::to_string(c));
            ScreenKit::PlaceTopLeft(*cellObject, 50.0f * static_cast<float>(c), 0.0f, 48.0f, 48.0f);
            auto* cell = cellObject->AddComponent<PurchaseRewardPathCellBehaviour>();
            cell->m_Icon = ScreenKit::AddIcon(*cellObject, "Icon", {0.0f, 0.0f, 48.0f, 48.0f});
            cell->m_InfoLabel =
                ScreenKit::AddLabel(*cellObject, "Info", {0.0f, 0.0f, 48.0f, 48.0f}, ScreenKit::TextStyle{});
            cell->m_Button = ScreenKit::AddButton(*cellObject, "Gift", {0.0f, 0.0f, 48.0f, 48.0f}, "button");
            cell->m_Glow =
                &ScreenKit::AddIcon(*cellObject, "Glow", {0.0f, 0.0f, 48.0f, 48.0f})->GetGameObject();
            cell->m_IdleSprite = "idle";
            cell->m_CompletedSprite = "done";
            cell->m_GiftSprite = "gift";
            Cells.push_back(cell);
        }
        PathPanel = path->AddComponent<PurchaseRewardPathPanelBehaviour>();
        Panel = root->AddComponent<PurchaseRewardPanelBehaviour>();
        Panel->m_PathPanel = PathPanel;
        // Called directly rather than through the container, so the panel shares the manager and
        // claim that the tests hold.
        Panel->Init(Manager, Claim,
                    std::make_shared<CellInfoFormatter>(
                        LocalizationUtils::LocalizedFormat(World.Localization, "{0: step, steps} left")));
        root->SetActive(true);
        // By the end of this tick the path has been drawn once, so a test may read Row straight
        // away.
        World.Tick();
    }

    // Each shown cell's state; "-" for a hidden cell, the info text after an Info.
    std::vector<std::string> Row() {
        // Reads the cell's own active flag first, because a hidden cell still holds the state of
        // its last drawing.
        std::vector<std::string> row;
        for (PurchaseRewardPathCellBehaviour* cell : Cells) {
            if (!cell->GetGameObject().IsActiveSelf()) {
                row.emplace_back("-");
                continue;
            }
            switch (cell->GetState()) {
                case State::Idle:
                    row.emplace_back("idle");
                    break;
                case State::Completed:
                    row.emplace_back("done");
                    break;
                case State::Gift:
                    row.emplace_back("gift");
                    break;
                case State::Info:
                    row.push_back(cell->m_InfoLabel->GetText());
                    break;
            }
        }
        return row;
    }
    // Passes steps on the manager without claiming anything, so check points reached on the way
    // stay as gifts. The explicit UpdateView redraws the cells before Row is read.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Manager->CompleteNextStep();
        }
        World.Dispatcher->Post();
        Panel->UpdateView(false);
    }
};

TEST(PurchaseCountPanelsTest, CellsShowPassedStepsGiftsAndTheStepsLeftToTheNextCheckPoint) {
    CountScreen t(5);
    using Row = std::vector<std::string>;
    // With no step passed there is no cell yet to carry the count of steps left.
    EXPECT_EQ(t.Row(), (Row{"idle", "idle", "idle", "idle", "idle"}));
    t.Steps(1);
    // The info sits on the last passed step: 3 - 1 = 2 steps to the first check point.
    EXPECT_EQ(t.Row(), (Row{"2 steps left", "idle", "idle", "idle", "idle"}));
    t.Steps(1);
    // The info moves on with the progress and leaves a done cell behind it.
    EXPECT_EQ(t.Row(), (Row{"done", "1 step left", "idle", "idle", "idle"}));
    EXPECT_FALSE(t.Cells[1]->m_Icon->GetGameObject().IsActiveSelf()) << "no icon beside the info";
    EXPECT_TRUE(t.Cells[1]->m_InfoLabel->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(t.Cells[1]->m_Button->GetGameObject().IsActiveSelf());
    t.Steps(1);
    // The third step reaches the check point, so its cell turns into a gift instead of an info.
    EXPECT_EQ(t.Row(), (Row{"done", "done", "gift", "idle", "idle"}));

    // The gift's face, then its tap claims the check point once.
    PurchaseRewardPathCellBehaviour& gift = *t.Cells[2];
    EXPECT_TRUE(gift.m_Button->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(gift.m_Glow->IsActiveSelf());
    EXPECT_EQ(gift.m_Icon->GetSprite(), "gift");
    EXPECT_FALSE(gift.m_InfoLabel->GetGameObject().IsActiveSelf());
    // Runs the whole chain: button, cell, path panel, panel action, claim of check point 0.
    gift.m_Button->OnClick.Invoke();
    EXPECT_FALSE(t.Manager->HasReward(0));
    // Exactly one entry, so the tickets were granted once and the coins of the second check point
    // were not touched.
    EXPECT_EQ(*t.Log, std::vector<std::string>{"reward TicketsReward"});
    // The cells are redrawn by hand here, since the claim changes the manager and not the widgets.
    t.Panel->UpdateView(false);
    EXPECT_EQ(t.Row(), (Row{"done", "done", "done", "idle", "idle"}));
    EXPECT_FALSE(gift.m_Button->GetGameObject().IsActiveSelf());
}

TEST(PurchaseCountPanelsTest, FewerCellsShowTheLastStepsAndSpareCellsHide) {
    using Row = std::vector<std::string>;
    CountScreen few(3);
    few.Steps(4);
    // The cells stand for step indexes 2, 3 and 4. Four steps are passed, so the first check point
    // is an unclaimed gift and 5 - 4 = 1 step is left to the second.
    EXPECT_EQ(few.Row(), (Row{"gift", "1 step left", "idle"})) << "steps 3 to 5";
    CountScreen many(7);
    many.Steps(5);
    // Both check points are reached and unclaimed, at the third and fifth cells; the fourth step
    // is an ordinary passed one, and two of the seven cells have no step.
    EXPECT_EQ(many.Row(), (Row{"done", "done", "gift", "done", "gift", "-", "-"}));
}

TEST(PurchaseCountPanelsTest, CheckPointsStandAtTheirShareOfThePathAndMarkTheirState) {
    // No cells are needed: the screen lends its world and manager.
    CountScreen t(0);
    engine::Templates& templates = t.World.Engine->GetTemplates();
    // The templates give Fit something to create, with the same parts a placed mark would have.
    templates.Register("Test/CheckPoint", [](GameObject& root) {
        auto* point = root.AddComponent<PurchaseRewardCheckPointBehaviour>();
        point->m_CounterLabel = ScreenKit::AddLabel(root, "Counter", {0, 0, 40, 20}, ScreenKit::TextStyle{});
        point->m_CompletedObject = root.CreateChild("Completed");
        point->m_IdleObject = root.CreateChild("Idle");
    });
    templates.Register("Test/Reward", [](GameObject& root) {
        auto* reward = root.AddComponent<PurchaseRewardRewardItemBehaviour>();
        reward->m_Icon = ScreenKit::AddIcon(root, "Icon", {0, 0, 40, 40});
    });
    GameObject* root = t.World.Engine->GetScenes().GetActiveScene().CreateObject("CheckPoints");
    // Kept inactive so that Awake, which searches both panels, runs after the panel fields are
    // set.
    root->SetActive(false);
    GameObject* points = root->CreateChild("Points");
    GameObject* rewards = root->CreateChild("Rewards");
    // One check point is in place already; the other is made.
    t.World.Create("Test/CheckPoint", points);
    auto* panel = root->AddComponent<PurchaseRewardCheckPointsPanelBehaviour>();
    panel->m_CheckPointsPanel = points;
    panel->m_RewardsPanel = rewards;
    panel->m_CheckPointPrefab = "Test/CheckPoint";
    panel->m_RewardPrefab = "Test/Reward";
    panel->Init(t.World.Container.Resolve<ProjectUtils::IGameObjectFactory>());
    root->SetActive(true);
    // Steps are passed before the set is given, so SetCheckPoints has to show the state by itself,
    // with no later update.
    t.Steps(3);
    panel->SetCheckPoints(std::make_shared<CheckPointsSet>(t.Manager));
    ASSERT_EQ(panel->CheckPoints().size(), 2U);
    ASSERT_EQ(panel->Rewards().size(), 2U);
    // Two children and not three: the mark already in place was reused and one was created.
    EXPECT_EQ(points->GetChildCount(), 2);
    // Targets 3 and 5 over 5 steps in all: 3 / 5 = 0.6 and 5 / 5 = 1.
    const float shares[] = {0.6f, 1.0f};
    const char* counters[] = {"3", "5"};
    // Three passed steps meet the target of 3 but not that of 5.
    const bool completed[] = {true, false};
    for (std::size_t i = 0; i < 2; ++i) {
        GameObject& point = panel->CheckPoints()[i]->GetGameObject();
        EXPECT_FLOAT_EQ(point.GetRectTransform().GetAnchorMin().X, shares[i]) << i;
        EXPECT_FLOAT_EQ(point.GetRectTransform().GetPivot().X, shares[i]) << i;
        EXPECT_FLOAT_EQ(panel->Rewards()[i]->GetGameObject().GetRectTransform().GetAnchorMax().X, shares[i])
            << i;
        EXPECT_EQ(point.FindChild("Counter")->GetComponent<engine::widgets::Text>()->GetText(), counters[i]);
        EXPECT_EQ(point.FindChild("Completed")->IsActiveSelf(), completed[i]) << i;
        EXPECT_EQ(point.FindChild("Idle")->IsActiveSelf(), !completed[i]) << i;
    }

    // A path of one check point lets the other go.
    auto shorter = std::make_shared<RewardManager>(std::vector<std::pair<int, RewardSystem::RewardPtr>>{
        {4, std::make_shared<RewardSystem::TicketsReward>(5)}});
    // The same panel is given a smaller set, which takes Fit through its removing branch.
    panel->SetCheckPoints(std::make_shared<CheckPointsSet>(shorter));
    EXPECT_EQ(panel->CheckPoints().size(), 1U);
    EXPECT_EQ(panel->Rewards().size(), 1U);
    // The remaining mark moves from 0.6 to 4 / 4 = 1, so kept marks are placed anew for the new
    // path.
    EXPECT_FLOAT_EQ(panel->CheckPoints()[0]->GetGameObject().GetRectTransform().GetAnchorMin().X, 1.0f);
}

TEST(PurchaseCountPanelsTest, TheBarIsItsShareOfTheParentsWidthClampedInWholePoints) {
    CountScreen t(0);
    GameObject* parent = t.World.Engine->GetScenes().GetActiveScene().CreateObject("Track");
    // An odd width, so that half of it falls exactly between two whole points.
    parent->GetRectTransform().SetSizeDelta({201.0f, 10.0f});
    GameObject* barObject = parent->CreateChild("Bar");
    // The behaviour sits on the parent, but the width is taken from the parent of m_Bar, which
    // here is the same object.
    auto* bar = parent->AddComponent<PurchaseRewardProgressBarBehaviour>();
    bar->m_Bar = &barObject->GetRectTransform();
    struct Case {
        float Progress;
        float Width;
    };
    // 100.5 rounds to the even 100 and 50.25 to 50; 1.5 is cut to the full 201 and -1 to 0.
    for (const Case c : {Case{0.5f, 100.0f}, Case{1.5f, 201.0f}, Case{-1.0f, 0.0f}, Case{0.25f, 50.0f}}) {
        bar->SetProgress(c.Progress);
        EXPECT_FLOAT_EQ(barObject->GetRectTransform().GetSizeDelta().X, c.Width) << c.Progress;
    }
}

TEST(PurchaseCountPanelsTest, IconsByKindPreferTheDimmedSpriteUntilClaimed) {
    auto sprites = std::make_shared<engine::Sprites>();
    // Tickets1 has both faces and Yacht just the plain one, which covers the dimmed choice and the
    // fallback; the other paths are absent from the table.
    ASSERT_TRUE(
        sprites->LoadFromText("Name,Glyph,Shape,Colour\n"
                              "PurchaseRewardIcons/Tickets1,,rounded,#FFFFFFFF\n"
                              "PurchaseRewardIcons/Tickets1D,,rounded,#888888FF\n"
                              "PurchaseRewardIcons/Yacht,,rounded,#FFFFFFFF\n"));
    const RewardsIconSpriteAtlas atlas(sprites);
    using namespace RewardSystem;
    // Path is what the reward's kind yields without the table; the other two are the sprites found
    // in it before and after the claim.
    struct Case {
        RewardPtr Reward;
        std::optional<std::string> Path;
        std::optional<std::string> Unclaimed;
        std::optional<std::string> Claimed;
    };
    // 99 and 100 tickets lie on either side of TicketsBigValue. The last case has no reward, so
    // even its path is empty.
    const Case cases[] = {
        {std::make_shared<TicketsReward>(99), "PurchaseRewardIcons/Tickets1", "PurchaseRewardIcons/Tickets1D",
         "PurchaseRewardIcons/Tickets1"},
        {std::make_shared<TicketsReward>(100), "PurchaseRewardIcons/Tickets2", std::nullopt, std::nullopt},
        {std::make_shared<ItemReward>("Yacht", false), "PurchaseRewardIcons/Yacht",
         "PurchaseRewardIcons/Yacht", "PurchaseRewardIcons/Yacht"},
        {std::make_shared<NoAdsReward>(), "RewardsIcons/NoAdsReward", std::nullopt, std::nullopt},
        {std::make_shared<CoinsReward>(5U), "PurchaseRewardIcons/CoinsReward", std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // A label for failure messages; the null reward has no kind to ask for.
        const std::string name = c.Reward ? std::string(c.Reward->Kind()) : "none";
        EXPECT_EQ(RewardsIconSpriteAtlas::GetResourcesPath(c.Reward), c.Path) << name;
        EXPECT_EQ(atlas.GetSprite(c.Reward, false), c.Unclaimed) << name;
        EXPECT_EQ(atlas.GetSprite(c.Reward, true), c.Claimed) << name;
    }
}

}  // namespace
}  // namespace PurchaseRewardSystem
