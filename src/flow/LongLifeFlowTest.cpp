#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/items/IItemsNameProcessor.h"
#include "core/loop/SettingsReader.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "core/requirements/Library.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "shell/tasks/TaskDialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "values/BigNumber.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// Years of a life that takes its food, home, clothes and transport step by step, what opens
// answered as a careful player answers it, and the character kept able to pay and well.
class LongLifeFlowTest : public Testing::NewLifeTest {
protected:
    void OnArrival() override { Player = std::make_unique<PlayerDriver>(*Game); }

    void Provide() {
        Resolve<GameCore::Balance>()->Set(BigNumber(1e12));
        auto welfare = Resolve<GameCore::WelfareGroup>();
        welfare->Health()->Set(GameCore::Welfare::MaxValue);
        welfare->Happiness()->Set(GameCore::Welfare::MaxValue);
    }

    static constexpr float DaySeconds =
        static_cast<float>(GameView::SettingsReader::GameDayDurationInSeconds);

    // A year day by day through the game's own day clock with a frame each day, taking the next
    // item of each chain the requirements allow once a month; the routines running once the last
    // dialog is answered.
    std::size_t PlayYear() {
        auto ticker = Resolve<GameView::Ticker>();
        auto life = Resolve<GameCore::LifeTime>();
        const std::uint32_t end = life->Age() + 1;
        for (int day = 0; life->Age() < end && day < 400; ++day) {
            if (day % 30 == 0) {
                TakeNext();
            }
            ticker->Update(GameView::SettingsReader::GameDayDurationInSeconds);
            if (day % 5 == 0) {
                // A frame of the days' seconds, so that what waits for real seconds (the start-up's
                // services, retries) has the year's seconds as in the game.
                Game->Engine().Tick(5 * DaySeconds);
                if (Player->TopDialog() != nullptr) {
                    Player->AnswerDialogs(&PlayerDriver::CloseAnswer);
                }
            }
        }
        EXPECT_EQ(life->Age(), end) << "the year did not pass";
        Game->Tick(PlayerDriver::SettleFrames);
        return Game->Engine().GetRoutines().GetRunningCount();
    }

    void TakeNext() {
        Provide();
        auto names = Resolve<GameCore::IItemsNameProcessor>();
        auto requirements = Resolve<ItemsRequirements::Library>();
        for (auto& [chain, next] : m_Chains) {
            const std::string name = chain + std::to_string(next);
            if (next <= ChainLength && requirements->GetAggregateRequirement(name)->IsFullFilled()) {
                names->Activate(name);
                ++next;
            }
        }
    }

    static constexpr int ChainLength = 6;
    std::map<std::string, int> m_Chains{{"Food", 1}, {"Accommodation", 1}, {"Clothes", 1}, {"Transport", 1}};
    std::unique_ptr<PlayerDriver> Player;
};

// The rate-us question left open for years, as a player may leave it, while every day posts: the
// screens that wait for the running task wait once, not once per post.
TEST_F(LongLifeFlowTest, ADialogLeftOpenForYearsRunsNoMoreRoutinesThanAfterTheFirst) {
    Resolve<GameTasks::TaskDialogManager>()->Open("RateUs");
    Game->Tick(PlayerDriver::SettleFrames);
    auto queue = Resolve<GameTasks::TasksQueue>();
    ASSERT_NE(queue->RunningTask(), nullptr);
    const std::size_t first = PlayYear();
    for (int year = 2; year <= 3; ++year) {
        EXPECT_EQ(PlayYear(), first) << "after year " << year;
    }
    EXPECT_NE(queue->RunningTask(), nullptr) << "the question stayed open";
    EXPECT_GT(m_Chains["Food"], 2) << "the life took its items";
}

}  // namespace
}  // namespace ProjectUtils
