#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsViewIntegration {

// Binds the road: the activator, the alert, the road itself, its dialogs, the cooldown and the
// settings, each once on first use.
class ActivatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsViewIntegration
