#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/providers/AlertLevel.h"

namespace GameView {

// The warnings' level, and their panels.
class AlertLevelInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
