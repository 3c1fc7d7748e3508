#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/save/SaveJson.h"
#include "util/time/IServerTime.h"

namespace SupportSystem {

// The save's time stamp and the stamps of the last local and the last confirmed server copy, and
// the two switches of where saves go. The stamps and switches are read from the save thread too.
class SavedStateInfo {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::IServerTime>>;
    static constexpr std::string_view SearchKey = "SaveTimeStamp";

    explicit SavedStateInfo(std::shared_ptr<ProjectUtils::IServerTime> serverTime);

    std::atomic<bool> SaveToLocalStorage{true};
    std::atomic<bool> SendToServer{true};

    // Server Unix seconds now; 0 without server time. Main thread.
    std::int64_t GetGameTimeStamp() const;
    std::int64_t GetLocalSaveTimeStamp() const { return m_LocalSaveTimeStamp; }
    std::int64_t GetServerSaveTimeStamp() const { return m_ServerSaveTimeStamp; }

    // Sets "SaveTimeStamp", replacing an earlier value in its place.
    static void AnnotateSavingState(SaveSystem::Json& saveObject, std::int64_t timeStamp);
    // The object's stamp; 0 without an object, a member or a readable one.
    static std::int64_t GetTimeStamp(const SaveSystem::Json* saveObject);

    void OnLocalStateLoaded(const SaveSystem::Json* saveObject) {
        m_LocalSaveTimeStamp = GetTimeStamp(saveObject);
    }
    void OnLocalStateSaved(const SaveSystem::Json* saveObject) {
        m_LocalSaveTimeStamp = GetTimeStamp(saveObject);
    }
    void OnServerStateSaved(const SaveSystem::Json* saveObject) {
        m_ServerSaveTimeStamp = GetTimeStamp(saveObject);
    }

private:
    std::shared_ptr<ProjectUtils::IServerTime> m_ServerTime;
    std::atomic<std::int64_t> m_LocalSaveTimeStamp{0};
    std::atomic<std::int64_t> m_ServerSaveTimeStamp{0};
};

}  // namespace SupportSystem
