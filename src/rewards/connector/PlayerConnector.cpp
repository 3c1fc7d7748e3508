/*
 * Applies server records to the running game and drives the start-up load of the player's record.
 * PlayerConnector loads the save, updates the stamps and the identity, and then tells the
 * listeners. ServerConnectingManager repeats the connector's Load until a record arrives, and
 * later runs its Resolve as a task.
 */
#include "rewards/connector/PlayerConnector.h"

#include <stdexcept>
#include <utility>

#include "shell/tasks/TasksLocation.h"

namespace SupportSystem {

PlayerConnector::PlayerConnector(std::shared_ptr<PlayerInfo> playerInfo,
                                 std::shared_ptr<SavedStateInfo> savedStateInfo, LoadGame loadGame,
                                 std::shared_ptr<PlayerDispatcher> playerDispatcher,
                                 std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_PlayerInfo(std::move(playerInfo)),
      m_SavedStateInfo(std::move(savedStateInfo)),
      m_LoadGame(std::move(loadGame)),
      m_PlayerDispatcher(std::move(playerDispatcher)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    if (!m_PlayerInfo || !m_SavedStateInfo || !m_LoadGame || !m_PlayerDispatcher || !m_UpdateDispatcher) {
        throw std::invalid_argument("PlayerConnector: every collaborator is required");
    }
}

void PlayerConnector::Connect(const ServerState& state, bool loadServerGame) {
    // Copied before PlayerInfo is overwritten below, as the comparison needs the old id.
    const std::string previous = m_PlayerInfo->PlayerID;
    if (loadServerGame && state.SavedGame) {
        m_LoadGame(*state.SavedGame);
    }
    // Runs even when the local game is kept, so the stamps follow the server's save; null stands
    // for a record without one.
    m_SavedStateInfo->OnServerStateSaved(state.SavedGame ? &*state.SavedGame : nullptr);
    m_PlayerInfo->Connect(state.Player);
    if (m_PlayerInfo->PlayerID != previous) {
        m_PlayerDispatcher->OnPlayerChanged();
    }
    m_UpdateDispatcher->Post();
}

void PlayerConnector::CopyServerSavedGame(const ServerState& state) {
    // The identity is taken before the load and put back after it, so nothing the load does to it
    // lasts. The stamps and the player handlers are left alone.
    const PlayerState kept = m_PlayerInfo->ToState();
    if (state.SavedGame) {
        m_LoadGame(*state.SavedGame);
    }
    m_PlayerInfo->Connect(kept);
    m_UpdateDispatcher->Post();
}

ServerConnectingManager::ServerConnectingManager(std::shared_ptr<ServerConnector> connector,
                                                 ReopenScene reopenScene,
                                                 std::shared_ptr<ProjectUtils::Worker> worker, float cooldown)
    : m_Connector(std::move(connector)),
      m_ReopenScene(std::move(reopenScene)),
      m_Worker(std::move(worker)),
      m_Cooldown(cooldown) {
    // An empty reopenScene is accepted, since Start checks it before the call.
    if (!m_Connector || !m_Worker || m_Cooldown <= 0.0f) {
        throw std::invalid_argument("ServerConnectingManager: a connector, a worker and a positive cooldown");
    }
}

void ServerConnectingManager::Init(Completion completion) {
    m_CompletionHandler = std::move(completion);
    LoadUntilLoaded();
}

void ServerConnectingManager::LoadUntilLoaded() {
    m_Connector->Load([this] {
        // Taken out on the first answer, loaded or not, so start-up goes on without a record and
        // retries do not complete it again.
        if (auto completion = std::exchange(m_CompletionHandler, nullptr)) {
            completion(*this);
        }
        if (m_Connector->IsLoaded()) {
            return;
        }
        // The pointer and the cooldown are passed as parameters, which the coroutine keeps in its
        // own frame. Captures would live in the lambda, a temporary that is gone when the wait
        // ends.
        m_Worker->Start([](ServerConnectingManager* self, float cooldown) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{cooldown};
            self->LoadUntilLoaded();
        }(this, m_Cooldown));
    });
}

bool ServerConnectingManager::IsReady(std::string_view location) {
    return location == GameTasks::TasksLocation::MainOnEnter && m_Connector->HasIssues();
}

void ServerConnectingManager::Start(std::string_view) {
    // Cleared before Resolve, whose handler may run inside the call; clearing it afterwards would
    // leave the task unfinished for good.
    m_IsCompleted = false;
    m_Connector->Resolve([this] {
        if (m_Connector->IsServerStateResolved() && m_ReopenScene) {
            m_ReopenScene();
        }
        m_IsCompleted = true;
    });
}

}  // namespace SupportSystem
