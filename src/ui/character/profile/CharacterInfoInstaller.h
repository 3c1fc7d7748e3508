#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Root list position 59.
class CharacterInfoInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
