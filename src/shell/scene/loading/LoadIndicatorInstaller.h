#pragma once

#include "di/Container.h"

namespace GameView {

// The one load indicator of the game (position 10 of the root list).
class LoadIndicatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
