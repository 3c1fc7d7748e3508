#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace standin {

class StandinGameServer;

// What a route sees of a request.
struct Request {
    std::string Method;
    std::string Path;
    std::string Body;
    std::string ContentType;
    // The peer's address as the socket gives it, e.g. "127.0.0.1".
    std::string RemoteAddress;
    std::multimap<std::string, std::string> Query;

    // The first value of a query parameter, or the fallback.
    std::string Param(std::string_view name, std::string_view fallback = {}) const;
    // A query parameter read as a number; the fallback when it is missing or no number.
    int IntParam(std::string_view name, int fallback) const;
    // Whether the peer is this machine: control routes answer no one else.
    bool FromLoopback() const;
};

struct Reply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    // Held back this long before the reply is written; cut short by Stop.
    std::chrono::milliseconds Delay{0};
    // Never written: the request is held, unanswered, until Stop.
    bool Held = false;
    // Above 0: the body, with its full length announced, is written in chunks of this many bytes
    // with ChunkDelay between them, as a slow line gives a large file.
    std::size_t ChunkSize = 0;
    std::chrono::milliseconds ChunkDelay{0};
};

using Route = std::function<Reply(const Request&)>;

// A local HTTP peer that answers as the game's servers do, on 127.0.0.1 only. Each protocol
// adds its routes before Start; the server runs on threads of its own until Stop.
//
// Built in: the JSON endpoint "/json" (GET and POST), whose "mode" query parameter picks the
// reply:
//   (none), "ok"  200 with {"status":200,"error":null,"data":{"method","body","contentType"}},
//                 the request echoed back
//   "nodata"      200 with {"status":0,"error":null}
//   "error"       HTTP "http" (500) with {"status":"code" (5),"error":"text" ("Server error"),"data":null}
//   "html"        HTTP "http" (200), an HTML page instead of JSON
//   "empty"       HTTP "http" (200), no body
//   "slow"        as "ok" after "delay" milliseconds (1500)
//   "hang"        accepted and never answered (held until Stop)
//   "big"         200 with an envelope whose "data" is a text of "size" bytes (1048576)
//
// The time server "/api/time" (GET) replies {"Status":0,"Error":"","Data":<Unix seconds now>};
// "at" gives the seconds to reply instead (0 for a reply that carries no time), "mode" "slow" gives
// it after "delay" milliseconds, and "error" (HTTP "http" (500), Status "code" (1), Data 0),
// "html", "empty" and "hang" give the failing replies as above.
//
// The geo-IP server "/geoip" (GET) replies {"Status":0,"Error":"","Data":{"countryCode":<code>}}
// with the code "country" ("US"), sent as given, lower case too; "mode" "nodata" leaves "Data"
// out, and "slow", "error", "html", "empty" and "hang" work as for the time server.
//
// Faults set at run time: a parameter set for a path (SetFault, or the control request) serves
// every request of that path that does not name it itself, so a game whose address carries no
// query can be given a failing server. The control request, POST "/control/fault" from this
// computer only, takes {"path": "/api/time", "params": {"mode": "slow", "delay": 12000}}; no
// "params", or an empty object, clears the path's fault. Its reply is the envelope with the
// path's parameters now set as "data".
//
// The game server's seven operations under "/api/..." and its mail control: StandinGameServer.h.
class StandinServer {
public:
    using Params = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view Host = "127.0.0.1";
    static constexpr std::string_view JsonPath = "/json";
    static constexpr std::string_view TimePath = "/api/time";
    static constexpr std::string_view GeoPath = "/geoip";
    static constexpr std::string_view ControlPath = "/control/fault";
    static constexpr std::string_view DefaultCountry = "US";
    static constexpr std::chrono::milliseconds DefaultSlowDelay{1500};
    static constexpr int DefaultBigSize = 1 << 20;
    // Requests served side by side; a held one keeps its thread until Stop.
    static constexpr int ThreadCount = 32;
    static constexpr int DefaultErrorCode = 5;
    static constexpr std::string_view DefaultErrorText = "Server error";

    StandinServer();
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Method "GET" or "POST"; path matched exactly. Before Start only.
    void Handle(std::string_view method, std::string path, Route route);

    // Listens on the port (0: a free one) and returns the bound port; throws std::runtime_error
    // when the port cannot be bound.
    int Start(int port = 0);
    // Ends held-back replies, closes the port and waits for the server's threads.
    void Stop();

    int Port() const;
    bool IsRunning() const;

    // The parameters a path's requests get unless they name them; empty clears. May be changed
    // while running.
    void SetFault(std::string_view path, Params params);
    Params GetFault(std::string_view path) const;
    // The time server's mode for requests that name none (a fault of the time path).
    void SetTimeMode(std::string mode);
    // Requests received on the path since Start, answered or not.
    int RequestCount(std::string_view path) const;
    // Waits until that many requests were received on the path, for at most the limit of real
    // time; whether they were.
    bool WaitForRequests(std::string_view path, int count, std::chrono::milliseconds limit) const;
    // The game server's players, mailboxes and referrals.
    StandinGameServer& GameServer();

    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

    // The game's reply envelope.
    static std::string Envelope(int status, std::optional<std::string> error, const nlohmann::json& data);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace standin
