/*
 * Constructs the handler around the shared server timer, asserted here because OnOutOfSync uses it
 * without a check.
 */
#include "core/speedup/SpeedUpServerTimeHandler.h"

#include <memory>

#include "core/speedup/SpeedUpServerTimer.h"
#include "values/Assert.h"

namespace GameView {

SpeedUpServerTimeHandler::SpeedUpServerTimeHandler(std::shared_ptr<SpeedUpServerTimer> timer)
    : m_Timer(std::move(timer)) {
    DebugUtils::Assert::IsNotNull(m_Timer);
}

}  // namespace GameView
