#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "frame/Worker.h"
#include "platform/culture/Culture.h"
#include "util/time/Notice.h"

// Countdowns on server time rather than game time (business unlocks, rocket grades). A countdown
// keeps nothing in the save: its owner stores the start and the reductions it granted, and
// rebuilds the countdown through CooldownUpdater after a load.
namespace ServerCooldown {

using TimeSpan = platform::TimeSpan;
// The zero date-time means "not set".
using DateTime = platform::DateTime;

// The clock countdowns read: the server-synchronised clock, which can be untrusted for a while.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual bool IsAvailable() const = 0;
    virtual DateTime GetCurrentDateTime() const = 0;
};

struct CooldownInfo {
    DateTime StartTime{};
    // The length, reductions already taken off.
    TimeSpan Cooldown{};
    // The fraction done when the record was made; not clamped.
    double Fill = 0.0;
};

struct CooldownReduceInfo {
    TimeSpan ReducedDuration{};
    std::int32_t CountOfReduces = 0;
};

// Rebuilds a saved countdown for the present moment.
class CooldownUpdater {
public:
    using Inject = di::Deps<IServerTime>;

    explicit CooldownUpdater(std::shared_ptr<IServerTime> serverTime);

    // An unset start is taken as now. The cooldown is the length less the reduction while the
    // reduced end is ahead, else zero; the fill is measured against the unreduced end.
    CooldownInfo GetUpdatedCooldown(const CooldownInfo& info, const CooldownReduceInfo& reduce) const;

private:
    std::shared_ptr<IServerTime> m_ServerTime;
};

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
