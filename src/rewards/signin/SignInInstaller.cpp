/*
 * Wires the sign-in layer into the container: the platform services, the authenticator over them,
 * the manager, the connector's logger and the screens' templates. The worker, settings, player
 * record and server connector are resolved but not bound here, so they have to be bound elsewhere
 * before the objects are built.
 */
#include "rewards/signin/SignInInstaller.h"

#include "frame/Worker.h"
#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "platform/Settings.h"
#include "rewards/signin/ConnectorLogs.h"
#include "rewards/signin/SignIn.h"
#include "rewards/signin/SignInScreens.h"

namespace SupportSystem {

void SignInInstaller::InstallBindings(di::Container& container) {
    // The client id is read inside the method, when the service is built, not while bindings are
    // being installed.
    container.Bind<IAuthenticatorService>()
        .FromMethod([](di::Container& context) {
            const std::string clientID = context.Resolve<platform::ISettings>()->GetString(
                GoogleAuthenticatorService::ServerClientIDSetting);
            return std::make_shared<GoogleAuthenticatorService>(
                std::make_shared<DesktopGoogleAuthenticator>(clientID));
        })
        .AsCached();
    // A second binding of the same interface. Authenticator collects both with ResolveAll, so
    // another service is added by one more binding like this.
    container.Bind<IAuthenticatorService>()
        .FromMethod([](di::Container&) {
            return std::make_shared<StubAuthenticatorService>(std::string(AuthenticatorServices::Apple));
        })
        .AsCached();
    container.Bind<Authenticator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Authenticator>(context.ResolveAll<IAuthenticatorService>(),
                                                   context.Resolve<ProjectUtils::Worker>());
        })
        .AsSingle();
    // The indicator is looked up with TryResolve because the manager works without one.
    container.Bind<AuthenticationManager>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<AuthenticationManager>(
                context.TryResolve<GameView::ILoadIndicator>(), context.Resolve<Authenticator>(),
                context.Resolve<IServerConnector>(), context.Resolve<PlayerInfo>());
        })
        .AsSingle();
    // The console logger is created with silent off. Without a game state PrintingLogger still
    // writes to it but keeps no entries.
    container.Bind<ILogger>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrintingLogger>(context.TryResolve<ProjectUtils::GameState>(),
                                                    std::make_shared<ConsoleLogger>(false));
        })
        .AsSingle();
    ProjectUtils::BindTemplates<SignInTemplates>(container);
}

}  // namespace SupportSystem
