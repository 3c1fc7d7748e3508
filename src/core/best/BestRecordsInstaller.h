#pragma once

#include "di/Container.h"

namespace GameCore {

// The best job and best balance of this life and of all lives, their save records, the "Job" hook
// that raises the best job and the dispatcher of the job handlers. The statistics feature binds
// these with its own records; until it exists this installer takes its place in the root list.
// Needs the job library, Balance and the update observers' registration.
class BestRecordsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
