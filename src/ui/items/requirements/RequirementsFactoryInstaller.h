/*
 * Declares the installer that binds the requirement lines' services into a container.
 */
#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace RequirementsView {

class RequirementsFactoryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace RequirementsView
