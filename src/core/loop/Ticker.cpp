/*
 * Wraps a frame of the day clock: it holds the dispatcher, notes the calendar state, runs the
 * days, then posts if a month start or anniversary was entered.
 */
#include "core/loop/Ticker.h"

#include <memory>

#include "core/loop/Calendar.h"
#include "core/loop/GameLoopExecutor.h"
#include "frame/UpdateDispatcher.h"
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
    // The frame's days post once: the coins, the months of experience and a new month together.
    const ProjectUtils::UpdateDispatcher::Hold hold(*m_UpdateDispatcher);
    const bool before = ShouldPost();
    m_Loop->Update(dt);
    // A frame within 1 February runs no day and starts on a post date, so it does not post again.
    if (!before && ShouldPost()) {
        // The hold still stands here, so this joins the posts of the frame's days.
        m_UpdateDispatcher->Post();
    }
}

}  // namespace GameView
