/*
 * Plays a game server from memory: player records, mailboxes, seen letter ids and referrals, all
 * guarded by one mutex. A game route first lets Fault replace the answer, then checks its input,
 * touches the shared state under the lock, and wraps a copy of the result with Answer after the
 * lock is released. Because faults come first, a request that is made to fail changes nothing
 * here. The mail control route skips the faults and checks the sender's address instead.
 */
#include "StandinGameServer.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace standin {

namespace {

// The reply a fault asks for, or none to answer normally.
std::optional<Reply> Fault(const Request& request) {
    // Modes that still need the normal work ("slow", "ok200", "badbase64") fall through to none
    // and are applied later by Answer or Load. With "error" the two statuses are independent:
    // http=200 and code=7 give an HTTP success whose envelope reports 7.
    const std::string mode = request.Param("mode", "ok");
    Reply reply;
    if (mode == "error") {
        reply.Status = request.IntParam("http", 500);
        reply.Body = StandinServer::Envelope(request.IntParam("code", 500),
                                             request.Param("text", StandinServer::DefaultErrorText), nullptr);
    } else if (mode == "html") {
        reply.Status = request.IntParam("http", 500);
        reply.ContentType = "text/html";
        reply.Body = "<!DOCTYPE html><html><body><h1>500 Internal Server Error</h1></body></html>";
    } else if (mode == "empty") {
        reply.Status = request.IntParam("http", 200);
    } else if (mode == "hang") {
        reply.Held = true;
    } else if (mode == "object") {
        reply.Body = "{}";
    } else {
        return std::nullopt;
    }
    return reply;
}

Reply Answer(const Request& request, const nlohmann::json& data) {
    Reply reply;
    const std::string mode = request.Param("mode", "ok");
    if (mode == "slow") {
        reply.Delay = std::chrono::milliseconds(
            request.IntParam("delay", static_cast<int>(StandinServer::DefaultSlowDelay.count())));
    }
    // Normal game replies carry status 0 in the envelope; "ok200" swaps in 200 and changes nothing
    // else.
    const int status = mode == "ok200" ? 200 : 0;
    // Null data means the member is left out altogether. Envelope would write "data": null, so
    // this reply is built by hand.
    if (data.is_null()) {
        reply.Body = nlohmann::json{{"status", status}, {"error", nullptr}}.dump();
    } else {
        reply.Body = StandinServer::Envelope(status, std::nullopt, data);
    }
    return reply;
}

Reply BadRequest(const std::string& text) {
    Reply reply;
    reply.Status = 400;
    reply.Body = StandinServer::Envelope(400, text, nullptr);
    return reply;
}

nlohmann::json BodyOf(const Request& request) {
    // With exceptions turned off, a parse failure yields a discarded value, which is no object and
    // so becomes null. TextMember finds nothing in null and returns "", so malformed JSON ends in
    // the same 400 as a missing member.
    nlohmann::json body = nlohmann::json::parse(request.Body, nullptr, false);
    return body.is_object() ? body : nlohmann::json();
}

std::string TextMember(const nlohmann::json& body, const char* name) {
    auto found = body.find(name);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void StandinGameServer::Install(StandinServer& server) {
    // The handlers keep `this`, so this object has to outlive the serving. They run on the
    // server's worker threads, possibly several at once.
    server.Handle("POST", "/api/data/get", [this](const Request& r) { return Load(r); });
    server.Handle("POST", "/api/data/set", [this](const Request& r) { return Save(r); });
    server.Handle("POST", "/api/mail", [this](const Request& r) { return CheckMail(r); });
    server.Handle("POST", "/api/mail/seen", [this](const Request& r) { return MarkSeen(r); });
    server.Handle("POST", "/api/referral", [this](const Request& r) { return NotifyReferrer(r); });
    // The routes are patterns: the log-out's is added first so that it is matched before the log-in's.
    server.Handle("POST", "/api/auth/([^/]+)/logout", [this](const Request& r) { return LogIn(r, true); });
    server.Handle("POST", "/api/auth/([^/]+)", [this](const Request& r) { return LogIn(r, false); });
    server.Handle("POST", MailControlPath, [this](const Request& r) { return ControlMail(r); });
}

// The caller must hold m_Mutex. The reference stays valid when other players are added, since
// std::map does not move its elements, but the record may change once the lock is released, so
// callers copy it first. The first unknown user gets "player-1", the next "player-2".
nlohmann::json& StandinGameServer::RecordOf(const std::string& userId) {
    auto found = m_Players.find(userId);
    if (found == m_Players.end()) {
        nlohmann::json record{{"user_id", userId}, {"user_name", ""},
                              {"data", ""},        {"player_id", "player-" + std::to_string(m_NextPlayer++)},
                              {"gmail", ""},       {"fb_id", ""},
                              {"apple_id", ""}};
        found = m_Players.emplace(userId, std::move(record)).first;
    }
    return found->second;
}

Reply StandinGameServer::Load(const Request& request) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    const std::string userId = request.Param("user_id");
    if (userId.empty()) {
        return BadRequest("user_id is required");
    }
    nlohmann::json record;
    {
        std::lock_guard lock(m_Mutex);
        record = RecordOf(userId);
    }
    // Only the copy is spoiled: the stored save is intact and the next normal load returns it.
    if (request.Param("mode") == "badbase64") {
        record["data"] = "not*base64!";
    }
    return Answer(request, record);
}

Reply StandinGameServer::Save(const Request& request) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    const nlohmann::json body = BodyOf(request);
    const std::string userId = TextMember(body, "user_id");
    if (userId.empty()) {
        return BadRequest("user_id is required");
    }
    nlohmann::json record;
    {
        std::lock_guard lock(m_Mutex);
        nlohmann::json& stored = RecordOf(userId);
        // The whole save is replaced. A body whose "data" is missing or not text stores an empty
        // string; its other members are not taken.
        stored["data"] = TextMember(body, "data");
        record = stored;
    }
    return Answer(request, record);
}

