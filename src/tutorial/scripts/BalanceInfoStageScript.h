#pragma once

#include <memory>

#include "core/payments/PaymentsList.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// The month costs more than it brings: where the monthly flow of coins is shown.
class BalanceInfoStageScript final : public IScript {
public:
    explicit BalanceInfoStageScript(std::shared_ptr<const PaymentsSystem::PaymentsList> payments);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
};

}  // namespace Tutorial
