#pragma once

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/queries/ICoreInfo.h"

namespace GameCore {

// Completed once this life's best job stands at or past the final job in the job table. A table
// without the final job counts every game as completed.
class CoreInfo final : public ICoreInfo {
public:
    static constexpr const char* FinalJob = "Job7.9";

    CoreInfo(std::shared_ptr<const BestJobInfo> bestJob,
             std::shared_ptr<const CoreItems::JobLibrary> jobLibrary, std::string finalJobName);

    bool IsGameCompleted() const override;

private:
    std::shared_ptr<const BestJobInfo> m_BestJob;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::string m_FinalJobName;
};

}  // namespace GameCore
