/*
 * Plays whole lives day by day, once with a buyer of welfare services and once without, and checks
 * how each ends. Play builds a life, a strategy and a buyer over it, then repeats the same order
 * until the loop is finished: the strategy's day, the buyer's day, the job check, the next day.
 * What the tests need is copied into a Result, because the life is destroyed when Play returns.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "collections/welfare/WelfareActivatorInstaller.h"
#include "collections/welfare/WelfareLibraryInstaller.h"
#include "collections/welfare/system/Activator.h"
#include "collections/welfare/system/Library.h"
#include "core/best/BestJobInfo.h"
#include "core/items/ItemsSections.h"
#include "core/life/testing/CoreLife.h"
#include "core/life/testing/SimpleStrategy.h"
#include "engine/Log.h"

namespace WelfareSystem {
namespace {

using GameCore::Testing::CoreLife;

constexpr const char* FinalJob = "Job7.9";

std::unique_ptr<CoreLife> NewLife(std::shared_ptr<platform::testing::FakeLocalClock> clock) {
    return GameCore::Testing::NewWholeLife(std::move(clock), {}, [](di::Container& container) {
        container.Install<WelfareIntegration::WelfareLibraryInstaller>();
        container.Install<WelfareIntegration::WelfareActivatorInstaller>();
    });
}

// Keeps health and happiness up with the paid services: when one falls below the mark, the
// service with the lowest price per point is bought among those it can take now, that keep the
// warning silent and cost at most a quarter of the coins, until the value is back or none is left.
class WelfareBuyer {
public:
    explicit WelfareBuyer(CoreLife& life)
        : m_Life(life),
          m_Library(life.Container.Resolve<Library>()),
          m_Chain(life.Container.Resolve<Activator>()) {}

    static constexpr double Mark = 85.0;

    // Health is served first, so happiness is bought with the coins that are left.
    void PlayDay() {
        Keep(*m_Life.Health(), "Health");
        Keep(*m_Life.Happiness(), "Happiness");
    }

    int Bought = 0;

private:
    // The choice is made afresh after each purchase, because a purchase changes the coins and
    // cooldowns that decide what can be taken next.
    void Keep(const GameCore::Welfare& value, const std::string& category) {
        while (value.Value() < Mark) {
            ItemPtr best;
            for (const ItemPtr& item : m_Library->GetItems(category, ItemsDefinition::ItemsSections::Main)) {
                // The effect is tested first so that the price per point below never divides by
                // zero. With 600 coins the limit is 150: a service at 100 for 5 points costs 20 a
                // point and beats one at 150 for 6 points, which costs 25. On a tie the earlier
                // one in the list stays.
                if (item->Effect() > 0 && m_Chain->IsAvailable(*item) &&
                    !m_Life.Analyzer->IsLeadToLowBalance(item->Name()) &&
                    item->Cost().ToDouble() <= m_Life.TheBalance->Value().ToDouble() / 4 &&
                    (!best ||
                     item->Cost().ToDouble() / item->Effect() < best->Cost().ToDouble() / best->Effect())) {
                    best = item;
                }
            }
            // Nothing suitable is left today, so the value stays below the mark until the next
            // day's try.
            if (!best) {
                return;
            }
            m_Chain->Activate(*best);
            ++Bought;
        }
    }

    CoreLife& m_Life;
    std::shared_ptr<Library> m_Library;
    std::shared_ptr<Activator> m_Chain;
};

class WelfareWholeLifeTest : public testing::Test {
protected:
    void SetUp() override {
        // This switch is static and outlives the fixture, so TearDown turns it on again for later
        // tests.
        engine::Log::SetConsoleEnabled(false);
        Clock->SetLocal({2024, 5, 17, 9, 30, 0});
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    struct Result {
        std::uint32_t ReachedAt = 0;
        std::uint32_t DiedAt = 0;
        int Bought = 0;
        std::string BestJob;
        bool HealthEmpty = false;
        bool HappinessEmpty = false;
    };

    Result Play(bool buyWelfare) {
        const auto life = NewLife(Clock);
        GameCore::Testing::SimpleStrategy strategy(*life);
        // The buyer is built in either case; without buyWelfare it is not asked to play and Bought
        // stays 0.
        WelfareBuyer buyer(*life);
        Result result;
        while (!life->Loop->IsFinished()) {
            strategy.PlayDay();
            if (buyWelfare) {
                buyer.PlayDay();
            }
            // An age of 0 stands for "not reached", so the first age at which the job is held is
            // kept. The check runs before NextDay, on the day the job was gained.
            if (result.ReachedAt == 0 && life->MainInventory->HasItem(FinalJob)) {
                result.ReachedAt = life->Life->Age();
            }
            life->Loop->NextDay();
        }
        result.DiedAt = life->Life->Age();
        result.BestJob = life->Container.Resolve<GameCore::BestJobInfo>()->BestJobInCurrentGame();
        result.Bought = buyer.Bought;
        result.HealthEmpty = life->Health()->IsEmpty();
        result.HappinessEmpty = life->Happiness()->IsEmpty();
        return result;
    }

    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
};

TEST_F(WelfareWholeLifeTest, ACarefulPlayerReachesTheLastJobAndLivesPastSixty) {
    const Result careful = Play(true);
    std::printf("%s reached at %u, died at %u after %d services\n", FinalJob, careful.ReachedAt,
                careful.DiedAt, careful.Bought);
    EXPECT_NE(careful.ReachedAt, 0u) << "the life ended at " << careful.DiedAt << " as " << careful.BestJob;
    EXPECT_GT(careful.DiedAt, 60u);
}

TEST_F(WelfareWholeLifeTest, APlayerWhoBuysNoServiceDiesYoung) {
    const Result careless = Play(false);
    std::printf("without services: died at %u\n", careless.DiedAt);
    // Either value running out is enough; the test does not fix which one goes first.
    EXPECT_TRUE(careless.HealthEmpty || careless.HappinessEmpty);
    EXPECT_LT(careless.DiedAt, 35u);
    EXPECT_EQ(careless.ReachedAt, 0u);
}

}  // namespace
}  // namespace WelfareSystem
