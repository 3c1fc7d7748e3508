#pragma once

#include <memory>
#include <string>

#include "online/server/RequestSender.h"
#include "rewards/connector/ServerConnector.h"

namespace SupportSystem {

// The connector's requests over the game server's client. A log-out without a token sends none.
class ConnectorRequests final : public IConnectorRequests {
public:
    explicit ConnectorRequests(std::shared_ptr<RequestSender> sender);

    void Load(const std::string& userID, Handler handler) override;
    void Save(const std::string& userID, const SaveSystem::Json& data, Handler handler) override;
    void LogIn(const std::string& userID, const std::string& service, const std::string& token,
               Handler handler) override;
    void LogOut(const std::string& userID, const std::string& service, const std::string& token,
                Handler handler) override;

private:
    std::shared_ptr<RequestSender> m_Sender;
};

}  // namespace SupportSystem
