#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// The warnings' level, and their panels.
class AlertLevelInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
