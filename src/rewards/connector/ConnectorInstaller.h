#pragma once

#include "di/Container.h"

namespace SupportSystem {

// The cloud-save connector, whole; no list of the game installs it. The game server's requests
// it sends (IConnectorRequests) and its log (ILogger) come from whoever installs it.
class ConnectorInstaller final : public di::IInstaller {
public:
    // Between two loads of the record at start-up; the game never set one.
    static constexpr float LoadCooldown = 60.0f;

    void InstallBindings(di::Container& container) override;
};

}  // namespace SupportSystem
