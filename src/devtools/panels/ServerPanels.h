#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "online/server/PlayerInfo.h"
#include "online/server/Response.h"
#include "platform/share/IShareManager.h"
#include "rewards/connector/PlayerConnector.h"
#include "rewards/connector/ServerConnector.h"
#include "rewards/signin/ConnectorLogs.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "util/localization/LanguageManager.h"

namespace Development {

// Who the player is to the cloud-save connector, how far it got, and its log. Only where the
// connector is bound, which the game does not do.
class DevelopmentServerInfoBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<DevelopmentServerInfoBehaviour> {
public:
    static constexpr int LogsPreviewCount = 10;

    using Inject =
        di::Deps<SupportSystem::PlayerInfo, di::Optional<SupportSystem::ServerConnector>,
                 di::Optional<SupportSystem::PrintingLogger>, di::Optional<platform::IShareManager>>;
    void Init(std::shared_ptr<SupportSystem::PlayerInfo> player,
              di::Optional<SupportSystem::ServerConnector> connector,
              di::Optional<SupportSystem::PrintingLogger> logger,
              di::Optional<platform::IShareManager> share) {
        m_PlayerInfo = std::move(player);
        m_Connector = std::move(connector);
        m_Logger = std::move(logger);
        m_ShareManager = std::move(share);
    }

    // Set with the screen.
    engine::widgets::Text* m_HeaderLabel = nullptr;
    engine::widgets::Text* m_LogsLabel = nullptr;

    std::string GetHeader() const;
    void ShareLogs();
    void ShareUser();

protected:
    void Start() override;

private:
    std::string Connection() const;

    std::shared_ptr<const SupportSystem::PlayerInfo> m_PlayerInfo;
    std::shared_ptr<const SupportSystem::ServerConnector> m_Connector;
    std::shared_ptr<const SupportSystem::PrintingLogger> m_Logger;
    std::shared_ptr<platform::IShareManager> m_ShareManager;
};

// The desktop's clipboard, as the log-in panel reads it; nothing binds one yet.
class IDevelopmentClipboard {
public:
    virtual ~IDevelopmentClipboard() = default;
    virtual std::string GetText() const = 0;
};

// Loads another player's server save onto this device, kept in development mode, and reopens the
// scene on it. Only where the connector is bound, which the game does not do.
class DevelopmentServerLogInBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentServerLogInBehaviour> {
public:
    // Longer than any id the server hands out.
    static constexpr std::size_t MaxUserIdLength = 64;

    using Inject = di::Deps<SupportSystem::IConnectorRequests, di::Optional<GameView::ILoadIndicator>,
                            SupportSystem::PlayerConnector,
                            di::Optional<LocalizationUtils::LanguageManager::ISceneReopener>,
                            di::Optional<IDevelopmentClipboard>>;
    void Init(std::shared_ptr<SupportSystem::IConnectorRequests> requests,
              di::Optional<GameView::ILoadIndicator> loadIndicator,
              std::shared_ptr<SupportSystem::PlayerConnector> playerConnector,
              di::Optional<LocalizationUtils::LanguageManager::ISceneReopener> scenes,
              di::Optional<IDevelopmentClipboard> clipboard) {
        m_RequestSender = std::move(requests);
        m_LoadIndicator = std::move(loadIndicator);
        m_PlayerConnector = std::move(playerConnector);
        m_SceneTransfer = std::move(scenes);
        m_Clipboard = std::move(clipboard);
    }

    // Set with the screen.
    engine::widgets::InputField* m_InputField = nullptr;
    engine::widgets::Text* m_StatusLabel = nullptr;
    engine::GameObject* m_LoadButton = nullptr;

    void CopyFromClipboard();
    void LoadProgress();

    // The typed id without the spaces around it; none unless it is letters, digits, "-" and "_"
    // of a sensible length.
    static std::optional<std::string> CheckUserId(std::string_view text);
    // The save with its "GameInfo" in development mode, so that the loaded game keeps the tools.
    static SaveSystem::Json WithDevelopmentMode(SaveSystem::Json save);

private:
    void OnLoaded(const SupportSystem::Response& response);
    void SetStatus(const std::string& status);

    std::shared_ptr<SupportSystem::IConnectorRequests> m_RequestSender;
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    std::shared_ptr<SupportSystem::PlayerConnector> m_PlayerConnector;
    std::shared_ptr<LocalizationUtils::LanguageManager::ISceneReopener> m_SceneTransfer;
    std::shared_ptr<const IDevelopmentClipboard> m_Clipboard;
};

}  // namespace Development

#endif
