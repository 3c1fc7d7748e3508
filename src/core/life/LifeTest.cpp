#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/IItem.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/life/testing/CoreLife.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeEnergy.h"
#include "core/welfare/SettingsReader.h"
#include "engine/Log.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using ItemsDefinition::ItemsCategory;
using Testing::CoreLife;

constexpr GameDate StartDate{year{2024}, month{5}, day{17}};
constexpr double FrameSeconds = 0.25;
constexpr int FramesPerDay = 4;
constexpr double Tolerance = 1e-9;

// What a day leaves behind.
struct DayState {
    GameDate Date;
    std::uint32_t Age = 0;
    double LifeEnergy = 0;
    double Health = 0;
    double Happiness = 0;
    double Balance = 0;
    std::vector<std::string> Items;
    bool Finished = false;

    friend bool operator==(const DayState&, const DayState&) = default;
};

void PrintTo(const DayState& s, std::ostream* os) {
    *os << static_cast<int>(s.Date.year()) << "-" << static_cast<unsigned>(s.Date.month()) << "-"
        << static_cast<unsigned>(s.Date.day()) << " age " << s.Age << " energy " << s.LifeEnergy << " health "
        << s.Health << " happiness " << s.Happiness << " balance " << s.Balance << " items " << s.Items.size()
        << (s.Finished ? " finished" : "");
}

DayState StateOf(const CoreLife& life) {
    return DayState{life.TheCalendar->GetCurrentDate(),
                    life.Life->Age(),
                    life.Life->GetLifeEnergy(),
                    life.Health()->Value(),
                    life.Happiness()->Value(),
                    life.TheBalance->Value().ToDouble(),
                    life.MainInventory->GetAllItemsNames(),
                    life.Loop->IsFinished()};
}

// One game day through the frame drive: a day's worth of short frames.
void PlayDay(CoreLife& life) {
    for (int frame = 0; frame < FramesPerDay; ++frame) {
        life.Ticker->Update(FrameSeconds);
    }
}

int DayOfYear(GameDate date) {
    return static_cast<int>((sys_days(date) - sys_days(date.year() / January / 1)).count()) + 1;
}

// The character ages on the day with the start date's number in the year (the last day of a
// shorter year).
bool IsAnniversary(GameDate start, GameDate date) {
    const int length = date.year().is_leap() ? 366 : 365;
    return DayOfYear(date) == std::min(DayOfYear(start), length);
}

// The payments of the held items, month by month: each month pays every item for the days of
// the month it was held, income positive, costs negative.
class Ledger {
public:
    void Take(const CoreLife& life, const std::string& name, GameDate today) {
        const ItemPtr item = life.Factory->Create(name);
        ASSERT_NE(item, nullptr) << name;
        const auto* paid = dynamic_cast<const IMonthlyPaidItem*>(item.get());
        ASSERT_NE(paid, nullptr) << name;
        for (Holding& held : m_Holdings) {
            if (held.Category == item->Category() && !held.To) {
                held.To = today;
            }
        }
        const double value = paid->PaymentPerMonth().ToDouble();
        m_Holdings.push_back(
            {item->Category(), item->Category() == ItemsCategory::Job ? value : -value, today, {}});
    }

    // The month whose last day is given.
    double Settle(GameDate lastDay) {
        const int length =
            static_cast<int>(static_cast<unsigned>((lastDay.year() / lastDay.month() / last).day()));
        const sys_days monthEnd{lastDay};
        const sys_days before = monthEnd - days{length};
        double total = 0;
        for (const Holding& held : m_Holdings) {
            const sys_days from = std::max(sys_days(held.From), before);
            const sys_days to = std::min(held.To ? sys_days(*held.To) : monthEnd, monthEnd);
            if (to > from) {
                total += held.PerMonth * static_cast<double>((to - from).count()) / length;
            }
        }
        std::erase_if(m_Holdings,
                      [&](const Holding& held) { return held.To && sys_days(*held.To) <= monthEnd; });
        return total;
    }

