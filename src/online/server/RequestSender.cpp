/*
 * Operations build an address and, where needed, a JSON body, then hand both to Send with the
 * payload kind they expect back. Send keeps the handler and a copy of the request in members and
 * marks the sender busy until Finish takes the reply. Finish turns a reply with text over to
 * ReplyParser, maps one without text to a client error, and then calls the handler. As there is
 * one slot for handler and request, a second request during a transfer is refused.
 */
#include "online/server/RequestSender.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "util/web/NoData.h"
#include "util/web/WebRequestStatus.h"
#include "values/Assert.h"

namespace SupportSystem {

namespace {

using Body = nlohmann::ordered_json;

// An absent text becomes a JSON null, so the member stays in the body: a log-out without a token
// sends "token":null.
nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Fills the first {0} of the address with the escaped service: "../x" turns /api/auth/{0}/logout
// into /api/auth/..%2Fx/logout. An address without the slot comes back unchanged.
std::string WithService(std::string url, const std::string& service) {
    constexpr std::string_view Slot = "{0}";
    const std::size_t at = url.find(Slot);
    if (at != std::string::npos) {
        url.replace(at, Slot.size(), RequestSender::EscapeForUrl(service));
    }
    return url;
}

// Indent -1 puts the JSON on one line without spaces. The replace handler writes U+FFFD for
// invalid UTF-8, where the default handler of dump would throw.
std::string Compact(const Body& body) {
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

RequestSender::RequestSender(std::shared_ptr<platform::IWebTransport> transport, GameServerUrls urls,
                             int timeoutInSeconds)
    : m_Urls(std::move(urls)),
      m_Sender(std::make_unique<ProjectUtils::WebRequestSender>(std::move(transport), timeoutInSeconds)) {}

std::string RequestSender::EscapeForUrl(const std::string& text) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, the bytes of non-ASCII text are negative, and the shift below
        // would give a negative index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: byte 0xC3 gives 12 and 3, so %C3.
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 15];
        }
    }
    return escaped;
}

void RequestSender::Load(const std::string& userID, Handler handler) {
    Send(m_Urls.Load + "?user_id=" + EscapeForUrl(userID), std::nullopt, ReplyParser::Payload::UserData,
         std::move(handler));
}

// Encodes on the calling thread before anything is sent; SaveEncoded takes over from there.
void RequestSender::Save(const std::string& userID, const SaveSystem::Json& data, Handler handler) {
    SaveEncoded(userID, m_DataEncoder.Encode(data), std::move(handler));
}

void RequestSender::SaveEncoded(const std::string& userID, std::string encodedData, Handler handler) {
    DebugUtils::Assert::IsNotEmpty(userID);
    // The ordered JSON type writes members in the order they are added here.
    Body body = Body::object();
    body["user_id"] = userID;
    body["user_name"] = "";
    body["data"] = std::move(encodedData);
    body["data_compressed"] = 0;
    Send(m_Urls.Save, Compact(body), ReplyParser::Payload::UserData, std::move(handler));
}

void RequestSender::CheckMail(const std::string& playerID, Handler handler) {
    DebugUtils::Assert::IsNotEmpty(playerID);
    Send(m_Urls.CheckMail + "?player_id=" + EscapeForUrl(playerID), std::nullopt,
         ReplyParser::Payload::CheckMailData, std::move(handler));
}

void RequestSender::MarkAsRead(const std::vector<std::string>& lettersIds, Handler handler) {
    Body body = Body::object();
    body["m_ids"] = lettersIds;
    Send(m_Urls.MarkAsRead, Compact(body), ReplyParser::Payload::NoData, std::move(handler));
}

void RequestSender::NotifyReferrer(const std::string& referralID, const std::string& referrerID,
                                   Handler handler) {
    DebugUtils::Assert::IsNotEmpty(referralID);
    DebugUtils::Assert::IsNotEmpty(referrerID);
    // The server names the one who invited first.
    Body body = Body::object();
    body["player_id"] = referrerID;
    body["referral_id"] = referralID;
    Send(m_Urls.NotifyReferrer, Compact(body), ReplyParser::Payload::NoData, std::move(handler));
}

