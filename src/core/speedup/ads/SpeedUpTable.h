#pragma once

#include <chrono>
#include <map>
#include <utility>
#include <vector>

#include "platform/culture/Culture.h"

namespace Ads {

// What one video takes off a timer and what one ticket buys, by the timer's full length.
class SpeedUpTable {
public:
    using Steps = std::vector<std::pair<platform::TimeSpan, platform::TimeSpan>>;

    static Steps VideoSpeedUpTable();
    static Steps TicketsSpeedUpTable();

    SpeedUpTable(const Steps& ticketsSpeedUp, const Steps& videoSpeedUp)
        : m_TicketsSpeedUp(Fill(ticketsSpeedUp)), m_VideoSpeedUp(Fill(videoSpeedUp)) {}

    platform::TimeSpan GetSpeedUpForVideo(platform::TimeSpan totalDuration) const {
        return Find(m_VideoSpeedUp, totalDuration);
    }
    platform::TimeSpan GetSpeedUpForTickets(platform::TimeSpan totalDuration) const {
        return Find(m_TicketsSpeedUp, totalDuration);
    }

private:
    using Table = std::map<platform::TimeSpan, platform::TimeSpan>;
    // A timer exactly at a bound still takes that bound's step; one a second longer the next.
    static Table Fill(const Steps& steps);
    static platform::TimeSpan Find(const Table& table, platform::TimeSpan key);

    Table m_TicketsSpeedUp;
    Table m_VideoSpeedUp;
};

}  // namespace Ads
