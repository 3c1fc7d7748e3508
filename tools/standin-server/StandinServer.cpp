/*
 * Runs an HTTP server on a background thread and lets tests make its routes fail on purpose.
 * Handle wraps each route so that a request passes through Impl::Serve, which counts it, adds the
 * fault parameters set for its path, calls the route, and then carries out the holding, delay or
 * chunking the Reply asks for. One mutex guards the faults, the counts and the stopping flag;
 * waiting requests sleep on Wake until Stop rouses them. Routes are added before Start, and after
 * Stop the port reads 0.
 */
#include "StandinServer.h"
#include "BundleRoutes.h"
#include "PublisherRoutes.h"
#include "StoreVersionRoutes.h"

#include "StandinGameServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace standin {

namespace {

Reply JsonEndpoint(const Request& request) {
    const std::string mode = request.Param("mode", "ok");
    Reply reply;
    if (mode == "nodata") {
        // Envelope always writes a "data" member, so the reply without one is built directly.
        reply.Body = nlohmann::json{{"status", 0}, {"error", nullptr}}.dump();
    } else if (mode == "error") {
        reply.Status = request.IntParam("http", 500);
        reply.Body = StandinServer::Envelope(request.IntParam("code", StandinServer::DefaultErrorCode),
                                             request.Param("text", StandinServer::DefaultErrorText), nullptr);
    } else if (mode == "html") {
        reply.Status = request.IntParam("http", 200);
        reply.ContentType = "text/html";
        reply.Body =
            "<!DOCTYPE html><html><head><title>Bad Gateway</title></head>"
            "<body><h1>502 Bad Gateway</h1></body></html>";
    } else if (mode == "empty") {
        reply.Status = request.IntParam("http", 200);
    } else if (mode == "hang") {
        reply.Held = true;
    } else if (mode == "big") {
        // A negative size would turn into a huge value when cast to size_t, so it is raised to 0.
        // With size=5 the data is "xxxxx".
        const int size = std::max(0, request.IntParam("size", StandinServer::DefaultBigSize));
        reply.Body =
            StandinServer::Envelope(200, std::nullopt, std::string(static_cast<std::size_t>(size), 'x'));
    } else {
        // Any mode not named above, known or not, is answered with the echo. A body that is not
        // valid UTF-8 makes dump throw, which Serve turns into a 500.
        if (mode == "slow") {
            reply.Delay = std::chrono::milliseconds(
                request.IntParam("delay", static_cast<int>(StandinServer::DefaultSlowDelay.count())));
        }
        nlohmann::json echo{
            {"method", request.Method}, {"body", request.Body}, {"contentType", request.ContentType}};
        reply.Body = StandinServer::Envelope(200, std::nullopt, echo);
    }
    return reply;
}

// The replies every protocol fails with alike; none for any other mode.
std::optional<Reply> SharedFailure(const Request& request, const std::string& mode) {
    Reply reply;
    if (mode == "html") {
        // The default status is 200, so the client meets HTML in a reply that looks successful
        // over HTTP.
        reply.Status = request.IntParam("http", 200);
        reply.ContentType = "text/html";
        reply.Body = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>";
    } else if (mode == "empty") {
        reply.Status = request.IntParam("http", 200);
    } else if (mode == "hang") {
        reply.Held = true;
    } else {
        return std::nullopt;
    }
    return reply;
}

std::chrono::milliseconds SlowDelay(const Request& request) {
    return std::chrono::milliseconds(
        request.IntParam("delay", static_cast<int>(StandinServer::DefaultSlowDelay.count())));
}

// The time server's and the geo server's error reply: their own record, not the envelope.
Reply RecordError(const Request& request, nlohmann::json data) {
    Reply reply;
    reply.Status = request.IntParam("http", 500);
    reply.Body = nlohmann::json{{"Status", request.IntParam("code", 1)},
                                {"Error", request.Param("text", StandinServer::DefaultErrorText)},
                                {"Data", std::move(data)}}
                     .dump();
    return reply;
}

Reply TimeEndpoint(const Request& request) {
    const std::string mode = request.Param("mode", "ok");
    if (auto failure = SharedFailure(request, mode)) {
        return *failure;
    }
    if (mode == "error") {
        // "Data" remains a number here, as in a good time reply, while the geo error carries null.
        return RecordError(request, 0);
    }
    Reply reply;
    if (mode == "slow") {
        reply.Delay = SlowDelay(request);
    }
    std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string at = request.Param("at");
    if (!at.empty()) {
        try {
            // "at" pins the reported time: at=1000 always answers 1000, and setting it as a fault
            // for the path does so for requests without their own. Text that is no number, or one
            // out of range, leaves the real clock.
            now = std::stoll(at);
        } catch (const std::exception&) {
        }
    }
    reply.Body = nlohmann::json{{"Status", 0}, {"Error", ""}, {"Data", now}}.dump();
    return reply;
}

Reply GeoEndpoint(const Request& request) {
    const std::string mode = request.Param("mode", "ok");
    if (auto failure = SharedFailure(request, mode)) {
        return *failure;
    }
    if (mode == "error") {
        return RecordError(request, nullptr);
    }
    Reply reply;
    if (mode == "nodata") {
        reply.Body = nlohmann::json{{"Status", 0}, {"Error", ""}}.dump();
        return reply;
    }
    if (mode == "slow") {
        reply.Delay = SlowDelay(request);
    }
    reply.Body =
        nlohmann::json{{"Status", 0},
                       {"Error", ""},
                       {"Data", {{"countryCode", request.Param("country", StandinServer::DefaultCountry)}}}}
            .dump();
    return reply;
}

}  // namespace

