/*
 * Keeps the first launch that goes into the save and mirrors it into RetentionInfo. OnLoaded and
 * OnSynced act only while no time is held, so a stored time must arrive through SetState before
 * them to take precedence.
 */
#include "util/time/RetentionSaveHandler.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "util/time/FirstLaunchInfo.h"
#include "util/time/IServerTime.h"
#include "util/time/RetentionInfo.h"

namespace ProjectUtils {

RetentionSaveHandler::RetentionSaveHandler(std::shared_ptr<RetentionInfo> retentionInfo,
                                           std::shared_ptr<IServerTime> serverTime)
    : m_RetentionInfo(std::move(retentionInfo)), m_ServerTime(std::move(serverTime)) {}

std::optional<FirstLaunchInfo> RetentionSaveHandler::GetState() const {
    if (!m_FirstLaunchTimeStamp) {
        return std::nullopt;
    }
    return FirstLaunchInfo{*m_FirstLaunchTimeStamp};
}

void RetentionSaveHandler::SetState(const std::optional<FirstLaunchInfo>& info) {
    // Zero is the record's default, so a time that is not positive is treated as absent and left
    // for OnLoaded or OnSynced to supply.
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
    // Keeps the day count on the same moment that is saved.
    m_RetentionInfo->Reset(timeStamp);
}

}  // namespace ProjectUtils