void RequestSender::LogIn(const std::string& userID, const std::string& service, const std::string& token,
                          Handler handler) {
    DebugUtils::Assert::IsNotEmpty(userID);
    DebugUtils::Assert::IsNotEmpty(service);
    DebugUtils::Assert::IsNotEmpty(token);
    Body body = Body::object();
    body["user_id"] = userID;
    body["token"] = token;
    // LogIn expects a player state back, whereas LogOut expects no payload.
    Send(WithService(m_Urls.LogIn, service), Compact(body), ReplyParser::Payload::UserData,
         std::move(handler));
}

void RequestSender::LogOut(const std::string& userID, const std::string& service,
                           const std::optional<std::string>& token, Handler handler) {
    DebugUtils::Assert::IsNotEmpty(userID);
    DebugUtils::Assert::IsNotEmpty(service);
    Body body = Body::object();
    body["user_id"] = userID;
    body["token"] = TextOrNull(token);
    Send(WithService(m_Urls.LogOut, service), Compact(body), ReplyParser::Payload::NoData,
         std::move(handler));
}

void RequestSender::Send(std::string url, std::optional<std::string> body, ReplyParser::Payload payload,
                         Handler handler) {
    // Both refusals below call the handler before Send returns, and leave m_Busy, m_Request and
    // the stored handler as they were.
    DebugUtils::Assert::IsFalse(m_Busy);
    if (m_Busy) {
        // Callers test IsBusy first; a second request must not take the first one's handler.
        if (handler) {
            handler(Response::Failure(Request{url, body}, std::nullopt,
                                      Error::WebRequestFailed("Request sender is busy")));
        }
        return;
    }
    if (!HasAddress()) {
        if (handler) {
            handler(Response::Failure(Request{url, body}, std::nullopt,
                                      Error::WebRequestFailed("No game server address")));
        }
        return;
    }
    // The state is set before the transfer starts, so that Finish finds the handler and the
    // request whenever the reply comes.
    m_Busy = true;
    m_CompletionHandler = std::move(handler);
    // Copies the body, because the call below moves it away.
    m_Request = Request{url, body};
    m_Sender->Send<ProjectUtils::NoData>(
        url, "POST", std::move(body), 0,
        [this, payload](const ProjectUtils::WebResponse& reply) { Finish(reply, payload); });
}

void RequestSender::Finish(const ProjectUtils::WebResponse& reply, ReplyParser::Payload payload) {
    // Idle before the handler runs, so that it may send the next request at once.
    m_Busy = false;
    Response response;
    // Text decides before the status does: an HTTP error that carries an envelope is still parsed,
    // so the server's own status and message reach the caller.
    if (reply.Text) {
        response = ReplyParser::Parse(m_Request, *reply.Text, payload);
    } else {
        using ProjectUtils::WebRequestStatus;
        switch (static_cast<WebRequestStatus>(reply.Status)) {
            case WebRequestStatus::NoBytesDownloaded:
                response = Response::Failure(m_Request, std::nullopt, Error::NoBytesDownloaded);
                break;
            case WebRequestStatus::ConnectionError:
            case WebRequestStatus::PlatformError:
                response = Response::Failure(m_Request, std::nullopt,
                                             Error::WebRequestFailed(reply.Error.value_or("")));
                break;
            // Any other status without text ends as -1000.
            default:
                response = Response::Failure(m_Request, std::nullopt, Error::WebRequestIsNull);
                break;
        }
    }
    // The handler is moved to a local first, since it may call Send, which assigns
    // m_CompletionHandler; run from the member, it would be replaced while still executing.
    Handler handler = std::move(m_CompletionHandler);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_CompletionHandler = nullptr;
    if (handler) {
        // The response is a local of Finish, so a handler that needs it later must copy it.
        handler(response);
    }
}

}  // namespace SupportSystem
