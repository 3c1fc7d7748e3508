/*
 * Declares the component that tells its listeners whether a one-time price exceeds the player's
 * balance.
 */
#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// Raises true when the coins do not cover the one-time part.
class OneTimePaymentButtonAvailabilityBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<OneTimePaymentButtonAvailabilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Balance>>;
    // The balance is optional, and IsAvailable handles its absence.
    void Init(di::Optional<GameCore::Balance> balance) { m_Balance = std::move(balance); }

    // Raised on SetPayment only, so a later change of the balance needs a new call to reach the
    // listeners.
    engine::Event<bool> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;
    bool IsAvailable(const Payment& payment) const;

private:
    std::shared_ptr<const GameCore::Balance> m_Balance;
};

}  // namespace ItemsView
