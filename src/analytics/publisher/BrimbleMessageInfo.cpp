#include "analytics/publisher/BrimbleMessageInfo.h"

#include <optional>
#include <stdexcept>

#include "util/web/ReplyJson.h"

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const BrimbleMessageInfo& info) {
    json = nlohmann::ordered_json::object();
    json["events"] = info.Events;
    json["hash"] = info.Hash;
}

void from_json(const nlohmann::ordered_json& json, BrimbleMessageInfo& info) {
    info.Events = json.at("events").get<std::vector<BrimbleEventInfo>>();
    // A hash beyond 32 bits is none this game wrote: the stored queue is damaged.
    const std::optional<std::int32_t> hash =
        ProjectUtils::ReplyJson::ToInteger<std::int32_t>(json.at("hash"));
    if (!hash) {
        throw std::invalid_argument("\"hash\" is not a 32-bit integer");
    }
    info.Hash = *hash;
}

}  // namespace Common::BrimbleAnalytics
