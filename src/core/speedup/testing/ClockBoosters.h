/*
 * Keeps booster time for a test from two sources: a set of names that run without end, and a map
 * from name to finish time on the given clock. Queries look in the set first, then compare the
 * stored finish with the clock's present time, so nothing has to be ticked or removed when the
 * clock moves.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/speedup/IBoosterTimeManager.h"
#include "util/time/IServerTime.h"

namespace GameView::Testing {

// Boosters on a server clock the test moves: granted time runs out with the clock; a name put in
// Active runs until the test takes it out.
class ClockBoosters final : public IBoosterTimeManager {
public:
    explicit ClockBoosters(std::shared_ptr<const ProjectUtils::IServerTime> clock)
        : m_Clock(std::move(clock)) {}

    bool IsActive(std::string_view name) const override {
        return Active.contains(name) || GetTimeRemain(name) > platform::TimeSpan::zero();
    }
    platform::TimeSpan GetTimeRemain(std::string_view name) const override {
        if (Active.contains(name)) {
            return platform::TimeSpan::max();
        }
        const auto found = m_Finish.find(name);
        return found == m_Finish.end()
                   ? platform::TimeSpan::zero()
                   : std::max(found->second - m_Clock->GetCurrentTime(), platform::TimeSpan::zero());
    }
    void AddDuration(std::string_view name, platform::TimeSpan duration, bool) override {
        const ProjectUtils::ServerDateTime now = m_Clock->GetCurrentTime();
        auto [found, added] = m_Finish.try_emplace(std::string(name), now);
        // Counting from the later of the two extends running time but ignores a finish already
        // past: 10 minutes left plus 5 gives 15, while a booster that ended an hour ago gets 5
        // from now.
        found->second = std::max(found->second, now) + duration;
    }

    std::set<std::string, std::less<>> Active;

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Clock;
    std::map<std::string, ProjectUtils::ServerDateTime, std::less<>> m_Finish;
};

}  // namespace GameView::Testing
