#pragma once

#include <cstdint>
#include <memory>

#include "currencies/stars/StarsItemsInfo.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace MetaIntegration {

// The stars: the balance, the table of the items' stars with the jobs' stars in it, the granting
// chain with its observers, the two save records and the job chain's hook of the missed star.
// Needs the job catalogue, the best job, the experience and the game state.
class MetaInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t HardModeStarsMultiplier = 2;

    void InstallBindings(di::Container& container) override;

    // One star for every job of the catalogue whose "Stars" value is not 0.
    static std::shared_ptr<StarsItemsInfo> CreateStarsItemsInfo(di::Container& container);
};

}  // namespace MetaIntegration
