#pragma once

#include "di/Container.h"

namespace GameCore {

// The calendar of the life with its save record, and the core's game-over handler (it marks the
// life finished, ahead of the handlers other features bind). Needs ProjectUtils::GameState.
class CalendarInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
