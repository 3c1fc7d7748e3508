#include "core/loop/Ticker.h"

#include "values/Assert.h"

namespace GameView {

Ticker::Ticker(std::shared_ptr<GameCore::GameLoopExecutor> loop, std::shared_ptr<GameCore::Calendar> calendar,
               std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Loop(std::move(loop)),
      m_Calendar(std::move(calendar)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Loop);
    DebugUtils::Assert::IsNotNull(m_Calendar);
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
}

void Ticker::Update(double dt) {
    const bool before = ShouldPost();
    m_Loop->Update(dt);
    if (!before && ShouldPost()) {
        m_UpdateDispatcher->Post();
    }
}

void TickerBehaviour::Update(float deltaTime) {
    if (m_Ticker) {
        m_Ticker->Update(static_cast<double>(deltaTime) * m_TimeScale);
    }
}

void GamePauseBehaviour::DoPause() {
    if (m_Ticker) {
        m_Ticker->Pause();
        m_Paused = true;
    }
}

void GamePauseBehaviour::Start() {
    m_Started = true;
    DoPause();
}

void GamePauseBehaviour::OnEnable() {
    // The first activation is paused by Start.
    if (m_Started) {
        DoPause();
    }
}

void GamePauseBehaviour::OnDisable() {
    if (m_Paused) {
        m_Ticker->Resume();
        m_Paused = false;
    }
}

}  // namespace GameView
