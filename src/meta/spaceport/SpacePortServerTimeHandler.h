#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/spaceport/SpacePort.h"
#include "util/time/IServerTimeHandler.h"

namespace SpacePortDialog {

// A building paid offline starts its timer at the first synchronisation.
class SpacePortServerTimeHandler final : public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<SpacePort>;
    explicit SpacePortServerTimeHandler(di::Required<SpacePort> spacePort)
        : m_SpacePort(std::move(spacePort)) {}

    void OnSynced(std::int64_t) override { m_SpacePort->OnTimeSynced(); }
    void OnOutOfSync() override {}

private:
    std::shared_ptr<SpacePort> m_SpacePort;
};

}  // namespace SpacePortDialog
