/*
 * Answers registration, event delivery and time requests with JSON built from the request's
 * parameters, keeping no state between calls. Each handler first asks Failing for a canned
 * failure, then builds its normal reply and passes it through Delayed. The parameters may come
 * from the query or from a fault set for the path, since the server merges both before it calls a
 * handler.
 */
#include "PublisherRoutes.h"

#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "StandinServer.h"

namespace standin {
namespace {

std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The failing modes every route shares; none for a request that should be answered.
std::optional<Reply> Failing(const Request& request) {
    // "slow" gives none here: it is still a normal answer, which Delayed later marks with a wait.
    const std::string mode = request.Param("mode");
    Reply reply;
    if (mode == "error") {
        reply.Status = 500;
        reply.Body = StandinServer::Envelope(500, std::string(StandinServer::DefaultErrorText), nullptr);
        return reply;
    }
    if (mode == "html") {
        reply.Body = "<html><body>maintenance</body></html>";
        reply.ContentType = "text/html";
        return reply;
    }
    if (mode == "empty") {
        return reply;
    }
    if (mode == "hang") {
        // A held reply is not sent; the server keeps the request waiting until it stops.
        reply.Held = true;
        return reply;
    }
    return std::nullopt;
}

Reply Delayed(const Request& request, Reply reply) {
    if (request.Param("mode") == "slow") {
        reply.Delay = std::chrono::milliseconds(
            request.IntParam("delay", static_cast<int>(StandinServer::DefaultSlowDelay.count())));
    }
    return reply;
}

Reply Registration(const Request& request) {
    if (auto failing = Failing(request)) {
        return *failing;
    }
    nlohmann::ordered_json stop = nlohmann::ordered_json::array();
    // "a,b" becomes ["a","b"] and "a,,b" keeps an empty name in the middle. Without the parameter
    // the stream is empty and the list stays [].
    std::stringstream list(request.Param("stop"));
    for (std::string name; std::getline(list, name, ',');) {
        stop.push_back(name);
    }
    nlohmann::ordered_json body = {{"uuid", request.Param("uuid", PublisherRoutes::DefaultUuid)},
                                   {"server_time", NowSeconds()},
                                   {"event_stop_list", stop},
                                   {"client_config",
                                    {{"events_chunk_count", request.IntParam("chunk", 4)},
                                     {"time_sending_timeout", request.IntParam("timeout", 1)},
                                     {"time_sending_repeat", request.IntParam("repeat", 2)},
                                     {"max_messages_in_stack", request.IntParam("max", 10000)}}}};
    Reply reply;
    reply.Body = body.dump();
    return Delayed(request, reply);
}

Reply Delivery(const Request& request) {
    if (auto failing = Failing(request)) {
        return *failing;
    }
    Reply reply;
    // This sets the HTTP status alone; the body stays {} even for status=503.
    reply.Status = request.IntParam("status", 200);
    reply.Body = "{}";
    return Delayed(request, reply);
}

Reply Time(const Request& request) {
    if (auto failing = Failing(request)) {
        return *failing;
    }
    Reply reply;
    reply.Body = nlohmann::json{{"server_time", NowSeconds()}}.dump();
    return Delayed(request, reply);
}

}  // namespace

void PublisherRoutes::Add(StandinServer& server) {
    // Handle throws once the server runs, so this has to be called before Start.
    server.Handle("POST", std::string(RegistrationPath), &Registration);
    server.Handle("POST", std::string(EventPath), &Delivery);
    server.Handle("POST", std::string(TimePath), &Time);
}

}  // namespace standin
