/*
 * Drives a real GameLoop day by day from 15 January 2023 and compares what fired with a text log.
 * The fixture puts a calendar component and a scheduler component into the loop; at a month start
 * the scheduler counts its timers and passes the due ones through a dispatcher to PetTimerHandler,
 * which writes into the shared Firings. The tests then read that log, the scheduler's
 * PeriodsPassed counts or the saved JSON. Some tests call ReportPeriods or NextDay directly
 * instead, so the calendar does not move between the call and the check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dismissal/FireSaveState.h"
#include "core/items/GameDate.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "core/scheduler/GameScheduler.h"
#include "core/scheduler/GameSchedulerSaveHandler.h"
#include "core/scheduler/GameTimerHandler.h"
#include "core/scheduler/GameTimersDispatcher.h"
#include "core/scheduler/IGameTimer.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "core/scheduler/SchedulerGameComponent.h"
#include "di/Container.h"
#include "frame/save/testing/SaveTesting.h"

namespace GameCore {
namespace {

using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

// A timer whose period and activity the test chooses. Its type is the key under which the
// dispatcher finds PetTimerHandler.
class PetTimer final : public IGameTimer {
public:
    PetTimer(std::string name, std::uint32_t periods) : m_Name(std::move(name)), Periods(periods) {}
    const std::string& Name() const override { return m_Name; }
    std::uint32_t PeriodsCount() const override { return Periods; }
    bool IsActive() const override { return Active; }

    std::uint32_t Periods;
    // Public so that a test can stop and resume the counting in the middle of a run.
    bool Active = true;

private:
    std::string m_Name;
};

// A second timer type, due every month. The fixture's dispatcher has no handler for it.
class InvestmentTimer final : public IGameTimer {
public:
    const std::string& Name() const override { return m_Name; }
    std::uint32_t PeriodsCount() const override { return 1; }
    bool IsActive() const override { return true; }

private:
    std::string m_Name = "Investment";
};

// "month/day name charges" for every firing.
class Firings {
public:
    void Add(const std::string& text) { Log.push_back(text); }
    std::vector<std::string> Log;
};

class PetTimerHandler final : public GameTimerHandler<PetTimer> {
public:
    PetTimerHandler(std::shared_ptr<Calendar> calendar, std::shared_ptr<Firings> firings)
        : m_Calendar(std::move(calendar)), m_Firings(std::move(firings)) {}

protected:
    void Fire(PetTimer& timer, std::uint32_t charges) override {
        // The date is read at the moment of firing, so a log entry also proves on which day the
        // timer fired.
        const GameDate today = m_Calendar->GetCurrentDate();
        m_Firings->Add(std::to_string(GameDates::Month(today)) + "/" + std::to_string(GameDates::Day(today)) +
                       " " + timer.Name() + " " + std::to_string(charges));
    }

private:
    std::shared_ptr<Calendar> m_Calendar;
    std::shared_ptr<Firings> m_Firings;
};

class GameSchedulerTest : public testing::Test {
protected:
    GameSchedulerTest() {
        m_Calendar->Set(Start, Start);
        // RunMonthStarts stops once the date reaches the 1st, yet the logs expect a firing on that
        // very day. The date must therefore move before the timers are counted within one update.
        m_Loop.AddComponent(std::make_shared<CalendarComponent>());
        m_Loop.AddComponent(std::make_shared<SchedulerGameComponent>(m_Scheduler, m_Dispatcher));
    }

    static constexpr GameDate Start{std::chrono::year{2023}, std::chrono::month{1}, std::chrono::day{15}};

    // Runs days up to and including the first day of the month that many months after January.
    void RunMonthStarts(int months) {
        // Adding months to a year and month carries into the year by itself: 7 gives 1 August
        // 2023. The target counts from January, not from the current date, so RunMonthStarts(2)
        // followed by RunMonthStarts(6) runs to 1 March and then on to 1 July.
        const GameDate last = (std::chrono::year{2023} / std::chrono::January + std::chrono::months{months}) /
                              std::chrono::day{1};
        while (m_Calendar->GetCurrentDate() < last) {
            m_Loop.UpdateComponents();
        }
    }

    // Reports an unfinished game throughout, so a run is never cut short by a game over.
    class NeverOver final : public GameLoop::IGameOver {
    public:
        bool IsGameFinished() const override { return false; }
    };

    // The order of these members matters: the initialisers of m_Dispatcher and m_Loop read
    // m_Calendar and m_Firings, which must already exist.
    std::shared_ptr<Calendar> m_Calendar = std::make_shared<Calendar>();
    std::shared_ptr<Firings> m_Firings = std::make_shared<Firings>();
    std::shared_ptr<GameScheduler> m_Scheduler = std::make_shared<GameScheduler>();
    std::shared_ptr<GameTimersDispatcher> m_Dispatcher =
        std::make_shared<GameTimersDispatcher>(std::vector<std::shared_ptr<IGameTimerHandler>>{
            std::make_shared<PetTimerHandler>(m_Calendar, m_Firings)});
    GameLoop m_Loop{m_Calendar, std::make_shared<NeverOver>()};
};

TEST_F(GameSchedulerTest, ATimerFiresAtEveryMonthStartItsPeriodIsReached) {
    m_Scheduler->Start(std::make_shared<PetTimer>("Dog", 3));
    m_Scheduler->Start(std::make_shared<PetTimer>("Fish", 0));
    RunMonthStarts(7);
    // Dog counts 1, 2, 3 on the first of February, March and April, fires with 3 / 3 = 1 charge
    // and begins again. Fish has a period of 0: it fires at every month start with 0 charges
    // instead of dividing by zero. Timers due on the same day fire in the order they were started.
    EXPECT_EQ(m_Firings->Log,
              (std::vector<std::string>{"2/1 Fish 0", "3/1 Fish 0", "4/1 Dog 1", "4/1 Fish 0", "5/1 Fish 0",
                                        "6/1 Fish 0", "7/1 Dog 1", "7/1 Fish 0", "8/1 Fish 0"}));
    // Dog last fired on 1 July, so only 1 August is left in its count.
    EXPECT_EQ(m_Scheduler->GetTimers()[0].PeriodsPassed, 1u);
}

TEST_F(GameSchedulerTest, AnInactiveOwnerCountsNoMonths) {
    auto cat = std::make_shared<PetTimer>("Cat", 2);
    m_Scheduler->Start(std::make_shared<PetTimer>("Dog", 2));
    m_Scheduler->Start(cat);
    cat->Active = false;
    // Dog reaches 2 and fires on 1 March, while Cat stays at 0.
    RunMonthStarts(2);  // 1 February, 1 March
    cat->Active = true;
    // Cat's first counted month is 1 April, so it fires on 1 May. Had the inactive months counted,
    // it would have fired on 1 March like Dog.
    RunMonthStarts(6);
    EXPECT_EQ(m_Firings->Log,
              (std::vector<std::string>{"3/1 Dog 1", "5/1 Dog 1", "5/1 Cat 1", "7/1 Dog 1", "7/1 Cat 1"}));
}

TEST_F(GameSchedulerTest, OneNameIsOneTimerAndTheLaterStartOwnsIt) {
    auto first = std::make_shared<PetTimer>("Dog", 2);
    auto second = std::make_shared<PetTimer>("Dog", 5);
    m_Scheduler->Start(first);
    RunMonthStarts(1);
    // The second start takes over the month already counted instead of resetting it or adding an
    // entry.
    m_Scheduler->Start(second);
    ASSERT_EQ(m_Scheduler->GetTimers().size(), 1u);
    EXPECT_EQ(m_Scheduler->GetTimers()[0].PeriodsPassed, 1u);
    // The period is now 5: the count goes from 1 on 1 February to 5 on 1 June. Under the first
    // owner's period of 2 there would have been a firing on 1 March.
    RunMonthStarts(5);
    EXPECT_EQ(m_Firings->Log, (std::vector<std::string>{"6/1 Dog 1"}));
}

TEST_F(GameSchedulerTest, SavedMonthsWaitForTheOwnerAndGiveEveryWholePeriod) {
    // The handler is a temporary; the loaded counts stay in m_Scheduler after it is gone.
    LoadInto(*std::make_shared<GameSchedulerSaveHandler>(m_Scheduler),
             Json::parse(R"({"CoreGameTimers":{"Timers":[{"Name":"Dog","PeriodsPassed":7},)"
                         R"({"Name":"Gone","PeriodsPassed":4}]}})"));
    // Not started yet: neither counted nor fired.
    RunMonthStarts(1);
    EXPECT_TRUE(m_Firings->Log.empty());

    m_Scheduler->Start(std::make_shared<PetTimer>("Dog", 3));
    RunMonthStarts(2);
    // The 7 saved months plus 1 March make 8. With a period of 3 that is one firing with 2
    // charges, not two firings, and 8 - 6 = 2 months remain.
    EXPECT_EQ(m_Firings->Log, (std::vector<std::string>{"3/1 Dog 2"}));
    GameSchedulerSaveHandler handler(m_Scheduler);
    // Gone was never started, yet its 4 months are written back unchanged, so an owner that
    // appears later can still claim them.
    EXPECT_EQ(
        SaveOf(handler).dump(),
        R"({"CoreGameTimers":{"Timers":[{"Name":"Dog","PeriodsPassed":2},{"Name":"Gone","PeriodsPassed":4}]}})");

    SaveSystem::RestartSettings bankruptcy;
    // A bankruptcy restart drops the counts of started and waiting timers alike.
    bankruptcy.Bankrupt = true;
    handler.Restart(bankruptcy);
    EXPECT_EQ(SaveOf(handler).dump(), R"({"CoreGameTimers":{"Timers":[]}})");
    // A save without the timers' record must load without an error and leave the list empty.
    LoadInto(handler, Json::object());
    EXPECT_TRUE(m_Scheduler->GetTimers().empty());
}

TEST_F(GameSchedulerTest, SavedAndReloadedTheCountGoesOn) {
    m_Scheduler->Start(std::make_shared<PetTimer>("Dog", 3));
    RunMonthStarts(2);
    GameSchedulerSaveHandler handler(m_Scheduler);
    // Dog's count is 2 here, from 1 February and 1 March.
    const Json save = SaveOf(handler);

    auto reloaded = std::make_shared<GameScheduler>();
    GameSchedulerSaveHandler reloadedHandler(reloaded);
    LoadInto(reloadedHandler, save);
    reloaded->Start(std::make_shared<PetTimer>("Dog", 3));
    // One more month makes 2 + 1 = 3, a full period. A count lost in the save would give 1 and no
    // firing. The calendar has not moved, so the log shows 1 March again.
    reloaded->ReportPeriods(1, *m_Dispatcher);
    EXPECT_EQ(m_Firings->Log, (std::vector<std::string>{"3/1 Dog 1"}));
}

TEST_F(GameSchedulerTest, TimersWithoutHandlerUseUpTheirMonths) {
    m_Scheduler->Start(std::make_shared<InvestmentTimer>());
    RunMonthStarts(1);
    EXPECT_TRUE(m_Firings->Log.empty());
    // The count reached the period of 1 and was used up although no handler took the firing.
    // Otherwise the months would pile up.
    EXPECT_EQ(m_Scheduler->GetTimers()[0].PeriodsPassed, 0u);
}

TEST_F(GameSchedulerTest, AHandlerMayStartTimersWhileFiring) {
    class Spawner final : public GameTimerHandler<InvestmentTimer> {
    public:
        explicit Spawner(std::shared_ptr<GameScheduler> scheduler) : m_Scheduler(std::move(scheduler)) {}

    protected:
        void Fire(InvestmentTimer&, std::uint32_t) override {
            // Twenty additions in one firing are meant to make the scheduler's vector reallocate,
            // so ReportPeriods must not rely on references or iterators into the list across a
            // Fire call.
            for (int i = 0; i < 20; ++i) {
                m_Scheduler->Start(std::make_shared<PetTimer>("Pet" + std::to_string(i), 1));
            }
        }

    private:
        std::shared_ptr<GameScheduler> m_Scheduler;
    };
    GameTimersDispatcher dispatcher({std::make_shared<Spawner>(m_Scheduler)});
    m_Scheduler->Start(std::make_shared<InvestmentTimer>());
    m_Scheduler->ReportPeriods(1, dispatcher);
    // The investment timer and the 20 pets, each under a name of its own.
    EXPECT_EQ(m_Scheduler->GetTimers().size(), 21u);
}

TEST(GameTimersDispatcherTest, TwoHandlersOfOneTypeAreAnError) {
    auto firings = std::make_shared<Firings>();
    auto calendar = std::make_shared<Calendar>();
    // The handlers are separate objects; the clash comes from their equal TimerType, and it shows
    // at construction rather than at the first firing.
    EXPECT_THROW(GameTimersDispatcher({std::make_shared<PetTimerHandler>(calendar, firings),
                                       std::make_shared<PetTimerHandler>(calendar, firings)}),
                 std::invalid_argument);
}

// Bound as the core's game installer binds them.
TEST(GameSchedulerBindingsTest, TheContainerBuildsEveryPart) {
    auto calendar = std::make_shared<Calendar>();
    auto firings = std::make_shared<Firings>();
    di::Container container;
    container.Bind<IGameTimerHandler>().FromInstance(std::make_shared<PetTimerHandler>(calendar, firings));
    container.Bind<GameScheduler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GameSchedulerSaveHandler>().AsSingle();
    container.Bind<GameTimersDispatcher>().AsSingle();
    container.Bind<GameLoop::IComponent>().To<SchedulerGameComponent>().AsSingle();

    container.Resolve<GameScheduler>()->Start(std::make_shared<PetTimer>("Dog", 1));
    // The calendar is set straight to a month start, so a single NextDay call counts one month
    // without a loop.
    calendar->Set(*GameDates::FromYmd(2023, 4, 1), *GameDates::FromYmd(2023, 4, 1));
    container.Resolve<GameLoop::IComponent>()->NextDay(*calendar);
    EXPECT_EQ(firings->Log, (std::vector<std::string>{"4/1 Dog 1"}));
    // The count of 0 after the firing shows that the save handler and the day component share one
    // scheduler.
    EXPECT_EQ(SaveOf(*container.Resolve<SaveSystem::ISaveHandler>()).dump(),
              R"({"CoreGameTimers":{"Timers":[{"Name":"Dog","PeriodsPassed":0}]}})");
}

}  // namespace
}  // namespace GameCore