    // True while no item was taken or dropped since the month began.
    bool IsSteady(GameDate lastDay) const {
        const sys_days first{lastDay.year() / lastDay.month() / 1};
        return std::none_of(m_Holdings.begin(), m_Holdings.end(), [&](const Holding& held) {
            return sys_days(held.From) >= first || held.To.has_value();
        });
    }

private:
    struct Holding {
        std::string Category;
        double PerMonth = 0;
        GameDate From;
        std::optional<GameDate> To;
    };
    std::vector<Holding> m_Holdings;
};

// The rules of a game day as the game's design states them, kept apart from the code under test:
// on a month start the life energy, then health and happiness change by their decays (each
// scaled by a companion value below 80) plus the extra monthly gains; on the anniversary the
// character ages; then the month just ended is settled. Once a value is at 0 the day stops.
class ReferenceLife {
public:
    ReferenceLife(const CoreLife& life, double healthGain, double happinessGain)
        : m_Settings(life.Settings), m_HealthGain(healthGain), m_HappinessGain(happinessGain) {
        m_State = StateOf(life);
        m_Start = life.TheCalendar->GetStartDate();
    }

    Ledger& GetLedger() { return m_Ledger; }
    const DayState& State() const { return m_State; }
    void SetItems(std::vector<std::string> items) { m_State.Items = std::move(items); }
    void SetBalance(double balance) { m_State.Balance = balance; }
    // The settlements of the months in which nothing changed, for a check against the payments list.
    const std::vector<std::pair<GameDate, double>>& SteadySettlements() const { return m_Steady; }

    void NextDay() {
        if (m_State.Finished) {
            return;
        }
        m_State.Date = GameDate(sys_days(m_State.Date) + days{1});
        const bool monthStart = m_State.Date.day() == day{1};
        if (monthStart) {
            const double loss = Loss(m_Settings->GetLifePerMonthDecay(), m_State.Health);
            m_State.LifeEnergy = std::max(0.0, m_State.LifeEnergy - loss);
            if (CheckOver()) {
                return;
            }
            const double health =
                -Loss(m_Settings->GetHealthPerMonthDecayPeriods(), m_State.Happiness) + m_HealthGain;
            const double happiness =
                -Loss(m_Settings->GetHappinessPerMonthDecay(), m_State.Health) + m_HappinessGain;
            m_State.Health = std::clamp(m_State.Health + health, 0.0, 100.0);
            m_State.Happiness = std::clamp(m_State.Happiness + happiness, 0.0, 100.0);
            if (CheckOver()) {
                return;
            }
        }
        if (IsAnniversary(m_Start, m_State.Date)) {
            ++m_State.Age;
        }
        if (monthStart) {
            const GameDate lastDay{sys_days(m_State.Date) - days{1}};
            const bool steady = m_Ledger.IsSteady(lastDay);
            const double net = m_Ledger.Settle(lastDay);
            if (steady) {
                m_Steady.emplace_back(lastDay, net);
            }
            if (net > 0 || -net <= m_State.Balance) {
                m_State.Balance += net;
            }
        }
    }

private:
    double Loss(const std::vector<WelfareDecay::Period>& periods, double companion) const {
        const WelfareDecay::Period* period = nullptr;
        for (const auto& candidate : periods) {
            if (candidate.StartAge <= m_State.Age && (!period || candidate.StartAge > period->StartAge)) {
                period = &candidate;
            }
        }
        if (period == nullptr) {
            return 0;
        }
        const double k = std::clamp((0.8 - companion / 100.0) / 0.8, 0.0, 1.0);
        return (1 - k) * period->MinValue + k * period->MaxValue;
    }

    bool CheckOver() {
        m_State.Finished = m_State.Health <= 0 || m_State.Happiness <= 0 || m_State.LifeEnergy <= 0;
        return m_State.Finished;
    }

