/*
 * Runs the cloud-save flows one task at a time: load, resolve, connect, disconnect and account
 * removal. Each flow enters through StartTask, which refuses it or stores its handler, and ends in
 * FinishTask or ConnectPlayer, which call that handler. Replies to loads and log-ins meet in
 * OnLoaded, which connects the player at once or keeps the record in m_ServerState for a later
 * Resolve. The callbacks capture a bare this, so the connector must outlive its pending requests.
 */
#include "rewards/connector/ServerConnector.h"

#include <stdexcept>
#include <utility>

namespace SupportSystem {

ServerConnector::ServerConnector(std::shared_ptr<PlayerInfo> playerInfo,
                                 std::shared_ptr<IConnectorRequests> requests,
                                 std::shared_ptr<IssuesResolver> resolver,
                                 std::shared_ptr<IPlayerConnector> playerConnector,
                                 std::shared_ptr<ILogger> logger)
    : m_PlayerInfo(std::move(playerInfo)),
      m_RequestSender(std::move(requests)),
      m_IssuesResolver(std::move(resolver)),
      m_PlayerConnector(std::move(playerConnector)),
      m_Logger(std::move(logger)) {
    if (!m_PlayerInfo || !m_RequestSender || !m_IssuesResolver || !m_PlayerConnector || !m_Logger) {
        throw std::invalid_argument("ServerConnector: every collaborator is required");
    }
}

// This and the next check both need a connected player and differ only in the sign-in, so at most
// one of them holds.
bool ServerConnector::IsServiceConnectionAvailable() const {
    return m_PlayerInfo->IsConnected && !m_PlayerInfo->IsAuthenticated();
}

bool ServerConnector::IsServiceDisconnectionAvailable() const {
    return m_PlayerInfo->IsConnected && m_PlayerInfo->IsAuthenticated();
}

// Takes the handler by reference: a refused task calls it on the spot, an accepted one moves it
// into m_CompletionHandler. A refusal leaves the running task's handler and the resolved flag
// untouched.
bool ServerConnector::StartTask(Handler& handler, bool refused) {
    if (m_IsBusy || refused) {
        if (handler) {
            handler();
        }
        return false;
    }
    m_IsBusy = true;
    m_IsServerStateResolved = false;
    m_CompletionHandler = std::move(handler);
    return true;
}

// The busy flag is cleared and the handler moved out before it is called, so the handler can start
// the next task without being refused or having its own handler wiped.
void ServerConnector::FinishTask() {
    m_IsBusy = false;
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler();
    }
}

void ServerConnector::Load(Handler handler) {
    if (!StartTask(handler, false)) {
        return;
    }
    m_Logger->LogTask("Load");
    LoadRecord();
}

void ServerConnector::LoadRecord() {
    m_RequestSender->Load(m_PlayerInfo->UserID, [this](const Response& response) { OnLoaded(response); });
}

void ServerConnector::OnLoaded(const Response& response) {
    m_Logger->LogResponse(response);
    const auto* state = response.GetData<ServerState>();
    // A success without a ServerState counts as a failure. The task ends here with the loaded flag
    // and the kept record unchanged.
    if (!response.IsSuccess() || state == nullptr) {
        FinishTask();
        return;
    }
    m_IsLoaded = true;
    m_ServerState = *state;
    m_IssuesResolver->Load(*state);
    if (!m_IssuesResolver->HasIssues()) {
        // Nothing to settle: connected with the local game.
        ServerState kept = std::move(*m_ServerState);
        // Moving the value out leaves the optional engaged, so it is emptied explicitly.
        m_ServerState.reset();
        // The result is ignored: without issues the record is connected below in any case.
        m_IssuesResolver->Resolve([](const ResolveResult&) {});
        ConnectPlayer(kept, false);
        return;
    }
    m_Logger->LogIssues(m_IssuesResolver->GetIssuesInfo());
    // The task ends with the issues open and the player not yet connected; the record waits in
    // m_ServerState for Resolve.
    FinishTask();
}

void ServerConnector::ConnectPlayer(const ServerState& state, bool loadServerGame) {
    m_Logger->LogConnection(state.Player);
    // Set before the handler runs, because ServerConnectingManager reads it there to decide
    // whether to reopen the scene.
    m_IsServerStateResolved = loadServerGame;
    m_PlayerConnector->Connect(state, loadServerGame);
    m_IsBusy = false;
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler();
    }
}