std::string Request::Param(std::string_view name, std::string_view fallback) const {
    // The fallback stands in for an absent parameter only; one given as "text=" yields the empty
    // string.
    auto found = Query.find(std::string(name));
    return found != Query.end() ? found->second : std::string(fallback);
}

int Request::IntParam(std::string_view name, int fallback) const {
    const std::string text = Param(name);
    if (text.empty()) {
        return fallback;
    }
    try {
        // Leading digits are enough: "12abc" gives 12. Text without a number, or a value too large
        // for int, gives the fallback.
        return std::stoi(text);
    } catch (const std::exception&) {
        return fallback;
    }
}

bool Request::FromLoopback() const {
    return RemoteAddress == "127.0.0.1" || RemoteAddress == "::1" || RemoteAddress == "::ffff:127.0.0.1";
}

// Handlers and the listening thread keep a raw pointer to this object, so it has to stay at one
// address until the thread is joined.
struct StandinServer::Impl {
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    std::mutex Mutex;
    std::condition_variable Wake;
    // Told of every request received, for those waiting for one.
    std::condition_variable Arrived;
    // Guarded by Mutex, and the condition for every wait on Wake.
    bool Stopping = false;
    // Set by the listening thread when it leaves the accept loop. It is atomic because Stop polls
    // it without the lock.
    std::atomic<bool> ListenEnded{false};
    // The transparent comparison lets these maps be searched with a string_view without building a
    // string.
    std::map<std::string, StandinServer::Params, std::less<>> Faults;
    std::map<std::string, int, std::less<>> RequestCounts;
    StandinGameServer Game;

    Reply Control(const Request& request);

    // Runs on a worker thread for each request. The lock is released before the route is called,
    // because the control route takes the same mutex.
    void Serve(const Route& route, const httplib::Request& in, httplib::Response& out) {
        Request request;
        request.Method = in.method;
        request.Path = in.path;
        request.Body = in.body;
        request.ContentType = in.get_header_value("Content-Type");
        request.RemoteAddress = in.remote_addr;
        for (const auto& [name, value] : in.params) {
            request.Query.emplace(name, value);
        }
        {
            std::lock_guard lock(Mutex);
            // Counting comes before the route and any wait, so held and delayed requests are
            // already visible to WaitForRequests.
            ++RequestCounts[request.Path];
            Arrived.notify_all();
            // Faults are looked up by the actual path, not by the route's pattern, so a fault for
            // a pattern route has to name the concrete path.
            auto fault = Faults.find(request.Path);
            if (fault != Faults.end()) {
                for (const auto& [name, value] : fault->second) {
                    // The request's own parameters win. With the fault mode=slow, delay=50 and a
                    // request for ?delay=10, the route sees slow and 10.
                    if (request.Query.find(name) == request.Query.end()) {
                        request.Query.emplace(name, value);
                    }
                }
            }
        }
        Reply reply;
        try {
            reply = route(request);
        } catch (const std::exception& e) {
            reply.Status = 500;
            reply.ContentType = "text/plain";
            reply.Body = e.what();
        }
        if (reply.Held) {
            std::unique_lock lock(Mutex);
            // This occupies the worker until Stop. The predicate guards against spurious wake-ups,
            // and the wait releases the mutex so other requests go on.
            Wake.wait(lock, [this] { return Stopping; });
            return;
        }
        if (reply.Delay.count() > 0) {
            std::unique_lock lock(Mutex);
            // Stopping cuts the delay short, and the reply is then still filled in.
            Wake.wait_for(lock, reply.Delay, [this] { return Stopping; });
        }
        out.status = reply.Status;
        if (!reply.Body.empty() && reply.ChunkSize > 0) {
            // The provider is called after Serve has returned, so the body must not live on this
            // stack; the shared pointer keeps it alive as long as the provider exists.
            auto body = std::make_shared<std::string>(std::move(reply.Body));
            out.set_content_provider(body->size(), reply.ContentType,
                                     [this, body, chunk = reply.ChunkSize, delay = reply.ChunkDelay](
                                         std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         if (offset > 0) {
                                             // The first piece goes out at once and each later one
                                             // waits first. A 2500-byte body with a chunk of 1024
                                             // is written as 1024, 1024 and 452 bytes. Stopping
                                             // during a wait returns false, which ends the
                                             // transfer early.
                                             std::unique_lock lock(Mutex);
                                             if (Wake.wait_for(lock, delay, [this] { return Stopping; })) {
                                                 return false;
                                             }
                                         }
                                         return sink.write(body->data() + offset, std::min(chunk, length));
                                     });
        } else if (!reply.Body.empty()) {
            out.set_content(reply.Body, reply.ContentType.c_str());
        }
    }
};

