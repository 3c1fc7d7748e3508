#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Binds the layers' navigator and the templates of the layers and of the bottom bar that opens them.
class ItemsLayersInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
