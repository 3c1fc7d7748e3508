/*
 * Declares the sign-in layer in three levels: platform services that give access tokens, an
 * Authenticator that picks one by name and waits for it, and an AuthenticationManager that uses
 * the token with the cloud-save connector. Service names tie them together, and the same strings
 * are compared with the player record's AuthenticationService. Sign-in is polled at the service
 * level and reported by callback above it. Services and connector are interfaces, so the manager
 * does not depend on a platform.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Worker.h"
#include "online/server/PlayerInfo.h"
#include "shell/scene/loading/ILoadIndicator.h"

namespace SupportSystem {

// These strings are keys, not display names: they select a service, are compared with the player
// record, and form button template paths, where "fb" becomes FbButton. Changing one breaks the
// match with records that hold the old value.
struct AuthenticatorServices {
    static constexpr std::string_view Facebook = "fb";
    static constexpr std::string_view Apple = "apple";
    static constexpr std::string_view Google = "google";
};

// One platform account service. LogIn only starts a sign-in; callers poll IsLoggingIn until it is
// false and then read the token.
class IAuthenticatorService {
public:
    virtual ~IAuthenticatorService() = default;
    virtual const std::string& Name() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // May be none even after a sign-in has ended, which is how callers learn that it failed.
    virtual std::optional<std::string> GetAccessToken() const = 0;
    virtual void LogIn() = 0;
    // Has to turn false on failure and cancellation too, since Authenticator waits on it with no
    // time limit.
    virtual bool IsLoggingIn() const = 0;
    virtual void LogOut() = 0;
};

// The platform's Google sign-in, the five calls of its plug-in.
class IGoogleAuthenticator {
public:
    virtual ~IGoogleAuthenticator() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<std::string> GetAccessToken() const = 0;
    virtual void LogIn() = 0;
    // Polled through GoogleAuthenticatorService once a frame while a sign-in runs.
    virtual bool IsLoggingIn() const = 0;
    virtual void LogOut() = 0;
};

// The desktop stand-in of the Google sign-in: a sign-in ends at once and never gives a token.
class DesktopGoogleAuthenticator final : public IGoogleAuthenticator {
public:
    explicit DesktopGoogleAuthenticator(std::string serverClientID)
        : m_ServerClientID(std::move(serverClientID)) {}
    bool IsLoggedIn() const override { return false; }
    std::optional<std::string> GetAccessToken() const override { return std::nullopt; }
    void LogIn() override {}
    // False from the start, so the waiting loop in Authenticator never yields for this class.
    bool IsLoggingIn() const override { return false; }
    void LogOut() override {}

private:
    std::string m_ServerClientID;
};

// Adapts the plug-in to the common service interface: it adds the name and forwards the rest. The
// constructor throws on a null plug-in, so the calls below need no check.
class GoogleAuthenticatorService final : public IAuthenticatorService {
public:
    static constexpr std::string_view ServerClientIDSetting = "GoogleServerClientId";

    explicit GoogleAuthenticatorService(std::shared_ptr<IGoogleAuthenticator> plugin);
    const std::string& Name() const override { return m_Name; }
    bool IsLoggedIn() const override { return m_Plugin->IsLoggedIn(); }
    std::optional<std::string> GetAccessToken() const override { return m_Plugin->GetAccessToken(); }
    void LogIn() override { m_Plugin->LogIn(); }
    bool IsLoggingIn() const override { return m_Plugin->IsLoggingIn(); }
    void LogOut() override { m_Plugin->LogOut(); }

private:
    // A string of its own, because Name returns a reference to std::string and the constant is a
    // string_view.
    std::string m_Name{AuthenticatorServices::Google};
    std::shared_ptr<IGoogleAuthenticator> m_Plugin;
};

// Never signed in, never a token: Apple's service on this platform, or any named stub.
class StubAuthenticatorService final : public IAuthenticatorService {
public:
    // Throws on an empty name, as the name is the key by which the service is found.
    explicit StubAuthenticatorService(std::string name);
    const std::string& Name() const override { return m_Name; }
    bool IsLoggedIn() const override { return false; }
    std::optional<std::string> GetAccessToken() const override { return std::nullopt; }
    void LogIn() override {}
    bool IsLoggingIn() const override { return false; }
    void LogOut() override {}

private:
    std::string m_Name;
};

// Holds the known services and hides from callers whether a token was ready or had to be waited
// for.
class Authenticator {
public:
    using TokenHandler = std::function<void(std::optional<std::string> token)>;

    Authenticator(std::vector<std::shared_ptr<IAuthenticatorService>> services,
                  std::shared_ptr<ProjectUtils::Worker> worker);

    // A service not signed in signs in first, waited for on the worker; otherwise the token at once.
    void LogIn(std::string_view serviceName, TokenHandler completion);
    // Does nothing for an unknown service or one that is not signed in.
    void LogOut(std::string_view serviceName);

private:
    std::shared_ptr<IAuthenticatorService> Find(std::string_view serviceName) const;

    std::vector<std::shared_ptr<IAuthenticatorService>> m_Services;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
};

// What the sign-in needs of the cloud-save connector.
class IServerConnector {
public:
    using Handler = std::function<void()>;
    virtual ~IServerConnector() = default;
    virtual bool IsServiceConnectionAvailable() const = 0;
    virtual bool IsServiceDisconnectionAvailable() const = 0;
    // Read after an operation to decide whether the game scene has to be opened again.
    virtual bool IsServerStateResolved() const = 0;
    // Connect comes first and Resolve follows from its handler. The manager frees itself in these
    // handlers, so each must be called once, on failure as well.
    virtual void Connect(const std::string& serviceName, const std::string& accessToken, Handler handler) = 0;
    virtual void Resolve(Handler handler) = 0;
    virtual void Disconnect(Handler handler) = 0;
    virtual void RemoveAccount(const std::string& serviceName, const std::string& accessToken,
                               Handler handler) = 0;
};

// Links the player record to a platform account, unlinks it, or removes the account; one
// operation at a time, the load indicator shown for its whole length.
class AuthenticationManager {
public:
    using Completion = std::function<void()>;

    // The load indicator may be null; the other three are required, and a null one throws.
    AuthenticationManager(std::shared_ptr<GameView::ILoadIndicator> loadIndicator,
                          std::shared_ptr<Authenticator> authenticator,
                          std::shared_ptr<IServerConnector> connector,
                          std::shared_ptr<PlayerInfo> playerInfo);

    bool IsAuthenticated() const { return m_PlayerInfo->IsAuthenticated(); }
    bool IsServerStateLoaded() const { return m_Connector->IsServerStateResolved(); }
    // The completion is also called when the operation was refused or failed, so callers compare
    // IsAuthenticated before and after to learn the outcome.
    void Authenticate(const std::string& serviceName, Completion completion);
    void LogOut(const std::string& serviceName, Completion completion);
    void RemoveAccount(Completion completion);

private:
    bool Begin(Completion& completion, std::string serviceName);
    void Complete();
    void Hide();

    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    std::shared_ptr<Authenticator> m_Authenticator;
    std::shared_ptr<IServerConnector> m_Connector;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    // Set by Begin and emptied by Complete, so it holds a handler only while an operation runs.
    Completion m_CompletionHandler;
    // Kept as a member because the callbacks run after the caller's string may be gone. Begin
    // replaces it, and m_Busy keeps that from happening in the middle of an operation.
    std::string m_ServiceName;
    bool m_Busy = false;
};

}  // namespace SupportSystem
