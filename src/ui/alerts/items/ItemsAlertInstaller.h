/*
 * Declares the installer that binds the ItemsAlert into a container.
 */
#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

class ItemsAlertInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
