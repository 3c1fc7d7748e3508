/*
 * Declares the installer that binds the sprite atlas for item icons.
 */
#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsView {

class IconBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
