#pragma once

#include "engine/resources/Rgba.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/Payment.h"
#include "util/graphics/Gradient.h"

namespace ItemsView {

// The gradient of the monthly part's type; the gradient's image shows only for a monthly part.
class MonthlyPaymentColorChangeBehaviour final : public PaymentBehaviour {
public:
    struct Colors {
        engine::Rgba StartColor;
        engine::Rgba EndColor;
    };

    Colors m_IncomeTypeColors;
    Colors m_ExpensesTypeColors;
    GraphicUtils::Gradient* m_Target = nullptr;

    void SetPayment(const Payment& payment) override;
};

}  // namespace ItemsView
