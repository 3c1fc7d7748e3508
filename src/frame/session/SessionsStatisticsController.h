/*
 * Links the shared session counter to the save, the session events and the user property reports.
 * Saving goes through GetState and SetState, a resume may raise the count, and reporting compares
 * it with the last count marked as reported. The count itself lives in SessionsStatistics, so
 * other holders of that object see the same number.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/session/ISessionHandler.h"
#include "frame/session/IUserPropsSource.h"
#include "frame/session/SessionsStatistics.h"
#include "frame/session/SessionsStatisticsState.h"

namespace ProjectUtils {

// Counts new sessions, keeps the count in the save across every new life, and reports it as the
// user property "total_sessions".
class SessionsStatisticsController final
    : public SaveSystem::RecordHandler<SessionsStatisticsController, SessionsStatisticsState>,
      public ISessionHandler,
      public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view SaveKey = "SessionsStatistics";
    static constexpr std::string_view TotalSessionsProperty = "total_sessions";

    using Inject = di::Deps<SessionsStatistics>;

    explicit SessionsStatisticsController(std::shared_ptr<SessionsStatistics> statistics);

    SessionsStatisticsState GetState() const { return {m_Statistics->SessionsCount()}; }
    void SetState(const std::optional<SessionsStatisticsState>& state);
    // Empty on purpose of the rule above: a new life leaves the count as it is.
    void Restart(const SaveSystem::RestartSettings& settings) override {}

    void OnResumeSession(SessionStatus status) override;
    void OnPauseSession() override {}

    void Reset() override {}
    bool WasChanged() override;
    void MarkAsReported() override;
    void GetUserProps(Statistics::UserProps& props) override;

private:
    std::shared_ptr<SessionsStatistics> m_Statistics;
    // Empty until the first MarkAsReported. It is not part of the saved state, so a newly created
    // controller has its count to report even when the loaded number is unchanged.
    std::optional<std::int32_t> m_ReportedCount;
};

}  // namespace ProjectUtils
