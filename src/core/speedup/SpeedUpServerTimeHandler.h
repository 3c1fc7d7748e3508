#pragma once

#include <cstdint>
#include <memory>

#include "core/speedup/SpeedUpServerTimer.h"
#include "di/Deps.h"
#include "util/time/IServerTimeHandler.h"

namespace GameView {

// A server clock that can no longer be trusted ends the running pause: its fire time is dropped.
class SpeedUpServerTimeHandler final : public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<SpeedUpServerTimer>;

    explicit SpeedUpServerTimeHandler(std::shared_ptr<SpeedUpServerTimer> timer);

    void OnSynced(std::int64_t) override {}
    void OnOutOfSync() override { m_Timer->Stop(); }

private:
    std::shared_ptr<SpeedUpServerTimer> m_Timer;
};

}  // namespace GameView
