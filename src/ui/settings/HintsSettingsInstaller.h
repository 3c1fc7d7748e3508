#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// The hints settings, one for the whole game, also as the markers switch's settings.
class HintsSettingsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
