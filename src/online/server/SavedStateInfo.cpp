/*
 * Supplies the stamp for a new save and reads stamps back out of saved JSON, with 0 standing for
 * no stamp on both paths.
 */
#include "online/server/SavedStateInfo.h"

#include "util/web/ReplyJson.h"

namespace SupportSystem {

SavedStateInfo::SavedStateInfo(std::shared_ptr<ProjectUtils::IServerTime> serverTime)
    : m_ServerTime(std::move(serverTime)) {}

std::int64_t SavedStateInfo::GetGameTimeStamp() const {
    // The time source is optional, so a null pointer is tested before it is asked whether it is
    // available.
    return m_ServerTime && m_ServerTime->IsAvailable() ? m_ServerTime->GetCurrentTimeStamp() : 0;
}

void SavedStateInfo::AnnotateSavingState(SaveSystem::Json& saveObject, std::int64_t timeStamp) {
    saveObject[std::string(SearchKey)] = timeStamp;
}

std::int64_t SavedStateInfo::GetTimeStamp(const SaveSystem::Json* saveObject) {
    if (saveObject == nullptr || !saveObject->is_object()) {
        return 0;
    }
    auto found = saveObject->find(SearchKey);
    if (found == saveObject->end()) {
        return 0;
    }
    // A member that does not convert to a 64-bit integer counts as no stamp instead of failing the
    // load.
    return ProjectUtils::ReplyJson::ToInteger<std::int64_t>(*found).value_or(0);
}

}  // namespace SupportSystem
