/*
 * Counts retention days as a difference of UTC calendar days, not of elapsed 24-hour spans, from
 * the first launch given to Reset.
 */
#include "util/time/RetentionInfo.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "util/time/IServerTime.h"

namespace ProjectUtils {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// The UTC calendar day of a Unix time, counted from 1970-01-01.
std::int64_t DayOf(std::int64_t unixSeconds) {
    std::int64_t day = unixSeconds / SecondsPerDay;
    // Division cuts towards zero, so -5 / 86400 gives 0 although that moment lies on day -1; the
    // negative remainder marks the case.
    return unixSeconds % SecondsPerDay < 0 ? day - 1 : day;
}

}  // namespace

RetentionInfo::RetentionInfo(std::shared_ptr<IServerTime> serverTime) : m_ServerTime(std::move(serverTime)) {}

bool RetentionInfo::IsSynced() const {
    return m_FirstLaunchTimeStamp.has_value() && m_ServerTime->IsAvailable();
}

std::uint32_t RetentionInfo::GetRetentionDay() const {
    if (!IsSynced()) {
        return 0;
    }
    const std::int64_t first = DayOf(*m_FirstLaunchTimeStamp);
    const std::int64_t today = DayOf(m_ServerTime->GetCurrentTimeStamp());
    if (today < first) {
        return 0;
    }
    const std::int64_t day = today - first + 1;
    // Held to the type's maximum, because a plain cast would wrap to a wrong, smaller day.
    return day > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(day);
}

void RetentionInfo::Reset(std::int64_t firstLaunchTimeStamp) {
    m_FirstLaunchTimeStamp = firstLaunchTimeStamp;
}

}  // namespace ProjectUtils
