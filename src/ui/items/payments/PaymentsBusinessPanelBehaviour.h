/*
 * Declares a view component that holds optional services and pointers to the widgets it writes to.
 * Init hands over the services, the widget fields are set from outside, and UpdateView then
 * combines both. Since nulls are accepted on either side, a partly wired panel still updates what
 * it has.
 */
#pragma once

#include <memory>

#include "core/payments/IncomeBooster.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"

namespace PaymentsView {

// The business income with its booster.
class PaymentsBusinessPanelBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<PaymentsBusinessPanelBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<PaymentsSystem::PaymentsList>, di::Optional<PaymentsSystem::IncomeBooster>,
                 di::Optional<LocalizationUtils::Localization>>;
    // Does not refresh the view itself; new services show from the next UpdateView.
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              di::Optional<PaymentsSystem::IncomeBooster> booster,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_PaymentsList = std::move(payments);
        m_IncomeBooster = std::move(booster);
        m_Localization = std::move(localization);
    }

    // The widget pointers are raw and not owned here, so they must outlive their use in UpdateView
    // or be reset to null.
    engine::widgets::Text* m_ValueLabel = nullptr;
    LocalizationUtils::LocalizedText m_ValueFormat;
    engine::widgets::Text* m_BoosterLabel = nullptr;
    LocalizationUtils::LocalizedText m_BoosterFormat;
    // Active for a truncated multiplier of 2 or more.
    engine::GameObject* m_BoosterIndicator = nullptr;

    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_PaymentsList;
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
    // When null, both labels are cleared rather than left with old text.
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace PaymentsView
