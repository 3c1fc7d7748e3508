/*
 * Declares the installer that supplies the cells' text providers with their glossary.
 */
#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsView {

class TextProviderBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
