#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/routine/Routine.h"
#include "frame/objects/Injectable.h"
#include "online/time/ServerTimeManager.h"

namespace TimeUtils {

// Diagnostics: the clock's state and the sync task's, as a text refreshed once a second of game
// time while it exists.
class ServerTimeInfoBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<ServerTimeInfoBehaviour> {
public:
    static constexpr float UpdatePeriod = 1.0f;

    using Inject = di::Deps<di::Optional<ServerTimeManager>, di::Optional<ServerTimeSyncTask>>;
    void Init(di::Optional<ServerTimeManager> manager, di::Optional<ServerTimeSyncTask> task);

    // "..." without a manager, "Synced", "Syncing..." while a request is in flight, "Out Of Sync
    // (m:ss)" while waiting for the next try, else "Out Of Sync".
    std::string StatusText() const;
    void UpdateStatus() { Status = StatusText(); }

    std::string Status;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Routine UpdateRoutine(ServerTimeInfoBehaviour* self);

    std::shared_ptr<ServerTimeManager> m_Manager;
    std::shared_ptr<ServerTimeSyncTask> m_Task;
};

}  // namespace TimeUtils
