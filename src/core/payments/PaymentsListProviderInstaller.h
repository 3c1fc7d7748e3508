#pragma once

#include <memory>

#include "core/payments/LowBalanceDetector.h"
#include "di/Container.h"

namespace GameCore {

// The shared payment services: the income booster over every bound payments booster, the payments
// list over every bound payment source, the low-balance detector with its three-month horizon and
// the payments analysis. Needs Balance and PrevPaymentCalculator.
class PaymentsListProviderInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t LowBalancePeriodsCount = 3;

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<PaymentsSystem::LowBalanceDetector> CreateLowBalanceDetector(
        di::Container& context);
};

}  // namespace GameCore