StandinServer::StandinServer() : m_Impl(std::make_unique<Impl>()) {
    Handle("GET", std::string(JsonPath), &JsonEndpoint);
    Handle("POST", std::string(JsonPath), &JsonEndpoint);
    Handle("GET", std::string(TimePath), &TimeEndpoint);
    Handle("GET", std::string(GeoPath), &GeoEndpoint);
    Handle("POST", std::string(ControlPath),
           [impl = m_Impl.get()](const Request& request) { return impl->Control(request); });
    m_Impl->Game.Install(*this);
    // The publisher analytics collector.
    PublisherRoutes::Add(*this);
    // The bundle server.
    BundleRoutes::Add(*this);
    // The app store's and our store-version endpoints.
    StoreVersionRoutes::Add(*this);
    // Room for a client that gives up on held requests and asks again.
    m_Impl->Server.new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
}

// Destroying a std::thread that is still joinable ends the program, so the thread is joined before
// Impl goes away.
StandinServer::~StandinServer() {
    Stop();
}

void StandinServer::Handle(std::string_view method, std::string path, Route route) {
    // The serving threads read the route tables without a lock, so the tables must not change
    // while the server runs.
    if (IsRunning()) {
        throw std::logic_error("routes are added before the stand-in server starts");
    }
    Impl* impl = m_Impl.get();
    // Captures Impl rather than `this`, and owns its copy of the route.
    auto handler = [impl, route = std::move(route)](const httplib::Request& in, httplib::Response& out) {
        impl->Serve(route, in, out);
    };
    if (method == "GET") {
        impl->Server.Get(path, handler);
    } else if (method == "POST") {
        impl->Server.Post(path, handler);
    } else {
        throw std::invalid_argument("the stand-in server routes GET and POST");
    }
}

int StandinServer::Start(int port) {
    if (m_Impl->Thread.joinable()) {
        throw std::logic_error("the stand-in server is already running");
    }
    {
        std::lock_guard lock(m_Impl->Mutex);
        // Without this reset, a Start after a Stop would release held and delayed requests at
        // once. The counts also begin again from zero, while faults are kept.
        m_Impl->Stopping = false;
        m_Impl->RequestCounts.clear();
    }
    const std::string host(Host);
    int bound = 0;
    if (port == 0) {
        bound = m_Impl->Server.bind_to_any_port(host);
    } else if (m_Impl->Server.bind_to_port(host, port)) {
        bound = port;
    }
    // A failed bind leaves 0 or a negative number. Throwing here, before the thread is made, keeps
    // IsRunning false.
    if (bound <= 0) {
        throw std::runtime_error("the stand-in server cannot listen on " + host + ":" + std::to_string(port));
    }
    m_Impl->Port = bound;
    // Connections made before the accept loop runs wait in the socket's backlog.
    m_Impl->ListenEnded = false;
    m_Impl->Thread = std::thread([impl = m_Impl.get()] {
        impl->Server.listen_after_bind();
        impl->ListenEnded = true;
    });
    return bound;
}

