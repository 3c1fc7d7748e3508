#pragma once

#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "store/ladder/RewardStep.h"

namespace PurchaseRewardSystem2 {

// The purchase-reward ladder: its twelve steps, the store grant and the tap that pass them, the
// record "RewardForPurchases" and the analytics.
class PurchaseRewardInstaller final : public di::IInstaller {
public:
    static std::vector<RewardStep> CreateSteps();
    void InstallBindings(di::Container& container) override;
};

}  // namespace PurchaseRewardSystem2
