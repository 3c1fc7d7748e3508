/*
 * Declares the component that turns a monthly payment into localized text; the container supplies
 * the localization, and listeners receive the text through an event.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/Payment.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace ItemsView {

// The monthly amount: an expense prints negative; a fixed term uses the duration format.
class MonthlyPaymentFormatterBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<MonthlyPaymentFormatterBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    // Used when the duration is zero; takes the amount as its one argument.
    LocalizationUtils::LocalizedText m_PaymentFormat;
    // Takes the signed amount first and the duration in months second, so placeholders must follow
    // that order.
    LocalizationUtils::LocalizedText m_DurationFormat;
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace ItemsView
