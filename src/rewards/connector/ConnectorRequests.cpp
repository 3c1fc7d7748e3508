/*
 * Passes the connector's requests on to the game server's client and moves the reply handler along
 * with them.
 */
#include "rewards/connector/ConnectorRequests.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace SupportSystem {

// The member is tested because the parameter is empty after the move. The methods below use the
// client without a check of their own.
ConnectorRequests::ConnectorRequests(std::shared_ptr<RequestSender> sender) : m_Sender(std::move(sender)) {
    if (!m_Sender) {
        throw std::invalid_argument("ConnectorRequests: the game server's client is required");
    }
}

void ConnectorRequests::Load(const std::string& userID, Handler handler) {
    m_Sender->Load(userID, std::move(handler));
}

void ConnectorRequests::Save(const std::string& userID, const SaveSystem::Json& data, Handler handler) {
    m_Sender->Save(userID, data, std::move(handler));
}

void ConnectorRequests::LogIn(const std::string& userID, const std::string& service, const std::string& token,
                              Handler handler) {
    m_Sender->LogIn(userID, service, token, std::move(handler));
}

void ConnectorRequests::LogOut(const std::string& userID, const std::string& service,
                               const std::string& token, Handler handler) {
    // An empty token is passed on as no token at all, while "token-1" is wrapped as it is.
    m_Sender->LogOut(userID, service, token.empty() ? std::nullopt : std::optional<std::string>(token),
                     std::move(handler));
}

}  // namespace SupportSystem
