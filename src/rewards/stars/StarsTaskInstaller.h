#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "rewards/stars/StarsDialogSettings.h"

namespace RewardSystem {

// Star grants queue the stars dialog: the observer that the stars dispatcher tells, which sources
// the dialog ignores, and which grants hold the stars counter for a flight.
class StarsTaskInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<StarsDialogSettings> CreateDialogSettings();
};

}  // namespace RewardSystem
