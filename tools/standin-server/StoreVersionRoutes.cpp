#include "StoreVersionRoutes.h"

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "StandinServer.h"

namespace standin {
namespace {

std::optional<Reply> Failing(const Request& request) {
    const std::string mode = request.Param("mode");
    Reply reply;
    if (mode == "error") {
        reply.Status = 500;
        reply.Body = R"({"error":"Server error"})";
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
        reply.Held = true;
        return reply;
    }
    return std::nullopt;
}

Reply Answer(const Request& request, nlohmann::ordered_json body) {
    Reply reply;
    reply.Body = body.dump();
    if (request.Param("mode") == "slow") {
        reply.Delay = std::chrono::milliseconds(
            request.IntParam("delay", static_cast<int>(StandinServer::DefaultSlowDelay.count())));
    }
    return reply;
}

Reply Lookup(const Request& request) {
    if (auto failing = Failing(request)) {
        return *failing;
    }
    const int count = request.IntParam("results", 1);
    const std::string version = request.Param("version", StoreVersionRoutes::DefaultVersion);
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        results.push_back({{"version", version}});
    }
    return Answer(request, {{"resultCount", count}, {"results", results}});
}

Reply StoreVersion(const Request& request) {
    if (auto failing = Failing(request)) {
        return *failing;
    }
    return Answer(request,
                  {{"status", request.IntParam("status", 200)},
                   {"data",
                    {{"ip", request.RemoteAddress},
                     {"country_code", std::string(StandinServer::DefaultCountry)},
                     {"app_version", request.Param("version", StoreVersionRoutes::DefaultVersion)}}}});
}

}  // namespace

void StoreVersionRoutes::Add(StandinServer& server) {
    server.Handle("GET", std::string(LookupPath), &Lookup);
    server.Handle("GET", std::string(StoreVersionPath), &StoreVersion);
}

}  // namespace standin
