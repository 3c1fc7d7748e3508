/*
 * Reports the retention day from a held copy that is refreshed only while RetentionInfo is synced.
 */
#include "util/time/RetentionReporter.h"

#include <memory>
#include <string>

#include "frame/session/IUserPropsSource.h"
#include "util/time/RetentionInfo.h"

namespace ProjectUtils {

RetentionReporter::RetentionReporter(std::shared_ptr<RetentionInfo> retentionInfo)
    : m_RetentionInfo(std::move(retentionInfo)) {}

void RetentionReporter::Refresh() {
    // Without this check the 0 of an unsynced RetentionInfo would replace the last known day.
    if (m_RetentionInfo->IsSynced()) {
        m_CurrentRetentionDay = m_RetentionInfo->GetRetentionDay();
    }
}

bool RetentionReporter::WasChanged() {
    Refresh();
    // Both are empty until a first day is read, and so compare equal.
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
