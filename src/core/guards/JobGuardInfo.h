#pragma once

#include <cstdint>
#include <string>

#include "core/catalogue/JobLibrary.h"

namespace GameCore {

// A tag and the job that opens it, with the job's row in the job table looked up once.
struct JobGuardInfo {
    // The order of a job the table does not have: never reached.
    static constexpr std::uint32_t UnknownJobOrder = 0xFFFFFFFFu;

    JobGuardInfo(std::string tag, const CoreItems::JobLibrary& library, std::string jobName);

    std::string Tag;
    std::string JobName;
    std::uint32_t JobOrder;
};

}  // namespace GameCore
