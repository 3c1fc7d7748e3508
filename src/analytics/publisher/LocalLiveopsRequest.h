#pragma once

#include <string>

#include "analytics/publisher/ILiveopsRequest.h"
#include "analytics/publisher/SettingsConfigDto.h"

namespace Common::BrimbleAnalytics {

// A fixed reply at once, for a build without a collector.
class LocalLiveopsRequest final : public ILiveopsRequest {
public:
    static constexpr std::int64_t ServerTime = 1698394730;

    // The uuid is a setting (empty by default).
    explicit LocalLiveopsRequest(std::string uuid) : m_Uuid(std::move(uuid)) {}

    static SettingsConfigDto Reply(const std::string& uuid);
    void GetOptions(const RequestSettingsDto& requestSettingsDto, OnReceived onReceived) override;

private:
    std::string m_Uuid;
};

}  // namespace Common::BrimbleAnalytics
