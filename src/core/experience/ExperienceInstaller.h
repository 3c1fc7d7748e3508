#pragma once

#include "di/Container.h"

namespace GameCore {

// The periods served in each job and course with their save record, and the schedule of the
// experience reports, reloaded after every load and restart.
class ExperienceInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
