/*
 * Converts the collector's options and their nested client configuration to and from JSON. Reading
 * starts from a default object, fills in the members that are present and throws on a wrong shape
 * or an impossible number, so the caller has to catch. Integers go through a range check, other
 * values through the JSON library's own conversion.
 */
#include "analytics/publisher/SettingsConfigDto.h"

#include <stdexcept>
#include <type_traits>

#include "online/time/ServerSynchronizedClock.h"
#include "util/web/ReplyJson.h"

namespace Common::BrimbleAnalytics {
namespace {

// Leaves target as it is when a non-integer member is absent or null; for integers the current
// value is handed over as the fallback.
template <class T>
void Read(const nlohmann::ordered_json& json, const char* name, T& target) {
    if constexpr (std::is_integral_v<T>) {
        // The collector's numbers are checked: 4294967298 is no limit of 2.
        target = ProjectUtils::ReplyJson::IntegerMember<T>(json, name, target);
    } else {
        const auto it = json.find(name);
        if (it != json.end() && !it->is_null()) {
            target = it->get<T>();
        }
    }
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const ClientConfigDto& dto) {
    json = {{"events_chunk_count", dto.EventsChunkCount},
            {"time_sending_timeout", dto.TimeSendingTimeout},
            {"time_sending_repeat", dto.TimeSendingRepeat},
            {"max_messages_in_stack", dto.MaxMessagesInStack}};
}

void from_json(const nlohmann::ordered_json& json, ClientConfigDto& dto) {
    if (!json.is_object()) {
        throw std::runtime_error("client_config is not an object");
    }
    // Clears what an earlier read may have left, so absent members end up at their defaults.
    dto = {};
    Read(json, "events_chunk_count", dto.EventsChunkCount);
    Read(json, "time_sending_timeout", dto.TimeSendingTimeout);
    Read(json, "time_sending_repeat", dto.TimeSendingRepeat);
    Read(json, "max_messages_in_stack", dto.MaxMessagesInStack);
}

void to_json(nlohmann::ordered_json& json, const SettingsConfigDto& dto) {
    json = nlohmann::ordered_json::object();
    json["uuid"] = dto.Uuid;
    json["server_time"] = dto.ServerTime;
    auto& stop = json["event_stop_list"] = nlohmann::ordered_json::array();
    for (const auto& name : dto.EventStopList) {
        // A missing name is written as null to keep its place in the list, and from_json turns it
        // back into an empty optional.
        stop.push_back(name ? nlohmann::ordered_json(*name) : nlohmann::ordered_json());
    }
    if (dto.ClientConfig) {
        json["client_config"] = *dto.ClientConfig;
    } else {
        json["client_config"] = nullptr;
    }
}

void from_json(const nlohmann::ordered_json& json, SettingsConfigDto& dto) {
    if (!json.is_object()) {
        throw std::runtime_error("the options are not an object");
    }
    dto = {};
    Read(json, "uuid", dto.Uuid);
    Read(json, "server_time", dto.ServerTime);
    // The round trip is added to it, and the clock counts on from there.
    if (dto.ServerTime != 0 && !TimeUtils::ServerSynchronizedClock::IsPossibleTimeStamp(dto.ServerTime)) {
        // A server_time of 0 skips this check and is accepted.
        throw std::runtime_error("\"server_time\" is no time a clock can hold");
    }
    if (auto stop = json.find("event_stop_list"); stop != json.end() && !stop->is_null()) {
        // get_ref throws if the stop list is not an array, and get throws on an entry that is
        // neither text nor null.
        for (const auto& name : stop->get_ref<const nlohmann::ordered_json::array_t&>()) {
            dto.EventStopList.push_back(name.is_null() ? std::nullopt
                                                       : std::optional<std::string>(name.get<std::string>()));
        }
    }
    // Absent and null both leave ClientConfig empty, which to_json writes as null.
    if (auto config = json.find("client_config"); config != json.end() && !config->is_null()) {
        dto.ClientConfig = config->get<ClientConfigDto>();
    }
}

}  // namespace Common::BrimbleAnalytics