Reply StandinGameServer::CheckMail(const Request& request) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    const std::string playerId = request.Param("player_id");
    if (playerId.empty()) {
        return BadRequest("player_id is required");
    }
    nlohmann::json letters = nlohmann::json::array();
    {
        std::lock_guard lock(m_Mutex);
        auto found = m_Mailboxes.find(playerId);
        if (found != m_Mailboxes.end()) {
            // The letters are copied, so the marks below go into the reply and the mailbox keeps
            // the letters as they were set. A player without a mailbox gets an empty list.
            letters = found->second;
        }
        for (nlohmann::json& letter : letters) {
            const std::string id = letter.is_object() ? TextMember(letter, "m_id") : std::string();
            // Seen ids are kept in one list for all players. A letter counts as seen whenever its
            // id is there, even if the id was marked before the letter was set.
            if (!id.empty() && std::find(m_Seen.begin(), m_Seen.end(), id) != m_Seen.end()) {
                letter["m_View"] = 1;
            }
        }
    }
    return Answer(request, nlohmann::json{{"m_Letters", std::move(letters)}});
}

Reply StandinGameServer::MarkSeen(const Request& request) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    const nlohmann::json body = BodyOf(request);
    auto ids = body.is_object() ? body.find("m_ids") : body.end();
    if (!body.is_object() || ids == body.end() || !ids->is_array()) {
        return BadRequest("m_ids is required");
    }
    {
        std::lock_guard lock(m_Mutex);
        for (const nlohmann::json& id : *ids) {
            // Entries that are not text are skipped: ["a", 5, "b"] records "a" and "b". Repeated
            // ids are recorded again each time.
            if (id.is_string()) {
                m_Seen.push_back(id.get<std::string>());
            }
        }
    }
    return Answer(request, nullptr);
}

Reply StandinGameServer::NotifyReferrer(const Request& request) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    const nlohmann::json body = BodyOf(request);
    // The body's "player_id" is the one who referred, and "referral_id" the one who was referred.
    Referral referral{TextMember(body, "player_id"), TextMember(body, "referral_id")};
    if (referral.ReferrerId.empty() || referral.ReferralId.empty()) {
        return BadRequest("player_id and referral_id are required");
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Referrals.push_back(std::move(referral));
    }
    return Answer(request, nullptr);
}

Reply StandinGameServer::LogIn(const Request& request, bool logOut) {
    if (auto fault = Fault(request)) {
        return *fault;
    }
    // "/api/auth/<service>" or "/api/auth/<service>/logout".
    std::string service = request.Path.substr(std::string("/api/auth/").size());
    // For "/api/auth/google/logout" the text after the prefix is "google/logout", and cutting at
    // the slash leaves "google". The log-in path has no second slash.
    if (logOut) {
        service = service.substr(0, service.find('/'));
    }
    const char* member = service == "google"  ? "gmail"
                         : service == "apple" ? "apple_id"
                         : service == "fb"    ? "fb_id"
                                              : nullptr;
    if (member == nullptr) {
        return BadRequest("unknown service");
    }
    const nlohmann::json body = BodyOf(request);
    const std::string userId = TextMember(body, "user_id");
    if (userId.empty()) {
        return BadRequest("user_id is required");
    }
    nlohmann::json record;
    {
        std::lock_guard lock(m_Mutex);
        nlohmann::json& stored = RecordOf(userId);
        // Logging in with token "t1" stores "acct-t1"; logging out writes "" so that the member
        // remains in the record. Either one creates the record of a user not seen before.
        stored[member] = logOut ? std::string() : "acct-" + TextMember(body, "token");
        record = stored;
    }
    // Null makes Answer leave "data" out for a log-out.
    return Answer(request, logOut ? nlohmann::json() : record);
}

Reply StandinGameServer::ControlMail(const Request& request) {
    if (!request.FromLoopback()) {
        Reply reply;
        reply.Status = 403;
        reply.Body = StandinServer::Envelope(403, "Letters are set from this computer only", nullptr);
        return reply;
    }
    const nlohmann::json body = BodyOf(request);
    const std::string playerId = TextMember(body, "player_id");
    auto letters = body.is_object() ? body.find("letters") : body.end();
    if (playerId.empty() || letters == body.end() || !letters->is_array()) {
        return BadRequest("Expected {\"player_id\": text, \"letters\": list}");
    }
    // SetLetters takes the lock itself and m_Mutex is not recursive, so it must be called without
    // the lock. It receives a copy, which leaves *letters usable for the reply.
    SetLetters(playerId, *letters);
    Reply reply;
    reply.Body = StandinServer::Envelope(200, std::nullopt, *letters);
    return reply;
}

void StandinGameServer::SetLetters(const std::string& playerId, nlohmann::json letters) {
    std::lock_guard lock(m_Mutex);
    m_Mailboxes[playerId] = std::move(letters);
}

std::vector<StandinGameServer::Referral> StandinGameServer::Referrals() const {
    std::lock_guard lock(m_Mutex);
    return m_Referrals;
}

// Looks the user up without RecordOf, so asking about an unknown user creates no record.
nlohmann::json StandinGameServer::Player(const std::string& userId) const {
    std::lock_guard lock(m_Mutex);
    auto found = m_Players.find(userId);
    return found != m_Players.end() ? found->second : nlohmann::json();
}

std::vector<std::string> StandinGameServer::SeenIds() const {
    std::lock_guard lock(m_Mutex);
    return m_Seen;
}

}  // namespace standin
