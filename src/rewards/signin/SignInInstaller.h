#pragma once

#include "di/Container.h"

namespace SupportSystem {

// The sign-in layer over the cloud-save connector, and the connector's logs; no list of the game
// installs it.
class SignInInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace SupportSystem
