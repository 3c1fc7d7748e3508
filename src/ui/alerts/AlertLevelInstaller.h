#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// The warnings' level, their panels, and their end with the life.
class AlertLevelInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
