#pragma once

#include <memory>

#include "di/Deps.h"
#include "online/time/ServerTime.h"

namespace GameCollection {

// The car upgrade's own timer on server time.
class CarServerTimer final : public ProjectUtils::ServerTimer {
public:
    using Inject = di::Deps<ProjectUtils::IServerTime>;
    explicit CarServerTimer(std::shared_ptr<ProjectUtils::IServerTime> time) : ServerTimer(std::move(time)) {}
};

}  // namespace GameCollection
