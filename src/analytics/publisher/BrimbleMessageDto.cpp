/*
 * Writes a message as nested JSON objects; each vector is turned into an array by calling the
 * to_json of its element type.
 */
#include "analytics/publisher/BrimbleMessageDto.h"

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const BrimblePropertyDto& dto) {
    json = nlohmann::ordered_json::object();
    json["key"] = dto.Key;
    json["value"] = dto.Value;
}

void to_json(nlohmann::ordered_json& json, const BrimbleEventDto& dto) {
    json = nlohmann::ordered_json::object();
    json["key"] = dto.Key;
    json["required_properties"] = dto.RequiredProperties;
    json["custom_properties"] = dto.CustomProperties;
    json["user_properties"] = dto.UserProperties;
}

void to_json(nlohmann::ordered_json& json, const BrimbleMessageDto& dto) {
    // An ordered_json keeps insertion order, so the body lists the events before the hash.
    json = nlohmann::ordered_json::object();
    json["events"] = dto.Events;
    json["hash"] = dto.Hash;
}

}  // namespace Common::BrimbleAnalytics
