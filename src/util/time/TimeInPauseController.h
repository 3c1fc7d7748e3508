#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/session/ISessionHandler.h"
#include "util/time/IServerTime.h"
#include "util/time/TimeInPause.h"

namespace ProjectUtils {

// Keeps the pause start across a restart of the application: the save stores the server time of
// the save, which is where the time away begins if the application is closed after it.
class TimeInPauseController final : public SaveSystem::RecordHandler<TimeInPauseController, std::int64_t>,
                                    public ISessionHandler {
public:
    static constexpr std::string_view SaveKey = "PausedTime";

    using Inject = di::Deps<TimeInPause, IServerTime>;

    TimeInPauseController(std::shared_ptr<TimeInPause> timeInPause, std::shared_ptr<IServerTime> serverTime);

    // Unix seconds on server time; nothing while the server clock is unavailable.
    std::optional<std::int64_t> GetState() const;
    void SetState(std::optional<std::int64_t> timeStamp);
    void Restart(const SaveSystem::RestartSettings& settings) override {}

    void OnResumeSession(SessionStatus status) override;
    void OnPauseSession() override;

private:
    std::shared_ptr<TimeInPause> m_TimeInPause;
    std::shared_ptr<IServerTime> m_ServerTime;
};

}  // namespace ProjectUtils
