#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Common::BrimbleAnalytics {

struct ClientConfigDto {
    std::int32_t EventsChunkCount = 0;
    std::int32_t TimeSendingTimeout = 0;
    std::int32_t TimeSendingRepeat = 0;
    std::int32_t MaxMessagesInStack = 0;
};

// The collector's reply to the registration: the device's uuid and the options.
struct SettingsConfigDto {
    std::string Uuid;
    std::int64_t ServerTime = 0;
    std::vector<std::optional<std::string>> EventStopList;
    std::optional<ClientConfigDto> ClientConfig;
};

void to_json(nlohmann::ordered_json& json, const ClientConfigDto& dto);
void from_json(const nlohmann::ordered_json& json, ClientConfigDto& dto);
void to_json(nlohmann::ordered_json& json, const SettingsConfigDto& dto);
// Missing members keep their defaults; a member of the wrong type is an error.
void from_json(const nlohmann::ordered_json& json, SettingsConfigDto& dto);

}  // namespace Common::BrimbleAnalytics
