#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/ISessionTask.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTimeLoader.h"
#include "platform/Clocks.h"
#include "util/time/IServerTimeHandler.h"

namespace TimeUtils {

// Tells the handlers, in list order, when the clock's state changes. The announced state lags the
// clock's: it moves only when checked and when an offset is learned.
class ServerTimeManager {
public:
    explicit ServerTimeManager(std::shared_ptr<ServerSynchronizedClock> clock);

    bool IsSynced() const { return m_Clock->IsSynced(); }
    void CheckIfOutOfSync();
    void Sync(std::int64_t serverTimeStamp);
    // A handler already in the list is not added twice.
    void AddHandler(std::shared_ptr<IServerTimeHandler> handler);
    void RemoveHandler(const std::shared_ptr<IServerTimeHandler>& handler);

private:
    void AnnounceSynced();

    std::vector<std::shared_ptr<IServerTimeHandler>> m_Handlers;
    std::shared_ptr<ServerSynchronizedClock> m_Clock;
    bool m_IsSynced;
};

// Every screen re-reads its real-time state when the clock's state changes.
class ServerTimeUpdateHandler final : public IServerTimeHandler {
public:
    explicit ServerTimeUpdateHandler(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    void OnSynced(std::int64_t timeStamp) override;
    void OnOutOfSync() override;

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// Asks the time server until the clock is synchronised, waiting the load cooldown of real time
// between tries; the wait for a reply that never came counts towards it, so a server that hangs
// is still asked once a cooldown. Restarted on every resume unless a request is in flight, which
// cuts a wait short.
class ServerTimeSyncTask final : public ProjectUtils::ISessionTask {
public:
    static constexpr float ReloadCooldown = 10.0f;

    ServerTimeSyncTask(std::shared_ptr<ServerTimeManager> timeManager,
                       std::shared_ptr<ServerTimeLoader> timeLoader,
                       std::shared_ptr<const platform::ILocalClock> localClock, float loadCooldown);

    bool ShouldRestartOnResume() const override { return !IsLoading(); }
    engine::Routine Start() override;

    // Diagnostics.
    bool IsLoading() const;
    bool IsInCooldown() const { return GetCooldownDuration() > 0; }
    // Seconds left of the current wait; 0 or less when none.
    double GetCooldownDuration() const;

private:
    std::shared_ptr<ServerTimeManager> m_TimeManager;
    std::shared_ptr<ServerTimeLoader> m_TimeLoader;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
    float m_LoadCooldown;
    std::int64_t m_CooldownStartTime = 0;
    // Of the current wait: the cooldown, less the time-out a try ran into.
    double m_CooldownSeconds = 0;
    bool m_InCooldown = false;
    std::shared_ptr<const ServerTimeLoader::Operation> m_LoadOperation;
    bool m_ToldNoHost = false;
};

}  // namespace TimeUtils
