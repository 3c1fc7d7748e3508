/*
 * Tests the day clock from frame time down to the components, then the game-over rule, the
 * calendar events and the ticker's posts. The fixture builds a real calendar and loop with a
 * game-over switch the tests set by hand, and fakes write their names into one journal, so its
 * lines show who ran and in which order. Days are counted from the calendar, whose date is moved
 * by the calendar component. The ticker fixture builds on the same loop and counts posts instead.
 */
#include "core/loop/GameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/items/GameDate.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/CalendarReporter.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/GameOver.h"
#include "core/loop/GameOverHandler.h"
#include "core/loop/Ticker.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"

namespace GameCore {
namespace {

struct Journal {
    std::vector<std::string> Lines;
};

class FakeGameOver final : public GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return Finished; }
    bool Finished = false;
};

// Writes its name each day and, when given a game-over switch, turns it on, so the game ends right
// after this component.
class RecordingComponent final : public GameLoop::IComponent {
public:
    RecordingComponent(std::string name, Journal& journal, FakeGameOver* finishes = nullptr)
        : m_Name(std::move(name)), m_Journal(journal), m_Finishes(finishes) {}
    void NextDay(Calendar&) override {
        m_Journal.Lines.push_back(m_Name);
        if (m_Finishes) {
            m_Finishes->Finished = true;
        }
    }

private:
    std::string m_Name;
    Journal& m_Journal;
    FakeGameOver* m_Finishes;
};

class RecordingHandler final : public GameLoop::IGameOverHandler {
public:
    RecordingHandler(std::string name, Journal& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void OnGameOver() override { m_Journal.Lines.push_back(m_Name); }

private:
    std::string m_Name;
    Journal& m_Journal;
};

class GameLoopTest : public ::testing::Test {
protected:
    GameLoopTest() {
        const GameDate start = *GameDates::FromYmd(2023, 1, 10);
        calendar->Set(start, start);
        // Runs first, so the date has already moved when the later components are called.
        loop->AddComponent(std::make_shared<CalendarComponent>());
        loop->AddComponent(std::make_shared<RecordingComponent>("day", journal));
    }

    // One whole day per call of Update at scale 1.
    std::size_t Days() const {
        // Assumes the fixture's start of 10 January 2023; a test that sets another start date
        // still gets days counted from this one.
        return static_cast<std::size_t>(
            GameDates::DaysBetween(*GameDates::FromYmd(2023, 1, 10), calendar->GetCurrentDate()).count());
    }

    Journal journal;
    std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
    std::shared_ptr<FakeGameOver> gameOver = std::make_shared<FakeGameOver>();
    // Declared after the calendar and the switch, because members are initialised in declaration
    // order and the loop takes both; the executor below takes the loop in turn.
    std::shared_ptr<GameLoop> loop = std::make_shared<GameLoop>(calendar, gameOver);
    GameLoopExecutor executor{loop, 1.0};
};

TEST_F(GameLoopTest, EveryWholeDayCollectedRunsAndTheRestIsKept) {
    executor.Update(3.5);
    EXPECT_EQ(Days(), 3u);
    EXPECT_DOUBLE_EQ(executor.Time(), 0.5);
    executor.Update(0.5);
    EXPECT_EQ(Days(), 4u);
    // A long frame catches up every day.
    executor.Update(400.0);
    EXPECT_EQ(Days(), 404u);
}

TEST_F(GameLoopTest, AtTenfoldSpeedATenthOfASecondIsADay) {
    executor.SetTimeScale(10.0);
    for (int frame = 0; frame < 5; ++frame) {
        // 0.1 times 10 gives 1.0, one whole day a frame.
        executor.Update(0.1);
        EXPECT_EQ(Days(), static_cast<std::size_t>(frame + 1));
    }
    executor.ResetTimeScale();
    EXPECT_DOUBLE_EQ(executor.TimeScale(), 1.0);
}

TEST_F(GameLoopTest, PausedFrameTimeIsDroppedAndPausesNest) {
    executor.Update(0.75);
    executor.Pause();
    executor.Pause();
    // Two pauses are open, so these 5 seconds are lost; after one Resume the next 5 are lost as
    // well.
    executor.Update(5.0);
    executor.Resume();
    EXPECT_TRUE(executor.IsPaused());
    executor.Update(5.0);
    executor.Resume();
    EXPECT_FALSE(executor.IsPaused());
    EXPECT_EQ(Days(), 0u);
    EXPECT_DOUBLE_EQ(executor.Time(), 0.75);
    // The 0.75 from before the pauses was kept and now makes a whole day.
    executor.Update(0.25);
    EXPECT_EQ(Days(), 1u);
}

TEST_F(GameLoopTest, AGameOverEndsTheDayAfterItsComponentAndRunsTheHandlersInOrder) {
    loop->AddComponent(std::make_shared<RecordingComponent>("welfare", journal, gameOver.get()));
    loop->AddComponent(std::make_shared<RecordingComponent>("age", journal));
    loop->AddGameOverHandler(std::make_shared<RecordingHandler>("state", journal));
    loop->AddGameOverHandler(std::make_shared<RecordingHandler>("statistics", journal));
    loop->AddGameOverHandler(std::make_shared<RecordingHandler>("trigger", journal));

    executor.Update(1.0);
    // "age" is missing because the switch went on in "welfare", the component before it.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"day", "welfare", "state", "statistics", "trigger"}));

    // Finished: later frames use their time up without running days.
    executor.Update(3.0);
    EXPECT_EQ(Days(), 1u);
    EXPECT_DOUBLE_EQ(executor.Time(), 0.0);
    EXPECT_EQ(journal.Lines.size(), 5u);

    // A recovery lets days run again, and the next passage into game over runs the handlers again.
    gameOver->Finished = false;
    // "welfare" turns the switch on again, so this day adds the same five lines and the journal
    // goes from 5 to 10.
    executor.Update(1.0);
    EXPECT_EQ(Days(), 2u);
    EXPECT_EQ(journal.Lines.size(), 10u);
}

TEST_F(GameLoopTest, AComponentAddedDuringADayRunsTheSameDay) {
    class Adder final : public GameLoop::IComponent {
    public:
        Adder(GameLoop& loop, Journal& journal) : m_Loop(loop), m_Journal(journal) {}
        void NextDay(Calendar&) override {
            // Without the flag every further day would add one more component.
            if (!m_Added) {
                m_Added = true;
                m_Loop.AddComponent(std::make_shared<RecordingComponent>("late", m_Journal));
            }
        }

    private:
        GameLoop& m_Loop;
        Journal& m_Journal;
        bool m_Added = false;
    };
    loop->AddComponent(std::make_shared<Adder>(*loop, journal));
    // Called on the loop directly, for exactly one day: the size grows while the loop walks the
    // list, so "late" is reached.
    loop->UpdateComponents();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"day", "late"}));
}

TEST_F(GameLoopTest, NextDayRunsNothingOnceFinished) {
    gameOver->Finished = true;
    loop->NextDay();
    EXPECT_TRUE(journal.Lines.empty());
    EXPECT_FALSE(loop->IsPlaying());
}

TEST(GameOverTest, HealthHappinessOrLifeEnergyAtZeroEndsTheLife) {
    auto health = std::make_shared<Welfare>();
    auto happiness = std::make_shared<Welfare>();
    auto life = std::make_shared<LifeTime>();
    GameOver gameOver(health, happiness, life);
    health->Set(1);
    happiness->Set(1);
    life->Set(17, 0.5);
    EXPECT_FALSE(gameOver.IsGameFinished());
    health->Set(0);
    EXPECT_TRUE(gameOver.IsGameFinished());
    health->Set(50);
    // The loss is larger than what is left: 5 from 1 still has to count as empty.
    happiness->Sub(5);
    EXPECT_TRUE(gameOver.IsGameFinished());
    // Health and happiness are both back at 50, so only the life energy can end the game here.
    happiness->Set(50);
    life->SubLifeEnergy(1);
    EXPECT_TRUE(gameOver.IsGameFinished());

    auto state = std::make_shared<ProjectUtils::GameState>();
    state->Status = ProjectUtils::GameStatus::Active;
    GameOverHandler(state).OnGameOver();
    EXPECT_EQ(state->Status, ProjectUtils::GameStatus::Finished);
}

TEST(CalendarReporterTest, RaisesTheMonthThenTheYearEvent) {
    Calendar calendar;
    const GameDate start = *GameDates::FromYmd(2023, 3, 1);
    calendar.Set(start, start);
    CalendarReporter reporter;
    std::vector<std::string> events;
    // Registered before the month listener, yet heard second: the order comes from the reporter,
    // not from the registration.
    reporter.BeginingOfYearEvent().AddListener([&] { events.push_back("year"); });
    const int month = reporter.BeginingOfMonthEvent().AddListener([&] { events.push_back("month"); });
    reporter.NextDay(calendar);
    EXPECT_EQ(events, (std::vector<std::string>{"month", "year"}));
    reporter.BeginingOfMonthEvent().RemoveListener(month);
    // 2 March is neither a month start nor the anniversary, so the count stays at 2 with the year
    // listener still attached.
    calendar.NextDay();
    reporter.NextDay(calendar);
    EXPECT_EQ(events.size(), 2u);
}

class TickerTest : public GameLoopTest {
protected:
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        void OnUpdate() override { ++Posts; }
        int Posts = 0;
    };

    TickerTest() { dispatcher->AddObserver(&counter, 0); }
    // The dispatcher was given the counter's address, so it is removed before the members are
    // destroyed.
    ~TickerTest() override { dispatcher->RemoveObserver(&counter); }

    void StartOn(int y, int m, int d) {
        const GameDate start = *GameDates::FromYmd(y, m, d);
        calendar->Set(start, start);
    }

    Counter counter;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // A second executor over the same loop, since the ticker needs shared ownership; the fixture's
    // own one stays idle in these tests.
    std::shared_ptr<GameLoopExecutor> shared = std::make_shared<GameLoopExecutor>(loop, 1.0);
    GameView::Ticker ticker{shared, calendar, dispatcher};
};

TEST_F(TickerTest, PostsOnceWhenAFrameEntersAMonthStart) {
    StartOn(2023, 1, 30);
    ticker.Update(1.0);  // 31 January
    EXPECT_EQ(counter.Posts, 0);
    ticker.Update(1.0);  // 1 February
    EXPECT_EQ(counter.Posts, 1);
    ticker.Update(1.0);
    EXPECT_EQ(counter.Posts, 1);
}

TEST_F(TickerTest, AMonthStartThatIsAlsoTheAnniversaryPostsOnce) {
    StartOn(2023, 3, 1);
    ticker.Update(1.0);
    EXPECT_EQ(counter.Posts, 0);  // the first day of a life is already the anniversary
    ticker.Update(364.0);         // to 1 March 2024: day 61, not the anniversary (day 60 = 29 Feb)
    EXPECT_EQ(counter.Posts, 1);
}

TEST_F(TickerTest, OnlyTheStatesBeforeAndAfterTheFrameCount) {
    StartOn(2023, 1, 15);
    ticker.Update(30.0);  // through 1 February to 14 February: nothing at the end of the frame
    EXPECT_EQ(counter.Posts, 0);
    // The start date stays on 15 January while the current date moves to the 31st.
    calendar->Set(*GameDates::FromYmd(2023, 1, 15), *GameDates::FromYmd(2023, 1, 31));
    ticker.Update(1.0);  // 1 February
    EXPECT_EQ(counter.Posts, 1);
    ticker.Update(28.0);  // ends on 1 March, but began on a month start
    EXPECT_EQ(counter.Posts, 1);
}

TEST_F(TickerTest, ForwardsPauseAndTimeScale) {
    ticker.Pause();
    EXPECT_TRUE(ticker.IsPaused());
    ticker.Update(3.0);
    EXPECT_EQ(Days(), 0u);
    ticker.Resume();
    ticker.SetTimeScale(10.0);
    // 0.25 s at scale 10 is 2.5 days: two run and 0.5 is kept.
    ticker.Update(0.25);
    EXPECT_EQ(Days(), 2u);
    EXPECT_NEAR(ticker.Time(), 0.5, 1e-9);
}

}  // namespace
}  // namespace GameCore
