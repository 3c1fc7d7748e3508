#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "online/server/PlayerInfo.h"
#include "online/server/SavedStateInfo.h"
#include "rewards/connector/ServerConnector.h"
#include "shell/tasks/ITask.h"

namespace SupportSystem {

// Told when the player's id changes.
class IPlayerHandler {
public:
    virtual ~IPlayerHandler() = default;
    virtual void OnPlayerChanged() = 0;
};

class PlayerDispatcher {
public:
    explicit PlayerDispatcher(std::vector<std::shared_ptr<IPlayerHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}
    void OnPlayerChanged() const {
        for (const auto& handler : m_Handlers) {
            handler->OnPlayerChanged();
        }
    }

private:
    std::vector<std::shared_ptr<IPlayerHandler>> m_Handlers;
};

// Applies a resolved server record to the game.
class PlayerConnector final : public IPlayerConnector {
public:
    // Loads a whole save into every save handler (the save processor's load).
    using LoadGame = std::function<void(const SaveSystem::Json& save)>;

    PlayerConnector(std::shared_ptr<PlayerInfo> playerInfo, std::shared_ptr<SavedStateInfo> savedStateInfo,
                    LoadGame loadGame, std::shared_ptr<PlayerDispatcher> playerDispatcher,
                    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    void Connect(const ServerState& state, bool loadServerGame) override;
    // Plays another user's save on this device: the save is loaded, this device's identity kept.
    void CopyServerSavedGame(const ServerState& state);

private:
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<SavedStateInfo> m_SavedStateInfo;
    LoadGame m_LoadGame;
    std::shared_ptr<PlayerDispatcher> m_PlayerDispatcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

// Loads the player's record at start-up, retrying every cooldown seconds until one arrives, and
// settles waiting issues on entering the main screen.
class ServerConnectingManager final : public ProjectUtils::IService, public GameTasks::ITask {
public:
    // Reopens the current scene after the server's game was adopted.
    using ReopenScene = std::function<void()>;

    ServerConnectingManager(std::shared_ptr<ServerConnector> connector, ReopenScene reopenScene,
                            std::shared_ptr<ProjectUtils::Worker> worker, float cooldown);

    std::int32_t Order() const override { return 0; }
    void Init(Completion completion) override;

    int Priority() const override { return 2; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view location) override;
    bool IsCompleted() override { return m_IsCompleted; }
    bool DoNotRemove() const override { return true; }

private:
    void LoadUntilLoaded();

    std::shared_ptr<ServerConnector> m_Connector;
    ReopenScene m_ReopenScene;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    float m_Cooldown;
    Completion m_CompletionHandler;
    bool m_IsCompleted = true;
};

}  // namespace SupportSystem
