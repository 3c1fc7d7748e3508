#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "boosters/views/GameBoosterPanelBehaviour.h"
#include "core/items/IItemsNameProcessor.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Raycast.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "store/offers/OfferActivator.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.GetName();
    for (const engine::GameObject* parent = object.GetParent(); parent != nullptr;
         parent = parent->GetParent()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

bool Contains(const engine::GameObject& outer, const engine::GameObject& inner) {
    for (const engine::GameObject* at = &inner; at != nullptr; at = at->GetParent()) {
        if (at == &outer) {
            return true;
        }
    }
    return false;
}

// The main screen of a new life with the server clock known, so every button the player can have
// from the start is there: none may lie over another, or one of them cannot be tapped.
class MainViewLayoutFlowTest : public Testing::NewLifeTest {
protected:
    void BeforeStart() override { Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(Clock); }
    void OnArrival() override { Testing::PassLaterLessons(Game->Game->GetContexts().Project()); }

    std::shared_ptr<testing::FakeServerTime> Clock =
        std::make_shared<testing::FakeServerTime>(1767225600, true);
};

// The buttons under which a tap somewhere on them lands on something else.
std::vector<std::string> CoveredButtons(Testing::HeadlessGame& game) {
    std::vector<std::string> covered;
    engine::GameObject* canvas = game.Find("Canvas");
    for (const engine::widgets::Button* button : canvas->GetComponentsInChildren<engine::widgets::Button>()) {
        const engine::GameObject& object = button->GetGameObject();
        const auto corners = object.GetRectTransform().GetWorldCorners();
        // The middle and four points near the corners, so that a neighbour over one edge shows too.
        for (const auto& [u, v] :
             {std::pair{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}) {
            const engine::Vector2 point{corners[0].X + u * (corners[2].X - corners[0].X),
                                        corners[0].Y + v * (corners[2].Y - corners[0].Y)};
            const auto hits = engine::widgets::RaycastAll(game.Engine().GetScenes(), point);
            // A button a mask hides there is not among the hits: only one beneath another counts.
            const bool reached = std::ranges::any_of(
                hits, [&object](const engine::GameObject* hit) { return Contains(object, *hit); });
            if (reached && !Contains(object, *hits.front())) {
                covered.push_back(PathOf(object) + " under " + PathOf(*hits.front()));
                break;
            }
        }
    }
    return covered;
}

TEST_F(MainViewLayoutFlowTest, EveryButtonTakesATapAnywhereOnItWithAndWithoutTheBanner) {
    Game->Tick(30);
    ASSERT_GE(Game->Find("Canvas")->GetComponentsInChildren<engine::widgets::Button>().size(), 10u);
    EXPECT_EQ(CoveredButtons(*Game), std::vector<std::string>{});

    // A level-2 job brings the banner, and the main view's content shrinks above it.
    engine::GameObject* settings = Game->Find("Canvas/MainView/Content/SettingsButton");
    ASSERT_NE(settings, nullptr);
    const float bottom = settings->GetRectTransform().GetWorldCorners()[0].Y;
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(600);
    ASSERT_GT(settings->GetRectTransform().GetWorldCorners()[0].Y, bottom + 50.0f);
    EXPECT_EQ(CoveredButtons(*Game), std::vector<std::string>{});
}

// Many boosters at once, over the banner and without it: each column ends above the buttons of its
// side, and the indicators that do not fit there are dragged into view.
TEST_F(MainViewLayoutFlowTest, ManyBoostersAtOnceLeaveTheButtonsFreeAndScrollIntoView) {
    using namespace std::chrono_literals;
    engine::GameObject* settings = Game->Find("Canvas/MainView/Content/SettingsButton");
    ASSERT_NE(settings, nullptr);
    const float bottom = settings->GetRectTransform().GetWorldCorners()[0].Y;
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job2.1");
    Game->Tick(600);
    ASSERT_GT(settings->GetRectTransform().GetWorldCorners()[0].Y, bottom + 50.0f) << "the banner";
    auto boosters = Resolve<GameBoosters::BoosterManager>();
    const auto run = [&](const std::vector<std::string_view>& names) {
        for (const std::string_view name : names) {
            boosters->AddDuration(name, 2h, false);
        }
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(30);
    };
    auto* panel = Game->Find("Canvas/MainView/Content")
                      ->GetComponentInChildren<GameBoosters::GameBoosterPanelBehaviour>();
    ASSERT_NE(panel, nullptr);
    const auto shown = [panel] {
        return panel->Container.FirstColumn->GetChildCount() + panel->Container.OtherColumns->GetChildCount();
    };
    run({"Income", "Immortal", "Business", "Welfare100", "TimeMachine", "SpeedUp"});
    ASSERT_EQ(shown(), 6);
    ASSERT_GT(settings->GetRectTransform().GetWorldCorners()[0].Y, bottom + 50.0f) << "the banner stays";
    EXPECT_EQ(CoveredButtons(*Game), std::vector<std::string>{}) << "over the banner";

    // The video pass takes the banner away.
    const auto all = GameBoosters::BoosterNames::GetAllBoosters();
    run({all.begin(), all.end()});
    ASSERT_EQ(shown(), 14);
    EXPECT_EQ(CoveredButtons(*Game), std::vector<std::string>{});

    engine::GameObject* column = panel->Container.OtherColumns;
    const auto view = column->GetParent()->GetRectTransform().GetWorldCorners();
    const auto lastBottom = [column] {
        return column->GetChild(column->GetChildCount() - 1)->GetRectTransform().GetWorldCorners()[0].Y;
    };
    ASSERT_LT(lastBottom(), view[0].Y) << "the last one below, out of view";
    Testing::PlayerDriver player(*Game);
    const float x = (view[0].X + view[2].X) / 2.0f;
    for (int i = 0; i < 20 && lastBottom() < view[0].Y - 0.5f; ++i) {
        player.Drag({x, view[0].Y + 10.0f}, {x, view[1].Y - 10.0f});
    }
    EXPECT_GE(lastBottom(), view[0].Y - 0.5f) << "dragged up into view";
    EXPECT_EQ(CoveredButtons(*Game), std::vector<std::string>{});
}

// The offers' button shows only while an offer runs.
TEST_F(MainViewLayoutFlowTest, TheOffersButtonOfARunningOfferLiesOverNoOtherButton) {
    Resolve<OffersSystem::OfferActivator>()->ForceActivate("NoAdsNewestOffer1", false);
    Game->Tick(70);
    ASSERT_TRUE(Game->Find("Canvas/MainView/Content/OffersButton/Button")->IsActiveInHierarchy());
    // Other buttons may be between two faces of their own meanwhile: only the offers' one counts.
    std::vector<std::string> covered = CoveredButtons(*Game);
    std::erase_if(covered,
                  [](const std::string& entry) { return entry.find("OffersButton") == std::string::npos; });
    EXPECT_EQ(covered, std::vector<std::string>{});
}

}  // namespace
}  // namespace ProjectUtils
