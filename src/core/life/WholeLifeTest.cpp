#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/life/testing/CoreLife.h"
#include "core/life/testing/SimpleStrategy.h"
#include "core/welfare/IWelfareDynamic.h"
#include "engine/Log.h"

namespace GameCore {
namespace {

using Testing::CoreLife;
using Testing::NewWholeLife;
using Testing::SimpleStrategy;

constexpr const char* FinalJob = "Job7.9";

// The welfare services (bought in the collections' whole-life test) and the pets keep health and
// happiness up; here a fixed monthly gain above every decay at the top of the scale stands for
// them, so the career is played out over a life as long as its life energy.
std::vector<std::shared_ptr<IWelfareDynamic>> WelfareUpkeep() {
    return {std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Health, 5.0),
            std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Happiness, 1.2)};
}

class WholeLifeTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_Clock->SetLocal({2024, 5, 17, 9, 30, 0});
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::shared_ptr<platform::testing::FakeLocalClock> m_Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
};

TEST_F(WholeLifeTest, ASensiblePlayerReachesTheLastJobWithinOneLife) {
    const auto life = NewWholeLife(m_Clock, WelfareUpkeep());
    SimpleStrategy strategy(*life);
    std::uint32_t reachedAt = 0;
    while (!life->Loop->IsFinished()) {
        strategy.PlayDay();
        if (life->MainInventory->HasItem(FinalJob)) {
            reachedAt = life->Life->Age();
            break;
        }
        life->Loop->NextDay();
    }
    ASSERT_NE(reachedAt, 0u) << "the life ended at " << life->Life->Age() << " holding "
                             << testing::PrintToString(life->MainInventory->GetAllItemsNames());
    std::printf("%s reached at age %u\n", FinalJob, reachedAt);
    EXPECT_TRUE(life->Container.Resolve<BestJobInfo>()->IsFinalJobReachedInCurrentGame());
    // Within one long life, not in the first years.
    EXPECT_GE(reachedAt, 40u);
    EXPECT_LE(reachedAt, 90u);
}

TEST_F(WholeLifeTest, ACharacterWhoTakesNothingEndsTheGameByMoneyOrWelfare) {
    const auto life = NewWholeLife(m_Clock, {});
    for (int day = 0; day < 100 * 366 && !life->Loop->IsFinished(); ++day) {
        life->Loop->NextDay();
    }
    ASSERT_TRUE(life->Loop->IsFinished());
    EXPECT_TRUE(life->Health()->IsEmpty() || life->Happiness()->IsEmpty());
    EXPECT_LT(life->Life->Age(), 30u);
}

}  // namespace
}  // namespace GameCore
