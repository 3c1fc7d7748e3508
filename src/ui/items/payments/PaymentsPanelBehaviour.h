/*
 * Declares the view of the month's result. Init stores the services, the public fields name the
 * widgets to write to, and UpdateView brings the two together. It needs no teardown of its own, as
 * it holds shared services and borrowed widgets.
 */
#pragma once

#include <memory>

#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/payments/LabelNode.h"
#include "ui/items/payments/PaymentsColorIndicatorBehaviour.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace PaymentsView {

// The month's result: the colour of the surplus or loss, the total and the business income.
class PaymentsPanelBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<PaymentsPanelBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<PaymentsSystem::PaymentsList>, di::Optional<LocalizationUtils::Localization>>;
    // Either argument may be null; the new services take effect at the next UpdateView.
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Payments = std::move(payments);
        m_Localization = std::move(localization);
    }

    // Borrowed, and skipped when null; the labels are still written.
    PaymentsColorIndicatorBehaviour* m_ColorIndicator = nullptr;
    // Given the overall total rather than job income alone.
    LabelNode m_JobIncome;
    LabelNode m_BusinessIncome;

    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace PaymentsView