void ServerConnector::Resolve(Handler handler) {
    if (!StartTask(handler, !m_IssuesResolver->HasIssues())) {
        return;
    }
    m_Logger->LogTask("Resolve");
    m_IssuesResolver->Resolve([this](const ResolveResult& result) {
        m_Logger->LogResolve(result);
        // Taken out whatever the result, so one record is applied at most once. A connect result
        // without a record falls through to the last branch and just finishes.
        std::optional<ServerState> state = std::exchange(m_ServerState, std::nullopt);
        if (const auto* connect = std::get_if<ConnectPlayerResolveResult>(&result); connect && state) {
            ConnectPlayer(*state, connect->LoadServerGame);
        } else if (std::holds_alternative<ReconnectPlayerResolveResult>(result)) {
            StartOver("Reconnect");
        } else if (const auto* reconnect = std::get_if<ReconnectServiceResolveResult>(&result)) {
            // Copied because the log-out reply may come after the result is gone.
            const ReconnectServiceResolveResult service = *reconnect;
            m_Logger->LogTask("LogOut");
            m_RequestSender->LogOut(
                service.PrevUserID, service.ServiceName, service.AccessToken,
                [this, service](const Response& reply) {
                    m_Logger->LogResponse(reply);
                    // The service may still belong to the previous user, so no log-in is tried.
                    if (!reply.IsSuccess()) {
                        FinishTask();
                        return;
                    }
                    m_Logger->LogTask("LogIn");
                    m_IssuesResolver->StartServiceConnection(service.ServiceName, service.AccessToken);
                    // The log-out named the previous user, while the log-in names this device's.
                    // If other held google and the device is me, google moves from other to me.
                    // OnLoaded then ends the task.
                    m_RequestSender->LogIn(m_PlayerInfo->UserID, service.ServiceName, service.AccessToken,
                                           [this](const Response& login) { OnLoaded(login); });
                });
        } else {
            FinishTask();
        }
    });
}

// Swaps the identity for a new guest and loads that guest's record within the task already
// running. If the load fails, the new id stays and IsLoaded remains false.
void ServerConnector::StartOver(const std::string& task) {
    m_IsLoaded = false;
    PlayerState guest = PlayerState::FromGuestFlag(true);
    guest.UserID = m_PlayerInfo->GenerateUserID();
    m_PlayerInfo->Reset(guest);
    m_Logger->LogTask(task);
    // Not Load, which StartTask would refuse while the task is busy.
    LoadRecord();
}

void ServerConnector::Connect(const std::string& serviceName, const std::string& accessToken,
                              Handler handler) {
    if (!StartTask(handler, !IsServiceConnectionAvailable())) {
        return;
    }
    m_Logger->LogTask("Connect");
    // Comes before the request, because the reply may arrive inside LogIn and OnLoaded passes its
    // record straight to the resolver.
    m_IssuesResolver->StartServiceConnection(serviceName, accessToken);
    m_RequestSender->LogIn(m_PlayerInfo->UserID, serviceName, accessToken,
                           [this](const Response& response) { OnLoaded(response); });
}

void ServerConnector::Disconnect(Handler handler) {
    if (!StartTask(handler, !IsServiceDisconnectionAvailable())) {
        return;
    }
    // No log-out is sent, so nothing here unlinks the service on the server; only the device
    // changes its identity.
    StartOver("Disconnect");
}

void ServerConnector::RemoveAccount(const std::string& serviceName, const std::string& accessToken,
                                    Handler handler) {
    if (!StartTask(handler, !IsServiceDisconnectionAvailable())) {
        return;
    }
    m_Logger->LogTask("RemoveAccount.LogOut");
    m_RequestSender->LogOut(m_PlayerInfo->UserID, serviceName, accessToken, [this](const Response& response) {
        m_Logger->LogResponse(response);
        // Stops before anything is cleared: the save and the identity stay as they were.
        if (!response.IsSuccess()) {
            FinishTask();
            return;
        }
        m_Logger->LogTask("RemoveAccount.Clear");
        // Must be sent before StartOver replaces UserID, or the removed mark would land on the new
        // guest's record.
        m_RequestSender->Save(m_PlayerInfo->UserID, ServerStateScanner::MakeRemovedState(),
                              [this](const Response& cleared) {
                                  // The clearing goes on whatever it answered.
                                  m_Logger->LogResponse(cleared);
                                  StartOver("RemoveAccount.Reconnect");
                              });
    });
}

}  // namespace SupportSystem
