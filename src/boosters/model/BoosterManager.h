#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boosters/model/Timer.h"
#include "boosters/model/TimerStatus.h"
#include "boosters/save/State.h"
#include "core/speedup/IBoosterTimeManager.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "util/time/IServerTime.h"

namespace GameBoosters {

// The one registry of boosters, by name: a countdown on server time, an unlimited mark and a
// "was used" mark. It knows no effects; features ask it by name.
class BoosterManager final : public GameView::IBoosterTimeManager {
public:
    using TimeSpan = platform::TimeSpan;
    // What an unlimited booster has left.
    static constexpr TimeSpan Unlimited = TimeSpan::max();

    using Inject = di::Deps<ProjectUtils::IServerTime>;
    explicit BoosterManager(di::Required<const ProjectUtils::IServerTime> time);

    TimerStatus GetStatus(std::string_view name) const;
    bool IsActive(std::string_view name) const override { return GetStatus(name) == TimerStatus::Active; }
    bool IsActiveOrPaused(std::string_view name) const { return GetStatus(name) != TimerStatus::Idle; }
    bool IsUnlimited(std::string_view name) const { return m_Unlimited.contains(name); }
    bool IsWasUsed(std::string_view name) const { return m_WasUsed.contains(name); }
    TimeSpan GetTimeRemain(std::string_view name) const override;
    void AddDuration(std::string_view name, TimeSpan duration, bool isIncombustible) override;
    void SetUnlimited(std::string_view name);
    void Deactivate(std::string_view name);
    bool IsIncombustible(std::string_view name) const;
    void UpdatePendingDuration();
    void Pause();
    // Whether a finish time moved.
    bool Resume();
    // The unlimited names, then every timer's, run out or not.
    std::vector<std::string> GetAllActiveBoosters() const;
    // The running timers, in the order they were first granted.
    std::vector<std::string> GetAllActiveLimitedBoosters() const;
    // The same names, each handed to visit, without a list.
    template <class Visit>
    void VisitActiveLimitedBoosters(Visit&& visit) const {
        for (const auto& [name, timer] : m_Timers) {
            if (timer.GetStatus() == TimerStatus::Active) {
                visit(name);
            }
        }
    }
    // Timers that ran out count as used from here on and are not stored.
    State SaveState();
    void RestoreState(const State& state);

    // The named booster's countdown, or null for an unlimited booster or one never granted. The
    // pointer holds while Revision() stands.
    const Timer* GetTimer(std::string_view name) const;
    // Moves on whenever a booster is granted, extended, made unlimited, taken away, paused, resumed
    // or restored: what a view read of the registry holds while it stands, but for the clock
    // running down.
    std::uint64_t Revision() const { return m_Revision; }

private:
    const Timer* Find(std::string_view name) const;
    Timer* Find(std::string_view name);
    void RemoveTimer(std::string_view name);
    void Changed() { ++m_Revision; }

    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    // In the order of their first grant; a handful at most, so a search is cheaper than a map.
    std::vector<std::pair<std::string, Timer>> m_Timers;
    std::set<std::string, std::less<>> m_Unlimited;
    std::set<std::string, std::less<>> m_WasUsed;
    std::uint64_t m_Revision = 0;
};

}  // namespace GameBoosters
