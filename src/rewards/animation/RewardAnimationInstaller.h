#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace RewardSystem {

// The flights to the top bar: the animation launcher with the six templates, the launcher that
// picks a reward's flights, and the game scene's animation layer.
class RewardAnimationInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace RewardSystem
