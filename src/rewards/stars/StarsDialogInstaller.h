#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace RewardSystem {

// The stars dialog: its panel "StarsDialog" and the picture for the count of stars.
class StarsDialogInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace RewardSystem
