#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/session/ISessionHandler.h"
#include "platform/Clocks.h"

namespace ProjectUtils {

// Turns application pauses and resumes into sessions: a resume after a pause of at least the
// limit, or with the clock now earlier than at the pause, starts a new session.
class SessionDispatcher {
public:
    static constexpr std::chrono::seconds MaxSuspendDuration{5 * 60};

    using Inject = di::Deps<platform::ILocalClock, std::chrono::seconds>;

    // The device clock is read in UTC, so a daylight-saving switch during a pause is no clock move.
    SessionDispatcher(di::Required<platform::ILocalClock> time, std::chrono::seconds maxSuspendDuration);

    // Handlers are not owned; each is registered at most once.
    void AddHandler(ISessionHandler* handler);
    void RemoveHandler(ISessionHandler* handler);

    void OnPause();
    void OnResume();
    void InvokeOnResume(SessionStatus status);
    void InvokeOnPause();

    // What a resume would report now.
    SessionStatus GetStatus() const;

private:
    std::shared_ptr<platform::ILocalClock> m_Time;
    std::chrono::seconds m_MaxSuspendDuration;
    std::optional<std::int64_t> m_SuspendTime;
    std::vector<ISessionHandler*> m_Handlers;
};

}  // namespace ProjectUtils
