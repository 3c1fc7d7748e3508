#pragma once

#include "di/Container.h"

namespace GameCore {

// The calendar reporter as one instance that also runs among the daily components, so screens can
// follow its month-start and year-start events.
class CalendarAnimationConfigurator final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
