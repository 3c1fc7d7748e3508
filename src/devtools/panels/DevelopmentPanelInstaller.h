#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "di/Container.h"

namespace Development {

// The development panel's services: the job cheat and the game cheats over it, the test
// notification's switch and its scheduler, the dialog "Developer" and the main view's button to it.
class DevelopmentPanelInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Development

#endif
