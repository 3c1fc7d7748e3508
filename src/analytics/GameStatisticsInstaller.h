#pragma once

#include "di/Container.h"

namespace Statistics {

// The character's life as analytics: creation, years, jobs, quitting, the best balance and the
// game over, together with the best-job and best-balance records they read and the dispatcher
// of the job handlers.
class GameStatisticsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Statistics
