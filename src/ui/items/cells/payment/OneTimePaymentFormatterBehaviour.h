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
#include "values/BigNumber.h"

namespace ItemsView {

// The one-time amount, or a placeholder when there is nothing to pay; a value set while hidden
// shows when the component is next enabled.
class OneTimePaymentFormatterBehaviour final
    : public PaymentBehaviour,
      public ProjectUtils::Injectable<OneTimePaymentFormatterBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
    void Init(std::shared_ptr<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_FreePlaceHolder;
    LocalizationUtils::LocalizedText m_Format;
    engine::Event<std::string> m_OnValueChanged;

    void SetPayment(const Payment& payment) override;
    std::string GetText() const;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void UpdateText();

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ProjectUtils::BigNumber m_Value;
};

}  // namespace ItemsView
