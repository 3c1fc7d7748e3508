/*
 * Shows the clock's sync state as text. Enabling starts a routine that rewrites Status and then
 * waits, over and over, until disabling stops it.
 */
#include "online/time/ServerTimeInfoBehaviour.h"

#include <cmath>

#include <fmt/format.h>

namespace TimeUtils {

void ServerTimeInfoBehaviour::Init(di::Optional<ServerTimeManager> manager,
                                   di::Optional<ServerTimeSyncTask> task) {
    m_Manager = std::move(manager);
    m_Task = std::move(task);
}

std::string ServerTimeInfoBehaviour::StatusText() const {
    if (!m_Manager) {
        return "...";
    }
    if (m_Manager->IsSynced()) {
        return "Synced";
    }
    // Loading is tested before the cooldown, so a request in flight hides any countdown.
    if (m_Task && m_Task->IsLoading()) {
        return "Syncing...";
    }
    if (m_Task && m_Task->IsInCooldown()) {
        // Rounded up, so a wait of 89.2 seconds shows as 1:30 and the last fraction of a second as
        // 0:01, not 0:00.
        const auto seconds = static_cast<long long>(std::ceil(m_Task->GetCooldownDuration()));
        return fmt::format("Out Of Sync ({}:{:02})", seconds / 60, seconds % 60);
    }
    return "Out Of Sync";
}

void ServerTimeInfoBehaviour::OnEnable() {
    StartRoutine(UpdateRoutine(this));
}

void ServerTimeInfoBehaviour::OnDisable() {
    // Disabling alone leaves routines running; the next enabling starts the refresh again.
    StopAllRoutines();
}

engine::Routine ServerTimeInfoBehaviour::UpdateRoutine(ServerTimeInfoBehaviour* self) {
    while (true) {
        // The refresh comes before the wait, so the text isn't left stale for a first period.
        self->UpdateStatus();
        co_yield engine::WaitForSeconds{UpdatePeriod};
    }
}

}  // namespace TimeUtils
