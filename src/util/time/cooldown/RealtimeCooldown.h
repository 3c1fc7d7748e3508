#pragma once

#include <chrono>
#include <memory>

#include "di/Deps.h"
#include "frame/Worker.h"
#include "util/time/cooldown/CooldownInfo.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/Notice.h"

namespace ServerCooldown {

// Polls the server clock once a second while it runs: a tick with the time left and the fraction
// done, a disconnection notice for every poll the clock cannot be read, and one completion.
// Owners subscribe before Start: when the clock is available the first reading, and the first
// tick or the completion, happen inside Start.
class RealtimeCooldown {
public:
    static constexpr std::chrono::milliseconds Delay{1000};

    using Inject = di::Deps<IServerTime, ProjectUtils::Worker>;

    RealtimeCooldown(std::shared_ptr<IServerTime> serverTime, std::shared_ptr<ProjectUtils::Worker> worker);
    ~RealtimeCooldown();
    RealtimeCooldown(const RealtimeCooldown&) = delete;
    RealtimeCooldown& operator=(const RealtimeCooldown&) = delete;

    // Refused with a warning while running.
    void Start(const CooldownInfo& info);
    // Shortens a running countdown; completes it at once when nothing is left.
    void ReduceTime(TimeSpan timeSpan);
    // Ends the countdown without completion.
    void Stop();

    // At the last poll; zero when stopped or complete.
    TimeSpan TimeLeft() const;
    bool IsTimerRunning() const;

    Notice<TimeSpan, double>& OnTick();
    Notice<>& OnDisconnected();
    Notice<>& OnComplete();

    struct State;

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
};

}  // namespace ServerCooldown
