/*
 * Ties a game to the job that opens it, looking up the job's order once, at construction.
 */
#include "minigames/hub/UnlockByJobLevelInfo.h"

#include "values/Assert.h"

namespace MiniGames {

// The order is looked up through m_JobName because jobName has been moved from by then; m_JobName
// must stay declared before m_JobOrder.
UnlockByJobLevelInfo::UnlockByJobLevelInfo(std::string gameName, std::string jobName,
                                           const CoreItems::JobLibrary& jobs)
    : m_GameName(std::move(gameName)),
      m_JobName(std::move(jobName)),
      m_JobOrder(static_cast<std::uint32_t>(jobs.GetOrder(m_JobName))) {
    DebugUtils::Assert::IsNotEmpty(m_GameName);
    DebugUtils::Assert::IsNotEmpty(m_JobName);
}

}  // namespace MiniGames
