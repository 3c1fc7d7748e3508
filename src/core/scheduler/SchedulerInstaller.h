#pragma once

#include "di/Container.h"

namespace GameCore {

// The game-time timers with their save record, the dispatcher to their handlers and the day
// component that counts them at every month start.
class SchedulerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
