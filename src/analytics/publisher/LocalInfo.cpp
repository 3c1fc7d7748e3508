#include "analytics/publisher/LocalInfo.h"

#include <stdexcept>

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const LocalInfo& info) {
    json = nlohmann::ordered_json::object();
    json["first_launch"] = {{"date", info.FirstLaunchInfo.FirstTimeStamp}};
    auto& properties = json["user_properties"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : info.UserProperties) {
        properties[key] = value;
    }
    json["session_id"] = info.SessionId;
    if (info.Uuid) {
        json["uuid"] = *info.Uuid;
    }
    json["registration_uuid"] = info.RegistrationUuid;
}

void from_json(const nlohmann::ordered_json& json, LocalInfo& info) {
    info = {};
    if (!json.is_object()) {
        throw std::runtime_error("the local record is not an object");
    }
    if (auto first = json.find("first_launch"); first != json.end() && !first->is_null()) {
        info.FirstLaunchInfo.FirstTimeStamp = first->at("date").get<std::int64_t>();
    }
    if (auto properties = json.find("user_properties"); properties != json.end() && !properties->is_null()) {
        for (const auto& [key, value] : properties->items()) {
            info.UserProperties.InsertOrAssign(key, value.get<std::string>());
        }
    }
    info.SessionId = json.value("session_id", std::int64_t{0});
    if (auto uuid = json.find("uuid"); uuid != json.end() && !uuid->is_null()) {
        info.Uuid = uuid->get<std::string>();
    }
    info.RegistrationUuid = json.value("registration_uuid", std::int64_t{0});
}

}  // namespace Common::BrimbleAnalytics
