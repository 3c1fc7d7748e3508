/*
 * Decides whether the game is completed by comparing two positions in the job table, the best job
 * of this life and the configured final job. Both are read on every call, so a newly reported job
 * counts at once.
 */
#include "core/queries/CoreInfo.h"

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "values/Assert.h"

namespace GameCore {

CoreInfo::CoreInfo(std::shared_ptr<const BestJobInfo> bestJob,
                   std::shared_ptr<const CoreItems::JobLibrary> jobLibrary, std::string finalJobName)
    : m_BestJob(std::move(bestJob)),
      m_JobLibrary(std::move(jobLibrary)),
      m_FinalJobName(std::move(finalJobName)) {
    DebugUtils::Assert::IsNotNull(m_BestJob);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

bool CoreInfo::IsGameCompleted() const {
    return m_BestJob->BestJobInCurrentGameOrder() >= m_JobLibrary->GetOrder(m_FinalJobName);
}

}  // namespace GameCore