    std::shared_ptr<const SettingsReader> m_Settings;
    double m_HealthGain;
    double m_HappinessGain;
    GameDate m_Start;
    DayState m_State;
    Ledger m_Ledger;
    std::vector<std::pair<GameDate, double>> m_Steady;
};

void ExpectNear(const DayState& actual, const DayState& expected) {
    EXPECT_EQ(actual.Date, expected.Date);
    EXPECT_EQ(actual.Age, expected.Age);
    EXPECT_NEAR(actual.LifeEnergy, expected.LifeEnergy, Tolerance);
    EXPECT_NEAR(actual.Health, expected.Health, Tolerance);
    EXPECT_NEAR(actual.Happiness, expected.Happiness, Tolerance);
    EXPECT_NEAR(actual.Balance, expected.Balance, 1e-6);
    EXPECT_EQ(actual.Items, expected.Items);
    EXPECT_EQ(actual.Finished, expected.Finished);
}

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Count; }
    int Count = 0;
};

class CountingGameOverHandler final : public GameLoop::IGameOverHandler {
public:
    void OnGameOver() override { ++Count; }
    int Count = 0;
};

// A character of 17 with 500 coins takes the first job and the cheapest food and home on the
// first day of the life, and then lives ten game years of frames.
class LifeTest : public testing::Test {
protected:
    static constexpr int TenYears = 3652;

    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_Clock->SetLocal({2024, 5, 17, 9, 30, 0});
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::unique_ptr<CoreLife> NewLife(double healthGain, double happinessGain) {
        std::vector<std::shared_ptr<IWelfareDynamic>> gains;
        if (healthGain != 0) {
            gains.push_back(std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Health, healthGain));
        }
        if (happinessGain != 0) {
            gains.push_back(
                std::make_shared<Testing::FixedWelfareDynamic>(WelfareType::Happiness, happinessGain));
        }
        return std::make_unique<CoreLife>(m_Clock, LIFESIM_DATA_DIR, gains);
    }

    // Takes the items through the name processor and books them in the reference.
    void Take(CoreLife& life, ReferenceLife& reference, const std::string& name) {
        ASSERT_FALSE(name.empty());
        const double before = life.TheBalance->Value().ToDouble();
        double fee = 0;
        const ItemPtr item = life.Factory->Create(name);
        if (const auto* paid = dynamic_cast<const IOneTimePaidItem*>(item.get())) {
            fee = paid->OneTimePayment().ToDouble();
        }
        life.Names->Activate(name);
        ASSERT_TRUE(life.MainInventory->HasItem(name)) << name;
        EXPECT_DOUBLE_EQ(life.TheBalance->Value().ToDouble(), before - fee) << name;
        reference.GetLedger().Take(life, name, life.TheCalendar->GetCurrentDate());
        reference.SetItems(life.MainInventory->GetAllItemsNames());
        reference.SetBalance(life.TheBalance->Value().ToDouble());
    }

    void TakeStartItems(CoreLife& life, ReferenceLife& reference) {
        Take(life, reference, life.JobLibrary->GetItem(std::size_t{0})->Name);
        Take(life, reference, life.CheapestItem(ItemsCategory::Food));
        Take(life, reference, life.CheapestItem(ItemsCategory::Accommodation));
    }

    std::shared_ptr<platform::testing::FakeLocalClock> m_Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
};

