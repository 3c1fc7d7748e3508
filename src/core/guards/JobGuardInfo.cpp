/*
 * Resolves a job name to its order once, at construction.
 */
#include "core/guards/JobGuardInfo.h"

#include <cstdint>
#include <string>

#include "core/catalogue/JobLibrary.h"

namespace GameCore {

// JobOrder is computed from the member JobName, so JobName must stay declared before it.
JobGuardInfo::JobGuardInfo(std::string tag, const CoreItems::JobLibrary& library, std::string jobName)
    : Tag(std::move(tag)),
      JobName(std::move(jobName)),
      JobOrder(static_cast<std::uint32_t>(library.GetOrder(JobName))) {}

}  // namespace GameCore
