#include "util/time/RetentionInfo.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace ProjectUtils {

namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// The UTC calendar day of a Unix time, counted from 1970-01-01.
std::int64_t DayOf(std::int64_t unixSeconds) {
    std::int64_t day = unixSeconds / SecondsPerDay;
    return unixSeconds % SecondsPerDay < 0 ? day - 1 : day;
}

}  // namespace

RetentionInfo::RetentionInfo(std::shared_ptr<IServerTime> serverTime) : m_ServerTime(std::move(serverTime)) {
    if (!m_ServerTime) {
        throw std::invalid_argument("RetentionInfo: the server time is required");
    }
}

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
    return day > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(day);
}

void RetentionInfo::Reset(std::int64_t firstLaunchTimeStamp) {
    m_FirstLaunchTimeStamp = firstLaunchTimeStamp;
}

RetentionSaveHandler::RetentionSaveHandler(std::shared_ptr<RetentionInfo> retentionInfo,
                                           std::shared_ptr<IServerTime> serverTime)
    : m_RetentionInfo(std::move(retentionInfo)), m_ServerTime(std::move(serverTime)) {
    if (!m_RetentionInfo || !m_ServerTime) {
        throw std::invalid_argument(
            "RetentionSaveHandler: the retention info and the server time are required");
    }
}

std::optional<FirstLaunchInfo> RetentionSaveHandler::GetState() const {
    if (!m_FirstLaunchTimeStamp) {
        return std::nullopt;
    }
    return FirstLaunchInfo{*m_FirstLaunchTimeStamp};
}

void RetentionSaveHandler::SetState(const std::optional<FirstLaunchInfo>& info) {
    if (info && info->TimeStamp > 0) {
        SetFirstLaunch(info->TimeStamp);
    }
}

void RetentionSaveHandler::OnLoaded() {
    if (!m_FirstLaunchTimeStamp && m_ServerTime->IsAvailable()) {
        SetFirstLaunch(m_ServerTime->GetCurrentTimeStamp());
    }
}

void RetentionSaveHandler::OnSynced(std::int64_t timeStamp) {
    if (!m_FirstLaunchTimeStamp) {
        SetFirstLaunch(timeStamp);
    }
}

void RetentionSaveHandler::SetFirstLaunch(std::int64_t timeStamp) {
    m_FirstLaunchTimeStamp = timeStamp;
    m_RetentionInfo->Reset(timeStamp);
}

RetentionReporter::RetentionReporter(std::shared_ptr<RetentionInfo> retentionInfo)
    : m_RetentionInfo(std::move(retentionInfo)) {
    if (!m_RetentionInfo) {
        throw std::invalid_argument("RetentionReporter: the retention info is required");
    }
}

void RetentionReporter::Refresh() {
    if (m_RetentionInfo->IsSynced()) {
        m_CurrentRetentionDay = m_RetentionInfo->GetRetentionDay();
    }
}

bool RetentionReporter::WasChanged() {
    Refresh();
    return m_CurrentRetentionDay != m_ReportedRetentionDay;
}

void RetentionReporter::MarkAsReported() {
    m_ReportedRetentionDay = m_CurrentRetentionDay;
}

void RetentionReporter::GetUserProps(Statistics::UserProps& props) {
    Refresh();
    if (m_CurrentRetentionDay) {
        props[std::string(TotalDaysProperty)] = *m_CurrentRetentionDay;
    }
}

}  // namespace ProjectUtils
