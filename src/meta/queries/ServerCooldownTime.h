#pragma once

#include <memory>

#include "util/time/IServerTime.h"
#include "util/time/cooldown/IServerTime.h"

namespace MetaGame {

// The countdowns' clock over the server clock: the UTC time without a zone, while synchronised.
class ServerCooldownTime final : public ServerCooldown::IServerTime {
public:
    explicit ServerCooldownTime(std::shared_ptr<const ProjectUtils::IServerTime> time)
        : m_Time(std::move(time)) {}

    bool IsAvailable() const override { return m_Time->IsAvailable(); }
    ServerCooldown::DateTime GetCurrentDateTime() const override {
        return ServerCooldown::DateTime(m_Time->GetCurrentTime().time_since_epoch());
    }

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
};

}  // namespace MetaGame
