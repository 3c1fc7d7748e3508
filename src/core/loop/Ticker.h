#pragma once

#include <memory>

#include "core/loop/Calendar.h"
#include "core/loop/GameLoopExecutor.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace GameView {

// What the screens see of the day clock. A frame that takes the calendar into the first of a
// month or the anniversary of the start posts one update; whatever the frame's days post reaches
// the screens as one post when the frame's days are done.
class Ticker {
public:
    using Inject = di::Deps<GameCore::GameLoopExecutor, GameCore::Calendar, ProjectUtils::UpdateDispatcher>;

    Ticker(std::shared_ptr<GameCore::GameLoopExecutor> loop, std::shared_ptr<GameCore::Calendar> calendar,
           std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    // Only the states before and after the frame are compared: days passed within the frame are
    // not looked at.
    void Update(double dt);

    void Pause() { m_Loop->Pause(); }
    void Resume() { m_Loop->Resume(); }
    bool IsPaused() const { return m_Loop->IsPaused(); }
    double TimeScale() const { return m_Loop->TimeScale(); }
    void SetTimeScale(double scale) { m_Loop->SetTimeScale(scale); }
    double Time() const { return m_Loop->Time(); }

private:
    bool ShouldPost() const { return m_Calendar->IsBeginningOfMonth() || m_Calendar->IsBeginningOfYear(); }

    std::shared_ptr<GameCore::GameLoopExecutor> m_Loop;
    std::shared_ptr<GameCore::Calendar> m_Calendar;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameView
