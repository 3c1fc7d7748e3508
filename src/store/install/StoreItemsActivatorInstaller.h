#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace StoreItemsActivation {

// Granting store items: the manager, the bought state, the activator and its handlers, the
// granted names ("Store") and the coins purchase counts ("StoreStatistics").
class StoreItemsActivatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace StoreItemsActivation
