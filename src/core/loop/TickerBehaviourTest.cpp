#include <gtest/gtest.h>

#include <memory>

#include "core/items/GameDate.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GamePauseBehaviour.h"
#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "frame/UpdateDispatcher.h"

namespace GameView {
namespace {

using namespace GameCore;

class NeverOver final : public GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// The day clock driven by the engine's frames through the scene components.
class TickerBehaviourTest : public testing::Test {
protected:
    // Exact in binary: four frames make one game day.
    static constexpr float Frame = 0.25f;

    TickerBehaviourTest() {
        engine::Log::SetConsoleEnabled(false);
        const GameDate start = *GameDates::FromYmd(2024, 5, 17);
        m_Calendar->Set(start, start);
        m_Loop->AddComponent(std::make_shared<CalendarComponent>());
    }
    ~TickerBehaviourTest() override { engine::Log::SetConsoleEnabled(true); }

    int Days() const { return static_cast<int>(m_Calendar->GetTimeInGame().count()); }
    void Frames(int count, float dt = Frame) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(dt);
        }
    }

    TickerBehaviour* AddDriver() {
        auto* driver = m_Scene->AddComponent<TickerBehaviour>();
        driver->Init(m_Ticker);
        return driver;
    }
    GamePauseBehaviour* AddPause(engine::GameObject* object) {
        auto* pause = object->AddComponent<GamePauseBehaviour>();
        pause->Init(m_Ticker);
        return pause;
    }

    engine::Engine m_Engine;
    engine::GameObject* m_Scene = m_Engine.GetScenes().GetActiveScene().CreateObject("Game");
    std::shared_ptr<Calendar> m_Calendar = std::make_shared<Calendar>();
    std::shared_ptr<GameLoop> m_Loop = std::make_shared<GameLoop>(m_Calendar, std::make_shared<NeverOver>());
    std::shared_ptr<GameLoopExecutor> m_Executor = std::make_shared<GameLoopExecutor>(m_Loop, 1.0);
    std::shared_ptr<Ticker> m_Ticker =
        std::make_shared<Ticker>(m_Executor, m_Calendar, std::make_shared<ProjectUtils::UpdateDispatcher>());
};

TEST_F(TickerBehaviourTest, EveryFrameFeedsTheScaledFrameTimeToTheDayClock) {
    TickerBehaviour* driver = AddDriver();
    Frames(4);
    EXPECT_EQ(Days(), 1);
    Frames(2);
    EXPECT_EQ(Days(), 1);
    EXPECT_DOUBLE_EQ(m_Ticker->Time(), 0.5);

    // The scene's own scale and the engine's time scale both apply: 0.5 s a frame, then 0.25 s.
    driver->SetTimeScale(2.0);
    Frames(1);
    EXPECT_EQ(Days(), 2);
    EXPECT_DOUBLE_EQ(m_Ticker->Time(), 0.0);
    m_Engine.GetTime().SetTimeScale(0.5f);
    Frames(3);
    EXPECT_EQ(Days(), 2);
    EXPECT_DOUBLE_EQ(m_Ticker->Time(), 0.75);
    // The executor's own scale (the speed-up) multiplies on top: 2.5 days in one frame.
    m_Ticker->SetTimeScale(10.0);
    Frames(1);
    EXPECT_EQ(Days(), 5);
    EXPECT_DOUBLE_EQ(m_Ticker->Time(), 0.25);
}

TEST_F(TickerBehaviourTest, NoDaysRunWithoutATickerWhileDisabledOrForTimeLongGone) {
    auto* unbound = m_Scene->AddComponent<TickerBehaviour>();
    Frames(8);
    EXPECT_EQ(Days(), 0) << "a driver without a ticker does nothing";
    unbound->Init(m_Ticker);
    Frames(4);
    EXPECT_EQ(Days(), 1);

    m_Scene->SetActive(false);
    Frames(8);
    EXPECT_EQ(Days(), 1);
    m_Scene->SetActive(true);

    // After a long stop the engine hands over a capped frame, not hours of game.
    Frames(1, 3600.0f);
    EXPECT_EQ(Days(), 1);
    EXPECT_LT(m_Ticker->Time(), 1.0);
}

TEST_F(TickerBehaviourTest, APauseScreenStopsDaysFromItsFirstFrameUntilItIsHidden) {
    AddDriver();
    engine::GameObject* dialog = m_Scene->CreateChild("Dialog");
    AddPause(dialog);
    EXPECT_FALSE(m_Ticker->IsPaused()) << "the first activation waits for Start";

    // Start runs before the frame's updates, so the first frame already runs no day.
    Frames(8);
    EXPECT_TRUE(m_Ticker->IsPaused());
    EXPECT_EQ(Days(), 0);
    EXPECT_EQ(m_Ticker->Time(), 0.0) << "time while paused is dropped";

    dialog->SetActive(false);
    EXPECT_FALSE(m_Ticker->IsPaused());
    Frames(4);
    EXPECT_EQ(Days(), 1);

    // Shown again: paused at once, without waiting for a frame.
    dialog->SetActive(true);
    EXPECT_TRUE(m_Ticker->IsPaused());
    Frames(4);
    EXPECT_EQ(Days(), 1);

    // Destroyed while shown: the pause ends with it.
    dialog->Destroy();
    Frames(4);
    EXPECT_FALSE(m_Ticker->IsPaused());
    EXPECT_EQ(Days(), 1);
    Frames(4);
    EXPECT_EQ(Days(), 2);
}

TEST_F(TickerBehaviourTest, PauseScreensNestAndEachResumesOnlyWhatItPaused) {
    AddDriver();
    engine::GameObject* first = m_Scene->CreateChild("First");
    engine::GameObject* second = m_Scene->CreateChild("Second");
    AddPause(first);
    AddPause(second);
    Frames(1);
    EXPECT_TRUE(m_Ticker->IsPaused());

    first->SetActive(false);
    EXPECT_TRUE(m_Ticker->IsPaused());
    // Hidden twice, resumed once.
    first->SetActive(false);
    EXPECT_TRUE(m_Ticker->IsPaused());
    second->SetActive(false);
    EXPECT_FALSE(m_Ticker->IsPaused());

    // A third hold from elsewhere (the tutorial) outlives both screens.
    m_Ticker->Pause();
    first->SetActive(true);
    first->SetActive(false);
    EXPECT_TRUE(m_Ticker->IsPaused());
    m_Ticker->Resume();
    EXPECT_FALSE(m_Ticker->IsPaused());
}

TEST_F(TickerBehaviourTest, AScreenHiddenBeforeItsFirstFramePausesOnlyOnceShown) {
    AddDriver();
    engine::GameObject* dialog = m_Scene->CreateChild("Dialog");
    AddPause(dialog);
    dialog->SetActive(false);
    EXPECT_FALSE(m_Ticker->IsPaused());
    Frames(4);
    EXPECT_EQ(Days(), 1) << "Start has not run, so nothing was paused";

    dialog->SetActive(true);
    EXPECT_FALSE(m_Ticker->IsPaused()) << "the first enabling leaves the pause to Start";
    Frames(1);
    EXPECT_TRUE(m_Ticker->IsPaused());
    dialog->SetActive(false);
    EXPECT_FALSE(m_Ticker->IsPaused());

    // Without a ticker the screen takes and gives back nothing.
    engine::GameObject* unbound = m_Scene->CreateChild("Unbound");
    unbound->AddComponent<GamePauseBehaviour>();
    Frames(1);
    unbound->SetActive(false);
    unbound->SetActive(true);
    EXPECT_FALSE(m_Ticker->IsPaused());
}

}  // namespace
}  // namespace GameView