TEST_F(LifeTest, ANewCharacterStartsAtSeventeenWithFiveHundredCoinsAndTheCheapestItems) {
    const auto life = NewLife(0, 0);
    life->StartNewLife("Alex", "Model2");

    EXPECT_EQ(life->State->Status, ProjectUtils::GameStatus::Active);
    EXPECT_EQ(life->Character->Name, "Alex");
    EXPECT_EQ(life->TheCalendar->GetStartDate(), StartDate);
    EXPECT_EQ(life->TheCalendar->GetCurrentDate(), StartDate);
    EXPECT_EQ(life->Life->Age(), 17u);
    EXPECT_EQ(life->Life->GetLifeEnergy(), 996.0);
    EXPECT_EQ(life->Life->YearsLeft(), 83u);
    EXPECT_EQ(life->Health()->Value(), 100.0);
    EXPECT_EQ(life->Happiness()->Value(), 100.0);
    EXPECT_EQ(life->TheBalance->Value().ToDouble(), 500.0);

    EXPECT_EQ(life->CheapestItem(ItemsCategory::Food), "Food1");
    EXPECT_EQ(life->CheapestItem(ItemsCategory::Accommodation), "Accommodation1");
    ReferenceLife reference(*life, 0, 0);
    TakeStartItems(*life, reference);
    EXPECT_EQ(life->MainInventory->GetAllItemsNames(),
              (std::vector<std::string>{"Job1.1", "Food1", "Accommodation1"}));
    EXPECT_EQ(life->Payments->GetMonthlyIncome(true).ToDouble(), 300.0);
    EXPECT_EQ(life->Payments->GetMonthlyExpenses().ToDouble(), 80.0);

    // Taken on 17 May: May pays 14 of its 31 days.
    for (int dayNumber = 0; dayNumber < 15; ++dayNumber) {
        PlayDay(*life);
    }
    EXPECT_EQ(life->TheCalendar->GetCurrentDate(), GameDate(year{2024} / June / 1));
    EXPECT_NEAR(life->TheBalance->Value().ToDouble(), 500.0 + 220.0 * 14 / 31, Tolerance);
    EXPECT_NEAR(life->Health()->Value(), 98.8, Tolerance);
    EXPECT_NEAR(life->Happiness()->Value(), 98.8, Tolerance);
    EXPECT_NEAR(life->Life->GetLifeEnergy(), 995.0, Tolerance);
    EXPECT_EQ(life->Life->Age(), 17u);
}

TEST_F(LifeTest, WithoutAnyGainWelfareRunsOutAndTheLifeEndsOnAMonthStart) {
    const auto life = NewLife(0, 0);
    life->StartNewLife("Alex", "Model1");
    ReferenceLife reference(*life, 0, 0);
    TakeStartItems(*life, reference);
    const auto handler = std::make_shared<CountingGameOverHandler>();
    life->Loop->AddGameOverHandler(handler);
    CountingObserver posts;
    life->Dispatcher->AddObserver(&posts, 0);
    int monthEvents = 0;
    int yearEvents = 0;
    life->Reporter->BeginingOfMonthEvent().AddListener([&] { ++monthEvents; });
    life->Reporter->BeginingOfYearEvent().AddListener([&] { ++yearEvents; });

    int monthStarts = 0;
    int anniversaries = 0;
    int experienceDays = 0;
    DayState lastPlayed = StateOf(*life);
    for (int dayNumber = 0; dayNumber < TenYears; ++dayNumber) {
        const auto experienceBefore = life->Experience->GetAllItems();
        PlayDay(*life);
        experienceDays += life->Experience->GetAllItems() != experienceBefore ? 1 : 0;
        reference.NextDay();
        const DayState today = StateOf(*life);
        ExpectNear(today, reference.State());
        if (testing::Test::HasFailure()) {
            FAIL() << "day " << dayNumber << " differs: " << testing::PrintToString(today) << " expected "
                   << testing::PrintToString(reference.State());
        }
        if (today.Date != lastPlayed.Date) {
            monthStarts += today.Date.day() == day{1} ? 1 : 0;
            anniversaries += IsAnniversary(StartDate, today.Date) ? 1 : 0;
        }
        if (today.Finished && !lastPlayed.Finished) {
            // The day stops at the welfare change: no age, no settlement, no calendar events.
            EXPECT_EQ(today.Date.day(), day{1});
            EXPECT_TRUE(today.Health <= 0 || today.Happiness <= 0);
            EXPECT_EQ(today.Balance, lastPlayed.Balance);
        }
        lastPlayed = today;
    }

    ASSERT_TRUE(life->Loop->IsFinished());
    EXPECT_EQ(life->State->Status, ProjectUtils::GameStatus::Finished);
    EXPECT_EQ(handler->Count, 1);
    // The life ends while the character is still young: nobody lives on decay alone.
    EXPECT_LT(life->TheCalendar->GetCurrentDate(), GameDate(year{2028} / 1 / 1));
    EXPECT_GT(life->TheCalendar->GetCurrentDate(), GameDate(year{2026} / 1 / 1));
    EXPECT_EQ(life->Life->Age(), 20u);
    // Only the first of a month, the anniversary and a day that gives the held items a month of
    // experience post an update, each once.
    EXPECT_GT(experienceDays, 12);
    EXPECT_EQ(posts.Count, monthStarts + anniversaries + experienceDays);
    EXPECT_EQ(monthEvents, monthStarts - 1);
    EXPECT_EQ(yearEvents, anniversaries);
    EXPECT_GT(life->TheBalance->Value().ToDouble(), 500.0);

    // Frames after the end run no days.
    const DayState over = StateOf(*life);
    PlayDay(*life);
    EXPECT_EQ(StateOf(*life), over);
    EXPECT_EQ(handler->Count, 1);
    life->Dispatcher->RemoveObserver(&posts);

    // The ended life saved and loaded again stays ended.
    const auto loaded = NewLife(0, 0);
    loaded->Load(SaveSystem::Json::parse(life->Save().dump()));
    EXPECT_EQ(loaded->State->Status, ProjectUtils::GameStatus::Finished);
    EXPECT_EQ(StateOf(*loaded), over);
    PlayDay(*loaded);
    EXPECT_EQ(StateOf(*loaded), over);
}

