#pragma once

#include <optional>

#include "engine/resources/Rgba.h"
#include "engine/widgets/Text.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// The label look of the monthly part's type. The engine's texts have no font materials: a
// material is the label's colour.
class MonthlyPaymentFontChangeBehaviour final : public PaymentBehaviour {
public:
    std::optional<engine::Rgba> m_IncomeTypeMaterial;
    std::optional<engine::Rgba> m_ExpensesTypeMaterial;
    engine::widgets::Text* m_Target = nullptr;

    void SetPayment(const Payment& payment) override;
};

}  // namespace ItemsView
