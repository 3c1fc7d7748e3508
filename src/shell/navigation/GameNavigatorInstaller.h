#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Binds the store sections info and the navigator, one each (with the layers at position 9 of the
// root list, after the layers manager).
class GameNavigatorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
