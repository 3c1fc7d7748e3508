/*
 * Runs the sign-in operations as chains of callbacks. AuthenticationManager claims the single slot
 * in Begin, gets a platform token through Authenticator, hands it to the server connector, and
 * gives the slot back in Complete. Each path that passes Begin has to reach both Hide and
 * Complete, or the indicator stays up and later operations end at once. What happened is read from
 * the shared player record after the connector's callback, since completions carry no result.
 */
#include "rewards/signin/SignIn.h"

#include <stdexcept>
#include <utility>

namespace SupportSystem {

GoogleAuthenticatorService::GoogleAuthenticatorService(std::shared_ptr<IGoogleAuthenticator> plugin)
    : m_Plugin(std::move(plugin)) {
    // Every method of the service forwards to the plug-in unchecked, so a null one is refused
    // here.
    if (!m_Plugin) {
        throw std::invalid_argument("GoogleAuthenticatorService: the plug-in is required");
    }
}

StubAuthenticatorService::StubAuthenticatorService(std::string name) : m_Name(std::move(name)) {
    if (m_Name.empty()) {
        throw std::invalid_argument("StubAuthenticatorService: the name is required");
    }
}

Authenticator::Authenticator(std::vector<std::shared_ptr<IAuthenticatorService>> services,
                             std::shared_ptr<ProjectUtils::Worker> worker)
    : m_Services(std::move(services)), m_Worker(std::move(worker)) {}

// Names are compared exactly, case included, and the first match wins if two services share a
// name.
std::shared_ptr<IAuthenticatorService> Authenticator::Find(std::string_view serviceName) const {
    for (const auto& service : m_Services) {
        if (service->Name() == serviceName) {
            return service;
        }
    }
    return nullptr;
}

void Authenticator::LogIn(std::string_view serviceName, TokenHandler completion) {
    auto service = Find(serviceName);
    // Three cases finish without waiting: an unknown service gives no token, a signed-in one gives
    // its current token, and without a worker no sign-in can be waited for, so the service is
    // asked for whatever token it has.
    if (!service || service->IsLoggedIn() || !m_Worker) {
        completion(service ? service->GetAccessToken() : std::nullopt);
        return;
    }
    // The coroutine takes the service and the handler as parameters, which are kept in its frame
    // across frames. Captures would live in the temporary lambda, which is gone once this
    // statement ends.
    m_Worker->Start(
        [](std::shared_ptr<IAuthenticatorService> signingIn, TokenHandler done) -> engine::Routine {
            signingIn->LogIn();
            // Polls once a frame. A service that finishes inside LogIn, as the desktop one does,
            // skips the loop and its token is passed on directly.
            while (signingIn->IsLoggingIn()) {
                co_yield engine::NextFrame{};
            }
            done(signingIn->GetAccessToken());
        }(service, std::move(completion)));
}

void Authenticator::LogOut(std::string_view serviceName) {
    if (auto service = Find(serviceName); service && service->IsLoggedIn()) {
        service->LogOut();
    }
}

AuthenticationManager::AuthenticationManager(std::shared_ptr<GameView::ILoadIndicator> loadIndicator,
                                             std::shared_ptr<Authenticator> authenticator,
                                             std::shared_ptr<IServerConnector> connector,
                                             std::shared_ptr<PlayerInfo> playerInfo)
    : m_LoadIndicator(std::move(loadIndicator)),
      m_Authenticator(std::move(authenticator)),
      m_Connector(std::move(connector)),
      m_PlayerInfo(std::move(playerInfo)) {
    if (!m_Authenticator || !m_Connector || !m_PlayerInfo) {
        throw std::invalid_argument(
            "AuthenticationManager: the authenticator, connector and player are required");
    }
}

// Takes the completion by reference so that it is moved from only when the operation is accepted.
// On false it has already been called, and the caller must just return.
bool AuthenticationManager::Begin(Completion& completion, std::string serviceName) {
    if (m_Busy) {
        // One operation at a time: a second one ends at once.
        completion();
        return false;
    }
    m_Busy = true;
    m_CompletionHandler = std::move(completion);
    m_ServiceName = std::move(serviceName);
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    return true;
}

void AuthenticationManager::Hide() {
    if (m_LoadIndicator) {
        m_LoadIndicator->Hide();
    }
}

void AuthenticationManager::Complete() {
    // The slot is freed and the handler taken out before the call, so a completion may start the
    // next operation itself without being refused or having its new handler cleared.
    m_Busy = false;
    if (auto completion = std::exchange(m_CompletionHandler, nullptr)) {
        completion();
    }
}

void AuthenticationManager::Authenticate(const std::string& serviceName, Completion completion) {
    if (!m_Connector->IsServiceConnectionAvailable()) {
        completion();
        return;
    }
    if (!Begin(completion, serviceName)) {
        return;
    }
    m_Authenticator->LogIn(serviceName, [this](std::optional<std::string> token) {
        // No token means the sign-in failed or was given up: the connector is never called and the
        // player record is left as it was.
        if (!token || token->empty()) {
            Hide();
            Complete();
            return;
        }
        m_Connector->Connect(m_ServiceName, *token, [this] {
            // The indicator goes away before Resolve, yet m_Busy holds until Resolve's handler, so
            // no other operation can start in between.
            Hide();
            m_Connector->Resolve([this] {
                // If resolving left the record linked to another service or to none, the platform
                // sign-in just made is undone, keeping the two in step.
                if (m_PlayerInfo->AuthenticationService != m_ServiceName) {
                    m_Authenticator->LogOut(m_ServiceName);
                }
                Complete();
            });
        });
    });
}

void AuthenticationManager::LogOut(const std::string& serviceName, Completion completion) {
    if (!m_Connector->IsServiceDisconnectionAvailable()) {
        completion();
        return;
    }
    if (!Begin(completion, serviceName)) {
        return;
    }
    m_Connector->Disconnect([this] {
        // The platform session ends only once the record is no longer linked; if Disconnect left
        // it linked, the player stays signed in on both sides.
        if (!m_PlayerInfo->IsAuthenticated()) {
            m_Authenticator->LogOut(m_ServiceName);
        }
        Hide();
        Complete();
    });
}

void AuthenticationManager::RemoveAccount(Completion completion) {
    if (!m_Connector->IsServiceDisconnectionAvailable()) {
        completion();
        return;
    }
    if (!Begin(completion, m_PlayerInfo->AuthenticationService.value_or(std::string()))) {
        return;
    }
    // Removal needs a fresh look at the token, so it goes through LogIn, which returns at once
    // when the service is already signed in. The service is the one the player record names.
    m_Authenticator->LogIn(m_ServiceName, [this](std::optional<std::string> token) {
        if (!token || token->empty()) {
            Hide();
            Complete();
            return;
        }
        m_Connector->RemoveAccount(m_ServiceName, *token, [this] {
            if (!m_PlayerInfo->IsAuthenticated()) {
                m_Authenticator->LogOut(m_ServiceName);
            }
            Hide();
            Complete();
        });
    });
}

}  // namespace SupportSystem
