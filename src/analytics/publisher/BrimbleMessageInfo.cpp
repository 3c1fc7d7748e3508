#include "analytics/publisher/BrimbleMessageInfo.h"

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const BrimbleMessageInfo& info) {
    json = nlohmann::ordered_json::object();
    json["events"] = info.Events;
    json["hash"] = info.Hash;
}

void from_json(const nlohmann::ordered_json& json, BrimbleMessageInfo& info) {
    info.Events = json.at("events").get<std::vector<BrimbleEventInfo>>();
    info.Hash = json.at("hash").get<std::int32_t>();
}

}  // namespace Common::BrimbleAnalytics