// Does nothing when the server is not running, so it may be called again, as the destructor does
// after an explicit Stop.
void StandinServer::Stop() {
    if (!m_Impl->Thread.joinable()) {
        return;
    }
    {
        std::lock_guard lock(m_Impl->Mutex);
        // Changed under the lock so that a request which has just tested the flag, but not yet
        // gone to sleep, cannot miss the notification.
        m_Impl->Stopping = true;
    }
    m_Impl->Wake.notify_all();
    // The server ignores a stop that comes before its accept loop has begun.
    while (!m_Impl->Server.is_running() && !m_Impl->ListenEnded) {
        // ListenEnded covers a loop that finished before is_running was seen as true; without it
        // this polling would never end.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_Impl->Server.stop();
    // The join also waits for the workers, so held requests must have been woken above or it would
    // block.
    m_Impl->Thread.join();
    m_Impl->Port = 0;
}

Reply StandinServer::Impl::Control(const Request& request) {
    Reply reply;
    if (!request.FromLoopback()) {
        reply.Status = 403;
        reply.Body = Envelope(403, "Faults are set from this computer only", nullptr);
        return reply;
    }
    // Parsing without exceptions gives a value that is no object for bad JSON, which leads to the
    // 400 below.
    const nlohmann::json body = nlohmann::json::parse(request.Body, nullptr, false);
    const auto path = body.is_object() ? body.find("path") : body.end();
    if (!body.is_object() || path == body.end() || !path->is_string() || path->get<std::string>().empty()) {
        reply.Status = 400;
        reply.Body = Envelope(400, "Expected {\"path\": text, \"params\": object}", nullptr);
        return reply;
    }
    Params params;
    const auto given = body.find("params");
    if (given != body.end() && !given->is_null()) {
        if (!given->is_object()) {
            reply.Status = 400;
            reply.Body = Envelope(400, "\"params\" is an object", nullptr);
            return reply;
        }
        for (const auto& [name, value] : given->items()) {
            // Parameters are kept as text, as in a query: the number 12000 becomes "12000", which
            // IntParam reads back.
            params[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    // Copied for the reply before `params` is moved into the table.
    nlohmann::json set = params;
    {
        std::lock_guard lock(Mutex);
        // Missing, null or empty "params" clears the path's fault. Otherwise the new set replaces
        // the old one entirely; nothing is merged.
        if (params.empty()) {
            Faults.erase(path->get<std::string>());
        } else {
            Faults[path->get<std::string>()] = std::move(params);
        }
    }
    reply.Body = Envelope(200, std::nullopt, set);
    return reply;
}

void StandinServer::SetFault(std::string_view path, Params params) {
    std::lock_guard lock(m_Impl->Mutex);
    if (params.empty()) {
        m_Impl->Faults.erase(std::string(path));
    } else {
        m_Impl->Faults[std::string(path)] = std::move(params);
    }
}

StandinServer::Params StandinServer::GetFault(std::string_view path) const {
    std::lock_guard lock(m_Impl->Mutex);
    auto found = m_Impl->Faults.find(path);
    return found != m_Impl->Faults.end() ? found->second : Params{};
}

void StandinServer::SetTimeMode(std::string mode) {
    // Replaces all the parameters of the time path, so an "at" set earlier is dropped.
    SetFault(TimePath, mode == "ok" ? Params{} : Params{{"mode", std::move(mode)}});
}

int StandinServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(m_Impl->Mutex);
    auto found = m_Impl->RequestCounts.find(path);
    return found != m_Impl->RequestCounts.end() ? found->second : 0;
}

// `count` is the total since Start, not the number of new requests: if 2 have arrived, pass 3 to
// wait for the next one. Returns at once when the total is already reached, and false when `limit`
// passes first. A path never requested does not satisfy even a count of 0.
bool StandinServer::WaitForRequests(std::string_view path, int count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(m_Impl->Mutex);
    return m_Impl->Arrived.wait_for(lock, limit, [&] {
        auto found = m_Impl->RequestCounts.find(path);
        return found != m_Impl->RequestCounts.end() && found->second >= count;
    });
}

StandinGameServer& StandinServer::GameServer() {
    return m_Impl->Game;
}

int StandinServer::Port() const {
    return m_Impl->Port;
}

bool StandinServer::IsRunning() const {
    // The thread is joinable from Start until Stop has joined it, even if the accept loop has
    // ended by itself.
    return m_Impl->Thread.joinable();
}

std::string StandinServer::Url(std::string_view path) const {
    // The port is 0 outside Start and Stop, so a URL is usable only when made while the server
    // runs.
    return "http://" + std::string(Host) + ":" + std::to_string(m_Impl->Port) + std::string(path);
}

std::string StandinServer::Envelope(int status, std::optional<std::string> error,
                                    const nlohmann::json& data) {
    // All three members are always present: status 200, no error and data 5 give
    // {"data":5,"error":null,"status":200}.
    nlohmann::json envelope{{"status", status}, {"error", nullptr}, {"data", data}};
    if (error) {
        envelope["error"] = *error;
    }
    return envelope.dump();
}

}  // namespace standin
