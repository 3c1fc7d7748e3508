#pragma once

#include <cstdint>
#include <string>

#include "core/catalogue/JobLibrary.h"

namespace MiniGames {

// A game opens with its job, or any job after it in the job table. A job missing from the table
// stands at the top of the range, so that its game never opens.
class UnlockByJobLevelInfo {
public:
    UnlockByJobLevelInfo(std::string gameName, std::string jobName, const CoreItems::JobLibrary& jobs);

    const std::string& GameName() const { return m_GameName; }
    const std::string& JobName() const { return m_JobName; }
    const std::string& GetFirstSuitableJob() const { return m_JobName; }
    std::uint32_t JobOrder() const { return m_JobOrder; }

private:
    std::string m_GameName;
    std::string m_JobName;
    std::uint32_t m_JobOrder;
};

}  // namespace MiniGames
