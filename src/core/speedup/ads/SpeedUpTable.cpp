/*
 * Builds and searches the tables that map a timer's full length to its step. The Steps lists name
 * the longest length each step covers and must rise; Fill turns these upper bounds into keys that
 * are lower bounds, the form Find relies on.
 */
#include "core/speedup/ads/SpeedUpTable.h"

#include <iterator>

namespace Ads {

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

}  // namespace

SpeedUpTable::Steps SpeedUpTable::VideoSpeedUpTable() {
    return {{minutes(5), minutes(1)},
            {minutes(10), minutes(2)},
            {minutes(15), minutes(3)},
            {hours(1), minutes(5)},
            {hours(24), minutes(10)}};
}

SpeedUpTable::Steps SpeedUpTable::TicketsSpeedUpTable() {
    return {{minutes(5), seconds(30)},
            {minutes(10), minutes(1)},
            {minutes(15), seconds(90)},
            {hours(1), seconds(150)},
            {hours(24), minutes(5)}};
}

SpeedUpTable::Table SpeedUpTable::Fill(const Steps& steps) {
    Table table;
    platform::TimeSpan key = platform::TimeSpan::zero();
    for (const auto& [bound, step] : steps) {
        // A step is stored under the first length it covers: for videos 1 minute at 0, 2 minutes
        // at 5:01, 3 minutes at 10:01. The last bound never becomes a key, so lengths beyond 24
        // hours keep the last step.
        table[key] = step;
        key = bound + seconds(1);
    }
    return table;
}

platform::TimeSpan SpeedUpTable::Find(const Table& table, platform::TimeSpan key) {
    // The first key above the length; the entry before it applies. For videos 8 minutes lies
    // between 5:01 and 10:01 and gets 2 minutes.
    auto found = table.upper_bound(key);
    // True for an empty table or a length below the first key, where std::prev would have no entry
    // to step back to.
    if (found == table.begin()) {
        return platform::TimeSpan::zero();
    }
    return std::prev(found)->second;
}

}  // namespace Ads