// A monthly gain a little below the youngest decays: health and happiness fall slowly, the
// character lives the ten years, upgrades the food in the middle of a month and the game is
// saved and loaded back into fresh objects right then.
class TenYearsTest : public LifeTest {
protected:
    // Unequal, so that health and happiness part and a decay scaled by the wrong companion shows.
    static constexpr double HealthGain = 1.0;
    static constexpr double HappinessGain = 0.95;
    static constexpr GameDate UpgradeDate{year{2025}, month{3}, day{10}};

    struct Run {
        std::vector<DayState> Days;
        SaveSystem::Json Save;
        int SavedDay = -1;
    };

    // Plays from the given day to the end of the ten years (day numbers count from the start).
    // The first run upgrades the food on UpgradeDate and saves right after.
    void Play(CoreLife& life, int fromDay, Run& run) {
        for (int dayNumber = fromDay; dayNumber < TenYears; ++dayNumber) {
            PlayDay(life);
            if (fromDay == 0 && life.TheCalendar->GetCurrentDate() == UpgradeDate) {
                life.Names->Activate(ItemsDefinition::ItemsNames::GetName(ItemsCategory::Food, 1));
                // Saved as a text and read back, as the save file would be.
                run.Save = SaveSystem::Json::parse(life.Save().dump());
                run.SavedDay = dayNumber;
            }
            run.Days.push_back(StateOf(life));
        }
    }
};

