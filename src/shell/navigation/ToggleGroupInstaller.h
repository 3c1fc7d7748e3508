#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Binds the one tab-group controller the screens ask: the job controller chained to the marital
// one (position 99 of the root list). The cars collection is taken when bound; without it no job
// waits for a car.
class ToggleGroupInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
