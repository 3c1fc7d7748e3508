/*
 * Marks the next job's name, the job category and that job's section while the next job is active.
 * Resolve and Follows are inherited, so a resolved marker repeats this whole check each time it is
 * asked.
 */
#include "ui/items/markers/JobMarkersSet.h"

#include <string>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;

JobMarkersSet::JobMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                             std::shared_ptr<const CoreItems::JobLibrary> jobLibrary)
    : m_NextJob(std::move(nextJob)), m_JobLibrary(std::move(jobLibrary)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

bool JobMarkersSet::IsMarked(std::string_view name) const {
    // Comes first so that the job's name and section are read only while there is an active next
    // job.
    if (m_NextJob == nullptr || !m_NextJob->IsActive()) {
        return false;
    }
    const std::string jobName = m_NextJob->GetNextJobName();
    return name == jobName || name == ItemsCategory::Job ||
           name == ItemsCategory::JobSection(m_NextJob->GetNextJobSection());
}

}  // namespace Markers
