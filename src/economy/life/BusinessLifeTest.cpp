/*
 * Plays a simulated life day by day and checks at what ages a sensible player buys the first and
 * the last business. The fixture supplies a fake local clock, a fake server time, an engine and a
 * worker, and the test binds the last three of its own into the life's container where the
 * businesses need them. On each turn of the loop the career acts, the businesses act on the coins
 * that are left, and only then do the game day, the server time and the engine move on. The run
 * ends when the life is over or every business is bought.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "core/life/testing/SimpleStrategy.h"
#include "core/welfare/IWelfareDynamic.h"
#include "economy/install/BusinessInstaller.h"
#include "economy/model/BusinessManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "util/time/TimeInPause.h"
#include "util/time/testing/FakeServerTime.h"

namespace BusinessSystem {
namespace {

using GameCore::Testing::NewWholeLife;
using GameCore::Testing::SimpleStrategy;

// Plays the businesses beside the career: the next business as soon as it is open and the coins
// leave a reserve of three months of costs, then managers, then, with what is left over the price
// of the next business, the upgrade that pays back soonest; every idle business run by hand is
// started.
class BusinessStrategy {
public:
    BusinessStrategy(GameCore::Testing::CoreLife& life, std::shared_ptr<BusinessManager> manager)
        : m_Life(life), m_Manager(std::move(manager)) {}

    void PlayDay() {
        for (const auto& business : m_Manager->Businesses()) {
            if (business->IsAvailableToStartCollecting()) {
                business->StartCollecting();
            }
        }
        // The conditions do the work. Evaluation stops at the first action that succeeds and then
        // starts again from BuyNext, so an upgrade is considered only when nothing can be bought
        // or hired. The loop ends when all three return false.
        while (BuyNext() || HireManager() || Upgrade()) {
        }
    }

private:
    // Coins beyond the reserve, read afresh after each purchase. It can be negative: a balance of
    // 1000 with monthly costs of 400 gives -200, which rules out everything with a positive price.
    double Spare() const {
        const double reserve = 3.0 * m_Life.Payments->GetMonthlyExpenses().ToDouble();
        return m_Life.TheBalance->Value().ToDouble() - reserve;
    }

    bool BuyNext() {
        for (const auto& business : m_Manager->Businesses()) {
            if (business->Status() == BusinessStatus::Unlocked && business->GetBuyCost() <= Spare()) {
                business->TryToBuyBusiness();
                // Reports whether the purchase took effect, not merely that it was tried; a
                // refused purchase returns false and does not bring the daily loop round again.
                return business->IsCompleted();
            }
        }
        return false;
    }

    bool HireManager() {
        for (const auto& business : m_Manager->Businesses()) {
            // A manager may take at most half of the spare coins: with 1000 spare, one costing 500
            // is hired and one costing 501 is not.
            if (business->IsCompleted() && !business->HasManager() &&
                business->GetManagerCost() <= Spare() * 0.5) {
                business->TryToHireManager();
                return business->HasManager();
            }
        }
        return false;
    }

    // The price of the first business not bought yet.
    double NextPrice() const {
        for (const auto& business : m_Manager->Businesses()) {
            if (!business->IsCompleted()) {
                return business->GetBuyCost();
            }
        }
        // With every business bought there is nothing left to save for, so the whole spare amount
        // counts toward the upgrade budget.
        return 0.0;
    }

    bool Upgrade() {
        Business* best = nullptr;
        double bestRate = 0.0;
        // The price of the next business is set aside first, and a quarter of the rest may go on
        // one upgrade. With 1000 spare and a next price of 600 the budget is 100; if the spare
        // coins don't cover the next price, the budget is negative and upgrades wait.
        const double budget = (Spare() - NextPrice()) * 0.25;
        for (const auto& business : m_Manager->Businesses()) {
            const BusinessBalance& balance = business->GetBalance();
            if (!business->IsCompleted() || business->GetUpgradeCost() > budget) {
                continue;
            }
            // Extra income per game day for each coin spent. A growth of 20 over a period of 4
            // days at a cost of 100 gives 0.05, a payback in 20 days, so the highest rate is the
            // quickest payback.
            const double rate = balance.NextLevelIncomeGrowth() / balance.IncomeCooldownInGameDays() /
                                business->GetUpgradeCost();
            // Starting from zero with a strict comparison, an upgrade that adds no income is never
            // picked, and on a tie the earlier business stays.
            if (rate > bestRate) {
                best = business.get();
                bestRate = rate;
            }
        }
        if (best == nullptr) {
            return false;
        }
        best->TryToUpgrade();
        return true;
    }

    // Held by reference, so the life must outlive the strategy.
    GameCore::Testing::CoreLife& m_Life;
    std::shared_ptr<BusinessManager> m_Manager;
};

std::vector<std::shared_ptr<GameCore::IWelfareDynamic>> WelfareUpkeep() {
    return {std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Health, 5.0),
            std::make_shared<GameCore::Testing::FixedWelfareDynamic>(GameCore::WelfareType::Happiness, 1.2)};
}

class BusinessLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is set through a static call and would stay off after this test, so TearDown
        // turns it on again.
        engine::Log::SetConsoleEnabled(false);
        Clock->SetLocal({2024, 5, 17, 9, 30, 0});
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        Worker = ProjectUtils::Worker::Create(Engine);
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Server =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    // Members are destroyed in reverse order, so the worker, which is created from the engine,
    // releases its hold before the engine goes.
    engine::Engine Engine;
    std::shared_ptr<ProjectUtils::Worker> Worker;
};

TEST_F(BusinessLifeTest, ASensiblePlayerBuysTheLastBusinessWithinOneLongLife) {
    const auto life = NewWholeLife(Clock, WelfareUpkeep(), [this](di::Container& container) {
        container.Bind<ProjectUtils::IServerTime>().FromInstance(Server);
        container.Bind<ProjectUtils::Worker>().FromInstance(Worker);
        container.Bind<ProjectUtils::TimeInPause>().AsSingle();
        container.Install<ProjectConfig::BusinessInstaller>();
    });
    const auto manager = life->Container.Resolve<BusinessManager>();
    // Stops the test early on a short list, which also guarantees that front() in the loop has an
    // element to return.
    ASSERT_GE(manager->Businesses().size(), 16u);
    SimpleStrategy career(*life);
    BusinessStrategy businesses(*life, manager);
    std::map<std::uint32_t, double> incomeAt;
    // Zero stands for not bought yet in both ages.
    std::uint32_t firstBoughtAt = 0;
    std::uint32_t lastBoughtAt = 0;
    int day = 0;
    while (!life->Loop->IsFinished()) {
        career.PlayDay();
        businesses.PlayDay();
        const std::uint32_t age = life->Life->Age();
        if (firstBoughtAt == 0 && manager->Businesses().front()->IsCompleted()) {
            firstBoughtAt = age;
        }
        // An age lasts for many turns of the loop, so the map check keeps only the first sample at
        // 30 and at 60.
        if ((age == 30 || age == 60) && !incomeAt.contains(age)) {
            // The businesses' monthly average: all income but the monthly settlement's.
            incomeAt[age] =
                (life->Payments->GetAverageMonthlyIncome(false) - life->Payments->GetMonthlyIncome(false))
                    .ToDouble();
        }
        if (manager->AllBusinessesBought()) {
            lastBoughtAt = age;
            break;
        }
        life->Loop->NextDay();
        // A game day is a second; after every game year the player is away for a night.
        Server->Advance(std::chrono::seconds(++day % 360 == 0 ? 8 * 3600 : 1));
        Engine.Tick(1.0f);
    }
    for (const auto& [age, income] : incomeAt) {
        std::printf("business income at %u: %.0f a month\n", age, income);
    }
    // The highest index counts from zero, so one is added to print a number of businesses.
    std::printf("first business at %u, last at %u, %d of %zu bought at %u\n", firstBoughtAt, lastBoughtAt,
                manager->GetHighestBoughtBusinessIndex() + 1, manager->Businesses().size(),
                life->Life->Age());
    // Zero here means that the life ended with businesses still unbought; an ASSERT stops the test
    // before the age limits are compared with a value that is not an age.
    ASSERT_NE(lastBoughtAt, 0u);
    // The first in the first working years, the last within one long life, not in its first decade.
    EXPECT_LE(firstBoughtAt, 25u);
    // The lower limit makes the test fail when the economy becomes too generous, just as the upper
    // one does when it becomes too slow.
    EXPECT_GE(lastBoughtAt, 40u);
    EXPECT_LE(lastBoughtAt, 90u);
}

}  // namespace
}  // namespace BusinessSystem