TEST_F(TenYearsTest, TheCharacterAgesTenYearsAndEveryMonthIsSettledToTheCoin) {
    const auto life = NewLife(HealthGain, HappinessGain);
    life->StartNewLife("Alex", "Model1");
    ReferenceLife reference(*life, HealthGain, HappinessGain);
    TakeStartItems(*life, reference);

    // The payments list's monthly total on the last day of each month.
    std::map<GameDate, double> monthlyTotals;
    for (int dayNumber = 0; dayNumber < TenYears; ++dayNumber) {
        const GameDate today = life->TheCalendar->GetCurrentDate();
        if (GameDate(sys_days(today) + days{1}).day() == day{1}) {
            monthlyTotals[today] = life->Payments->GetTotalMonthlyIncome(true).ToDouble();
        }
        PlayDay(*life);
        reference.NextDay();
        if (life->TheCalendar->GetCurrentDate() == UpgradeDate) {
            Take(*life, reference, "Food2");
        }
        ExpectNear(StateOf(*life), reference.State());
        if (testing::Test::HasFailure()) {
            FAIL() << "day " << dayNumber << " differs: " << testing::PrintToString(StateOf(*life))
                   << " expected " << testing::PrintToString(reference.State());
        }
    }

    EXPECT_FALSE(life->Loop->IsFinished());
    EXPECT_EQ(life->TheCalendar->GetCurrentDate(), GameDate(year{2034} / 5 / 17));
    // 17 May 2024 is day 138 of a leap year, which is 18 May in a common year.
    EXPECT_EQ(life->Life->Age(), 26u);
    PlayDay(*life);
    EXPECT_EQ(life->Life->Age(), 27u);
    EXPECT_LT(life->Life->GetLifeEnergy(), 996.0 - 120.0);
    EXPECT_LT(life->Health()->Value(), 80.0);
    EXPECT_GT(life->Health()->Value(), 20.0);
    EXPECT_LT(life->Happiness()->Value(), life->Health()->Value());
    EXPECT_EQ(life->MainInventory->GetAllItemsNames(),
              (std::vector<std::string>{"Job1.1", "Food2", "Accommodation1"}));

    // A month in which nothing was taken or dropped pays exactly the monthly total shown.
    const auto& steady = reference.SteadySettlements();
    EXPECT_EQ(steady.size(), 118u);
    for (const auto& [lastDay, net] : steady) {
        ASSERT_EQ(monthlyTotals.count(lastDay), 1u);
        EXPECT_NEAR(monthlyTotals[lastDay], net, 1e-9);
    }
}

TEST_F(TenYearsTest, AGameLoadedInTheMiddleOfAMonthGoesOnExactlyAsTheSavedOne) {
    const auto first = NewLife(HealthGain, HappinessGain);
    first->StartNewLife("Alex", "Model1");
    ReferenceLife reference(*first, HealthGain, HappinessGain);
    TakeStartItems(*first, reference);
    Run original;
    Play(*first, 0, original);
    ASSERT_GE(original.SavedDay, 0);
    ASSERT_EQ(original.Days.size(), static_cast<std::size_t>(TenYears));
    for (const char* key :
         {"GameInfo", "Balance", "Calendar", "Welfare", "Items", "CoreItemsActivationTime", "Character"}) {
        EXPECT_TRUE(original.Save.contains(key)) << key;
    }

    // A later launch: every object new, the device date moved on.
    m_Clock->SetLocal({2031, 1, 2, 8, 0, 0});
    const auto second = NewLife(HealthGain, HappinessGain);
    second->Load(original.Save);
    const std::size_t saved = static_cast<std::size_t>(original.SavedDay);
    EXPECT_EQ(StateOf(*second), original.Days[saved]);
    EXPECT_EQ(second->Character->Name, "Alex");
    EXPECT_EQ(second->State->Status, ProjectUtils::GameStatus::Active);
    EXPECT_EQ(second->TheCalendar->GetStartDate(), StartDate);

    Run reloaded;
    Play(*second, original.SavedDay + 1, reloaded);
    ASSERT_EQ(reloaded.Days.size(), original.Days.size() - saved - 1);
    for (std::size_t index = 0; index < reloaded.Days.size(); ++index) {
        ASSERT_EQ(reloaded.Days[index], original.Days[saved + 1 + index]) << "day " << saved + 1 + index;
    }
    EXPECT_FALSE(second->Loop->IsFinished());
}

}  // namespace
}  // namespace GameCore
