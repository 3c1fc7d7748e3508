#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/JobLibrary.h"
#include "ui/items/markers/IMarkersSet.h"
#include "ui/items/markers/NextJobInfo.h"

namespace Markers {

// The next job, "Job" and "JobSection<level>" while the next job can be taken as a whole.
class JobMarkersSet final : public IMarkersSet {
public:
    JobMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                  std::shared_ptr<const CoreItems::JobLibrary> jobLibrary);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const NextJobInfo> m_NextJob;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
};

}  // namespace Markers
