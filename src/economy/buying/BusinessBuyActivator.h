#pragma once

#include <functional>
#include <memory>

#include "core/payments/LowBalanceDetector.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/dialogs/DialogManager.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

// Asks before a purchase that would bring the coins to a low balance.
class BusinessBuyActivator {
public:
    using Inject = di::Deps<PaymentsSystem::LowBalanceDetector, di::Optional<GameView::DialogManager>>;
    BusinessBuyActivator(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> detector,
                         di::Optional<GameView::DialogManager> dialogs)
        : m_Detector(std::move(detector)), m_Dialogs(std::move(dialogs)) {}

    // cost: the change of the coins, minus the price.
    void Activate(ProjectUtils::BigNumber cost, std::function<void()> buyBusiness);

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_Detector;
    di::Optional<GameView::DialogManager> m_Dialogs;
};

}  // namespace BusinessSystem
