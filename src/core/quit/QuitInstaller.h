#pragma once

#include "di/Container.h"

namespace GameCore {

// Leaving a job or a course and selling held items, with the refunds they give. Needs, for
// quitting a job, NextJobDetector.
class QuitInstaller final : public di::IInstaller {
public:
    // Selling a held item gives back half of its one-time price.
    static constexpr double SellRefoundMultiplier = 0.5;

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameCore
