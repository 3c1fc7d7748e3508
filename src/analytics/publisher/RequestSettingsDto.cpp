/*
 * Writes the registration body as JSON; ordered_json keeps the members in the order set here, and
 * an empty Uuid still goes out as "".
 */
#include "analytics/publisher/RequestSettingsDto.h"

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const RequestSettingsDto& dto) {
    json = nlohmann::ordered_json::object();
    json["uuid"] = dto.Uuid;
    json["device_id"] = dto.DeviceId;
    json["bundle_id"] = dto.BundleId;
    json["idfa"] = dto.Idfa;
    json["platform"] = dto.Platform;
    json["app_version"] = dto.AppVersion;
    json["install_source"] = dto.InstallSource;
}

}  // namespace Common::BrimbleAnalytics
