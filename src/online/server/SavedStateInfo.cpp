#include "online/server/SavedStateInfo.h"

namespace SupportSystem {

SavedStateInfo::SavedStateInfo(std::shared_ptr<ProjectUtils::IServerTime> serverTime)
    : m_ServerTime(std::move(serverTime)) {}

std::int64_t SavedStateInfo::GetGameTimeStamp() const {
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
    if (found == saveObject->end() || !found->is_number_integer()) {
        return 0;
    }
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(value) : 0;
    }
    return found->get<std::int64_t>();
}

}  // namespace SupportSystem
