#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Common::BrimbleAnalytics {

// The registration body.
struct RequestSettingsDto {
    std::string Uuid;  // empty before the device has one
    std::string DeviceId;
    std::string BundleId;
    std::string Idfa;
    std::string Platform;
    std::string AppVersion;
    std::string InstallSource;
};

void to_json(nlohmann::ordered_json& json, const RequestSettingsDto& dto);

}  // namespace Common::BrimbleAnalytics
