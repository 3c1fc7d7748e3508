/*
 * Declares the installer of the balance warning's model together with its bounds.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

class BalanceAlertInstaller final : public di::IInstaller {
public:
    // Ascending months-left bounds: up to 1 month gives level 2, 2 or 3 months give 1, more gives
    // 0.
    static inline const std::vector<std::uint32_t> Levels{1, 3};

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
