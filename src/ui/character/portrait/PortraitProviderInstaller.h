#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace CharacterViewIntegration {

// The portrait and the providers it is made of. Root list position 105.
class PortraitProviderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace CharacterViewIntegration
