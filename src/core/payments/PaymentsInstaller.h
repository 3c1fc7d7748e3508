#pragma once

#include <memory>
#include <vector>

#include "core/payments/IPaymentsList.h"
#include "di/Container.h"

namespace GameCore {

// The core's payment sources and the monthly settlement among the day components. Needs the
// activation times and the held items.
class PaymentsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // Job income, then the costs of each inventory category (only the newest transport pays),
    // then education.
    static std::vector<std::shared_ptr<PaymentsSystem::IPaymentsList>> CreatePaymentsLists(
        di::Container& context);
};

}  // namespace GameCore
