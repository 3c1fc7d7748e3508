/*
 * Writes an event as a JSON object and reads it back; the key is required, while a property list
 * may be missing.
 */
#include "analytics/publisher/BrimbleEventInfo.h"

namespace Common::BrimbleAnalytics {
namespace {

std::vector<BrimblePropertyInfo> ReadList(const nlohmann::ordered_json& json, const char* name) {
    const auto list = json.find(name);
    // An absent or null list reads as empty; one of another type, such as a number, makes get
    // throw instead.
    if (list == json.end() || list->is_null()) {
        return {};
    }
    return list->get<std::vector<BrimblePropertyInfo>>();
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const BrimbleEventInfo& info) {
    json = nlohmann::ordered_json::object();
    json["key"] = info.Key;
    json["required_properties"] = info.RequiredProperties;
    json["custom_properties"] = info.CustomProperties;
    json["user_properties"] = info.UserProperties;
}

void from_json(const nlohmann::ordered_json& json, BrimbleEventInfo& info) {
    // Read first, so a missing key throws before info has changed.
    info.Key = json.at("key").get<std::string>();
    info.RequiredProperties = ReadList(json, "required_properties");
    info.CustomProperties = ReadList(json, "custom_properties");
    info.UserProperties = ReadList(json, "user_properties");
}

}  // namespace Common::BrimbleAnalytics
