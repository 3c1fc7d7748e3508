#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsViewIntegration {

// Binds the hidden-job rule with "Job1.1" as the last job never hidden, and the job cells' quit
// status.
class HiddenJobInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsViewIntegration
