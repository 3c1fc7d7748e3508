/*
 * Passes the count between the save, the session events and the user property reports, leaving the
 * counting itself to SessionsStatistics.
 */
#include "frame/session/SessionsStatisticsController.h"

#include <memory>
#include <optional>
#include <string>

#include "frame/session/IUserPropsSource.h"
#include "frame/session/SessionsStatistics.h"
#include "frame/session/SessionsStatisticsState.h"

namespace ProjectUtils {

SessionsStatisticsController::SessionsStatisticsController(std::shared_ptr<SessionsStatistics> statistics)
    : m_Statistics(std::move(statistics)) {}

void SessionsStatisticsController::SetState(const std::optional<SessionsStatisticsState>& state) {
    // A save without this record gives the default state, so the count goes to 0 instead of
    // keeping its former value.
    m_Statistics->Reset(state.value_or(SessionsStatisticsState{}).SessionsCount);
}

void SessionsStatisticsController::OnResumeSession(SessionStatus status) {
    // True for SessionRestarted and ApplicationRestarted; a short pause ends in SessionResumed and
    // adds nothing.
    if (IsNewSession(status)) {
        m_Statistics->ReportNewSession();
    }
}

bool SessionsStatisticsController::WasChanged() {
    // An empty optional differs from any number, so even a count of 0 is a change until it is
    // marked.
    return m_ReportedCount != m_Statistics->SessionsCount();
}

void SessionsStatisticsController::MarkAsReported() {
    m_ReportedCount = m_Statistics->SessionsCount();
}

void SessionsStatisticsController::GetUserProps(Statistics::UserProps& props) {
    props[std::string(TotalSessionsProperty)] = m_Statistics->SessionsCount();
}

}  // namespace ProjectUtils
