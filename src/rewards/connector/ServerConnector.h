#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "online/server/PlayerInfo.h"
#include "online/server/Response.h"
#include "online/server/ServerState.h"
#include "rewards/connector/ConflictRules.h"
#include "rewards/signin/ConnectorLogs.h"
#include "rewards/signin/SignIn.h"

namespace SupportSystem {

// The game server's requests the connector sends; a successful load, log-in or log-out gives a
// ServerState as its data.
class IConnectorRequests {
public:
    using Handler = std::function<void(const Response&)>;
    virtual ~IConnectorRequests() = default;
    virtual void Load(const std::string& userID, Handler handler) = 0;
    virtual void Save(const std::string& userID, const SaveSystem::Json& data, Handler handler) = 0;
    virtual void LogIn(const std::string& userID, const std::string& service, const std::string& token,
                       Handler handler) = 0;
    virtual void LogOut(const std::string& userID, const std::string& service, const std::string& token,
                        Handler handler) = 0;
};

// Applies a resolved record to the game: the server's save when asked, then the identity.
class IPlayerConnector {
public:
    virtual ~IPlayerConnector() = default;
    virtual void Connect(const ServerState& state, bool loadServerGame) = 0;
};

// The cloud-save connector: loads the player's record, resolves it against the game on the device
// and carries out the sign-in flows, one task at a time.
class ServerConnector final : public IServerConnector {
public:
    ServerConnector(std::shared_ptr<PlayerInfo> playerInfo, std::shared_ptr<IConnectorRequests> requests,
                    std::shared_ptr<IssuesResolver> resolver,
                    std::shared_ptr<IPlayerConnector> playerConnector, std::shared_ptr<ILogger> logger);

    bool IsBusy() const { return m_IsBusy; }
    bool IsLoaded() const { return m_IsLoaded; }
    bool IsServerStateResolved() const override { return m_IsServerStateResolved; }
    bool HasIssues() const { return m_IssuesResolver->HasIssues(); }
    bool IsServiceConnectionAvailable() const override;
    bool IsServiceDisconnectionAvailable() const override;

    void Load(Handler handler);
    void Resolve(Handler handler) override;
    void Connect(const std::string& serviceName, const std::string& accessToken, Handler handler) override;
    void Disconnect(Handler handler) override;
    void RemoveAccount(const std::string& serviceName, const std::string& accessToken,
                       Handler handler) override;

private:
    bool StartTask(Handler& handler, bool refused);
    void FinishTask();
    void LoadRecord();
    void OnLoaded(const Response& response);
    void ConnectPlayer(const ServerState& state, bool loadServerGame);
    void StartOver(const std::string& task);

    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<IConnectorRequests> m_RequestSender;
    std::shared_ptr<IssuesResolver> m_IssuesResolver;
    std::shared_ptr<IPlayerConnector> m_PlayerConnector;
    std::shared_ptr<ILogger> m_Logger;
    std::optional<ServerState> m_ServerState;
    Handler m_CompletionHandler;
    bool m_IsBusy = false;
    bool m_IsLoaded = false;
    bool m_IsServerStateResolved = false;
};

}  // namespace SupportSystem
