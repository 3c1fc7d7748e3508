#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "rewards/signin/SignIn.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"

namespace SupportSystem {

enum class LogInButtonStyle { Normal = 0, Big = 1 };

// Makes a service's button from the template resourcesPath + "/" + the service name with its
// first letter in upper case + the style's suffix + "Button".
class LogInButtonFactory {
public:
    LogInButtonFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::string resourcesPath);

    static std::string PathFor(std::string_view resourcesPath, std::string_view serviceName,
                               LogInButtonStyle style);
    engine::GameObject* Create(std::string_view serviceName, LogInButtonStyle style,
                               engine::GameObject* parent);

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::string m_ResourcesPath;
};

// A service's button: the log-out text while the player is linked to this service, else the
// log-in text; it can be tapped only while the player is connected to the game server.
class LogInButtonBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<LogInButtonBehaviour> {
public:
    static constexpr std::string_view LogInKey = "SignIn/LogIn";
    static constexpr std::string_view LogOutKey = "SignIn/LogOut";

    using Inject = di::Deps<di::Optional<PlayerInfo>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<PlayerInfo> player, di::Optional<LocalizationUtils::Localization> localization) {
        m_Player = std::move(player);
        m_Localization = std::move(localization);
    }

    std::string ServiceName;
    engine::widgets::Text* Label = nullptr;
    engine::widgets::Button* Button = nullptr;

    void Refresh();

protected:
    void Update(float) override { Refresh(); }

private:
    std::shared_ptr<PlayerInfo> m_Player;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// The log-in dialog: its label tells whether the player is linked; a service's button links or
// unlinks, and a change that adopted the server's game reopens the scene.
class LogInDialogBehaviour final : public engine::Behaviour,
                                   public ProjectUtils::Injectable<LogInDialogBehaviour> {
public:
    static constexpr std::string_view LoggedInKey = "SignIn/LoggedIn";
    static constexpr std::string_view LoggedOutKey = "SignIn/LoggedOut";
    static constexpr std::string_view ButtonsPath = "Prefabs/SignIn";

    using Inject =
        di::Deps<di::Optional<AuthenticationManager>, std::vector<std::shared_ptr<IAuthenticatorService>>,
                 di::Optional<ProjectUtils::IGameObjectFactory>, di::Optional<PlayerInfo>,
                 di::Optional<LocalizationUtils::Localization>, di::Optional<ProjectUtils::ISceneTransfer>>;
    void Init(di::Optional<AuthenticationManager> manager,
              std::vector<std::shared_ptr<IAuthenticatorService>> services,
              di::Optional<ProjectUtils::IGameObjectFactory> factory, di::Optional<PlayerInfo> player,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<ProjectUtils::ISceneTransfer> scenes);

    engine::widgets::Text* Label = nullptr;
    engine::GameObject* Buttons = nullptr;
    engine::GameObject* RemoveAccountButton = nullptr;
    LogInButtonStyle ButtonsStyle = LogInButtonStyle::Normal;

    void Authenticate(const std::string& serviceName);

protected:
    void Start() override;
    void OnEnable() override { RefreshLabel(); }
    void Update(float) override;

private:
    void RefreshLabel();

    std::shared_ptr<AuthenticationManager> m_Manager;
    std::vector<std::shared_ptr<IAuthenticatorService>> m_Services;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<PlayerInfo> m_Player;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_Scenes;
    std::vector<LogInButtonBehaviour*> m_Buttons;
};

// The remove-account question: removing closes it once the player is no longer linked.
class LogInRemoveAccountDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<LogInRemoveAccountDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<AuthenticationManager>>;
    void Init(di::Optional<AuthenticationManager> manager) { m_Manager = std::move(manager); }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    engine::widgets::Button* RemoveButton = nullptr;

    void RemoveAccount();

protected:
    void Start() override;

private:
    std::shared_ptr<AuthenticationManager> m_Manager;
};

// "Prefabs/LogInDialogPanel" ("Label", "Buttons", "RemoveAccount"), the service buttons under
// "Prefabs/SignIn/" and "Prefabs/RemoveAccountDialogPanel" ("Message", "Remove", "Close").
struct SignInTemplates {
    static constexpr std::string_view LogInPath = "Prefabs/LogInDialogPanel";
    static constexpr std::string_view RemoveAccountPath = "Prefabs/RemoveAccountDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{"LogIn", LogInPath},
                                                               {"RemoveAccount", RemoveAccountPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace SupportSystem
