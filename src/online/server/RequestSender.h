#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveJson.h"
#include "online/server/DataEncoder.h"
#include "online/server/GameServerUrls.h"
#include "online/server/ReplyParser.h"
#include "online/server/Response.h"
#include "platform/web/WebTransport.h"
#include "util/web/WebRequestSender.h"

namespace SupportSystem {

// The client of the game server: seven operations, each one POST answered by the envelope, each
// ending in one call of the handler on the main thread. One request at a time per sender; every
// user has a sender of its own. Ids and service names are escaped where they enter an address.
// Nothing here logs: bodies, replies and ids are the player's.
class RequestSender {
public:
    using Handler = std::function<void(const Response&)>;

    static constexpr int TimeoutInSeconds = 2;

    RequestSender(std::shared_ptr<platform::IWebTransport> transport, GameServerUrls urls,
                  int timeoutInSeconds = TimeoutInSeconds);

    bool IsBusy() const { return m_Busy; }
    // Without a game server address nothing is sent: every request fails at once.
    bool HasAddress() const { return !m_Urls.IsEmpty(); }
    const GameServerUrls& Urls() const { return m_Urls; }

    void Load(const std::string& userID, Handler handler);
    void Save(const std::string& userID, const SaveSystem::Json& data, Handler handler);
    // Encoded beforehand, e.g. off the main thread.
    void SaveEncoded(const std::string& userID, std::string encodedData, Handler handler);
    void CheckMail(const std::string& playerID, Handler handler);
    void MarkAsRead(const std::vector<std::string>& lettersIds, Handler handler);
    void NotifyReferrer(const std::string& referralID, const std::string& referrerID, Handler handler);
    void LogIn(const std::string& userID, const std::string& service, const std::string& token,
               Handler handler);
    void LogOut(const std::string& userID, const std::string& service,
                const std::optional<std::string>& token, Handler handler);

    // Percent-encodes all but the unreserved characters.
    static std::string EscapeForUrl(const std::string& text);

private:
    void Send(std::string url, std::optional<std::string> body, ReplyParser::Payload payload,
              Handler handler);
    void Finish(const ProjectUtils::WebResponse& reply, ReplyParser::Payload payload);

    GameServerUrls m_Urls;
    DataEncoder m_DataEncoder;
    std::unique_ptr<ProjectUtils::WebRequestSender> m_Sender;
    bool m_Busy = false;
    Request m_Request;
    Handler m_CompletionHandler;
};

}  // namespace SupportSystem
