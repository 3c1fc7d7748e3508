/*
 * Runs the retry loop that gets the server's time and spreads the news of it. The task asks the
 * loader, the completion passes a usable stamp to the manager, and the manager sets the clock and
 * tells its handlers, one of which posts to the update dispatcher. The manager remembers the state
 * it last announced, so handlers hear of changes and not of every check.
 */
#include "online/time/ServerTimeManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace TimeUtils {

ServerTimeManager::ServerTimeManager(std::shared_ptr<ServerSynchronizedClock> clock)
    : m_Clock(std::move(clock)) {
    if (!m_Clock) {
        throw std::invalid_argument("ServerTimeManager: the clock is required");
    }
    // A clock that is already synchronised at construction is taken as known, so no OnSynced
    // follows for it.
    m_IsSynced = m_Clock->IsSynced();
}

void ServerTimeManager::CheckIfOutOfSync() {
    const bool synced = m_Clock->IsSynced();
    if (synced == m_IsSynced) {
        return;
    }
    // Stored before the handlers are told, so a handler that checks again finds no change and the
    // call does not recurse.
    m_IsSynced = synced;
    if (synced) {
        AnnounceSynced();
    } else {
        // A handler may change the list while it is told.
        const auto handlers = m_Handlers;
        for (const auto& handler : handlers) {
            handler->OnOutOfSync();
        }
    }
}

void ServerTimeManager::Sync(std::int64_t serverTimeStamp) {
    m_Clock->Sync(serverTimeStamp);
    // A further sync while already announced updates the clock without telling anyone.
    if (!m_IsSynced) {
        m_IsSynced = true;
        AnnounceSynced();
    }
}

void ServerTimeManager::AnnounceSynced() {
    // Read once, so each handler gets the same stamp.
    const std::int64_t timeStamp = m_Clock->GetCurrentTimeStamp();
    const auto handlers = m_Handlers;
    for (const auto& handler : handlers) {
        handler->OnSynced(timeStamp);
    }
}

void ServerTimeManager::AddHandler(std::shared_ptr<IServerTimeHandler> handler) {
    if (handler && std::find(m_Handlers.begin(), m_Handlers.end(), handler) == m_Handlers.end()) {
        m_Handlers.push_back(std::move(handler));
    }
}

// Removal during an announcement does not spare the handler that round, as the loop runs over a
// copy. A handler not in the list is ignored.
void ServerTimeManager::RemoveHandler(const std::shared_ptr<IServerTimeHandler>& handler) {
    m_Handlers.erase(std::remove(m_Handlers.begin(), m_Handlers.end(), handler), m_Handlers.end());
}

ServerTimeUpdateHandler::ServerTimeUpdateHandler(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_Dispatcher(std::move(dispatcher)) {
    if (!m_Dispatcher) {
        throw std::invalid_argument("ServerTimeUpdateHandler: the update dispatcher is required");
    }
}

void ServerTimeUpdateHandler::OnSynced(std::int64_t) {
    m_Dispatcher->Post();
}

void ServerTimeUpdateHandler::OnOutOfSync() {
    m_Dispatcher->Post();
}

ServerTimeSyncTask::ServerTimeSyncTask(std::shared_ptr<ServerTimeManager> timeManager,
                                       std::shared_ptr<ServerTimeLoader> timeLoader,
                                       std::shared_ptr<const platform::ILocalClock> localClock,
                                       float loadCooldown)
    : m_TimeManager(std::move(timeManager)),
      m_TimeLoader(std::move(timeLoader)),
      m_LocalClock(std::move(localClock)),
      m_LoadCooldown(loadCooldown) {
    if (!m_TimeManager || !m_TimeLoader || !m_LocalClock) {
        throw std::invalid_argument(
            "ServerTimeSyncTask: the manager, the loader and the wall clock are required");
    }
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(m_LoadCooldown >= 0)) {
        throw std::invalid_argument("ServerTimeSyncTask: the load cooldown must not be negative");
    }
}

bool ServerTimeSyncTask::IsLoading() const {
    return m_LoadOperation && !m_LoadOperation->IsDone();
}

double ServerTimeSyncTask::GetCooldownDuration() const {
    if (!m_InCooldown) {
        return 0;
    }
    // Started at 1000 with 10 seconds, it gives 6 at 1004 and -2 at 1012. It follows the wall
    // clock, while the wait itself runs on engine time, so the two can drift apart.
    return static_cast<double>(m_CooldownStartTime) + m_CooldownSeconds -
           static_cast<double>(m_LocalClock->UnixSeconds());
}

engine::Routine ServerTimeSyncTask::Start() {
    // A restart abandons the old routine at its yield, so the line after the wait that clears this
    // flag may not have run.
    m_InCooldown = false;
    // Comes before the request so that a lost sync is announced first; otherwise Sync would still
    // see the old synced state and tell nobody.
    m_TimeManager->CheckIfOutOfSync();
    if (m_TimeManager->IsSynced()) {
        co_return;
    }
    if (!m_TimeLoader->HasUrl()) {
        // Start runs again on resumes, and the flag keeps the warning to one per task.
        if (!m_ToldNoHost) {
            m_ToldNoHost = true;
            engine::Log::Warning(
                "Server time: no time server host is set, so server time stays unavailable and "
                "real-time features (item cooldowns, timers) are refused");
        }
        co_return;
    }
    while (true) {
        m_LoadOperation = m_TimeLoader->Load([this](std::int64_t timeStamp) {
            if (timeStamp > 0) {
                m_TimeManager->Sync(timeStamp);
            }
        });
        // Named, not a temporary of the yield: the compiler mishandles those in coroutines.
        engine::WaitUntil loaded{[operation = m_LoadOperation] { return operation->IsDone(); }};
        co_yield std::move(loaded);
        const bool timedOut = m_LoadOperation->IsTimedOut();
        m_LoadOperation.reset();
        // Success is judged by the clock, not by the reply, so a sync that came from elsewhere
        // ends the loop as well.
        if (m_TimeManager->IsSynced()) {
            co_return;
        }
        m_CooldownSeconds = m_LoadCooldown;
        if (timedOut) {
            // With a cooldown of 10, a time-out of 10 leaves no wait and a time-out of 3 leaves 7
            // seconds.
            m_CooldownSeconds = std::max(0.0, m_CooldownSeconds - m_TimeLoader->TimeoutInSeconds());
        }
        if (m_CooldownSeconds > 0) {
            m_CooldownStartTime = m_LocalClock->UnixSeconds();
            m_InCooldown = true;
            co_yield engine::WaitForSecondsRealtime{static_cast<float>(m_CooldownSeconds)};
            m_InCooldown = false;
        }
    }
}

}  // namespace TimeUtils
