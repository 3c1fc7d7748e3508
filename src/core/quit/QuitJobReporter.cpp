/*
 * Sends one event per quit job with the job's name as its single parameter, or nothing while no
 * reporter is bound.
 */
#include "core/quit/QuitJobReporter.h"

#include <string>

namespace GameCore {

QuitJobReporter::QuitJobReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter)
    : m_Reporter(std::move(reporter)) {}

void QuitJobReporter::OnQuit(std::string_view jobName) {
    if (m_Reporter) {
        m_Reporter->LogEvent(EventName, {{std::string(JobKey), std::string(jobName)}});
    }
}

}  // namespace GameCore
