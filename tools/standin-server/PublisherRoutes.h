#pragma once

#include <string_view>

namespace standin {

class StandinServer;

// The publisher's event collector, as the publisher analytics library talks to it:
//   POST "/api/new"       registration; replies the options: {"uuid","server_time" (now),
//                         "event_stop_list","client_config":{...}}. Query "uuid"
//                         ("0123456789abcdef01234567"), "chunk" (4), "timeout" (1), "repeat" (2),
//                         "max" (10000), "stop" (a comma list) shape it; "mode" "error" (500),
//                         "html", "empty", "slow" ("delay" ms) and "hang" fail as elsewhere.
//   POST "/api/event"     a delivery; 200 {} unless "status" names another HTTP status, or a
//                         "mode" as above.
//   POST "/api/data/time" the analytics time server: {"server_time": now}.
struct PublisherRoutes {
    static constexpr std::string_view RegistrationPath = "/api/new";
    static constexpr std::string_view EventPath = "/api/event";
    static constexpr std::string_view TimePath = "/api/data/time";
    static constexpr std::string_view DefaultUuid = "0123456789abcdef01234567";

    static void Add(StandinServer& server);
};

}  // namespace standin
