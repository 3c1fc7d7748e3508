/*
 * Turns each payment into one text event and keeps no payment between calls. Init must come before
 * SetPayment for a title to appear, since the event carries empty text without a localization. A
 * later Init therefore shows nothing until the next payment arrives.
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

// The income or expenses title of a monthly part.
class TitlePaymentBehaviour final : public PaymentBehaviour,
                                    public ProjectUtils::Injectable<TitlePaymentBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_IncomeTitle;
    LocalizationUtils::LocalizedText m_ExpensesTitle;
    // Fires on every SetPayment, even when the text is the same as before.
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

}  // namespace ItemsView
