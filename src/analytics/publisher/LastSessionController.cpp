/*
 * Takes one event out of a list and drops the others with the same key in the same call. The first
 * pass copies the best candidate, the second erases, so the order of the two matters.
 */
#include "analytics/publisher/LastSessionController.h"

#include <algorithm>

namespace Common::BrimbleAnalytics {
namespace {

// The time as a number whatever width it came back in; none when there is no number.
std::optional<double> TimeOf(const BrimbleEvent& event) {
    const auto it = event.CustomProperties.Find("time");
    if (it == event.CustomProperties.end()) {
        return std::nullopt;
    }
    return std::visit(
        [](const auto& v) -> std::optional<double> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                return static_cast<double>(v);
            } else {
                return std::nullopt;
            }
        },
        it->second);
}

}  // namespace

std::optional<BrimbleEvent> LastSessionController::GetLastSessionTimeAndRemoveAll(
    std::vector<BrimbleEvent>& events) const {
    std::optional<BrimbleEvent> best;
    std::optional<double> bestTime;
    for (const auto& event : events) {
        if (event.Key != EventKey) {
            continue;
        }
        const auto time = TimeOf(event);
        // The first match is taken even without a time. After that a strictly greater time
        // replaces it, or any number if the best has none: 12.5, 40, 40 gives the second event.
        if (!best || (time && (!bestTime || *time > *bestTime))) {
            best = event;
            bestTime = time;
        }
    }
    std::erase_if(events, [](const BrimbleEvent& event) { return event.Key == EventKey; });
    // A copy made before the erase, so it stays valid; none when no event had the key.
    return best;
}

}  // namespace Common::BrimbleAnalytics
