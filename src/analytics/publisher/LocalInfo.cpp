/*
 * Converts the local record to and from JSON through the hooks nlohmann looks up by name. Writing
 * leaves out a uuid that is not set. Reading accepts a missing or null first_launch,
 * user_properties or uuid, but throws on a wrong type, so callers need a catch.
 */
#include "analytics/publisher/LocalInfo.h"

#include <limits>
#include <stdexcept>

#include "util/web/ReplyJson.h"

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const LocalInfo& info) {
    json = nlohmann::ordered_json::object();
    json["first_launch"] = {{"date", info.FirstLaunchInfo.FirstTimeStamp}};
    // ordered_json keeps its members in a vector, so adding another member to json can invalidate
    // this reference. Fill the properties before session_id is added.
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
    // Starts from the defaults, so a member absent from the JSON does not keep an earlier value.
    info = {};
    if (!json.is_object()) {
        throw std::runtime_error("the local record is not an object");
    }
    if (auto first = json.find("first_launch"); first != json.end() && !first->is_null()) {
        // at throws when "date" is absent: a first_launch that is present must hold one.
        const auto date = ProjectUtils::ReplyJson::ToInteger<std::int64_t>(first->at("date"));
        if (!date) {
            throw std::runtime_error("\"date\" is not an integer in range");
        }
        info.FirstLaunchInfo.FirstTimeStamp = *date;
    }
    if (auto properties = json.find("user_properties"); properties != json.end() && !properties->is_null()) {
        for (const auto& [key, value] : properties->items()) {
            info.UserProperties.InsertOrAssign(key, value.get<std::string>());
        }
    }
    // Counted up at every start and resume: a count no player reaches leaves room for that.
    info.SessionId = ProjectUtils::ReplyJson::IntegerMember<std::int64_t>(json, "session_id");
    if (info.SessionId > std::numeric_limits<std::int64_t>::max() / 2) {
        throw std::runtime_error("\"session_id\" has no next session");
    }
    if (auto uuid = json.find("uuid"); uuid != json.end() && !uuid->is_null()) {
        info.Uuid = uuid->get<std::string>();
    }
    info.RegistrationUuid = ProjectUtils::ReplyJson::IntegerMember<std::int64_t>(json, "registration_uuid");
}

}  // namespace Common::BrimbleAnalytics
