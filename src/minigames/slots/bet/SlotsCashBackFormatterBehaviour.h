/*
 * Supplies the amount of the waiting cash back to the amount formatter, for display in a text. Its
 * dependencies are optional, so it also works where no cash back is bound.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/bet/CashBack.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace SlotsIntegration {

// The cash back waiting, zero without one.
class SlotsCashBackFormatterBehaviour final
    : public ProjectUtils::AmountFormatterBehaviour,
      public ProjectUtils::Injectable<SlotsCashBackFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<CashBack>>;
    // Hands the first two dependencies to the base formatter, which needs them for its own setup,
    // and keeps the third.
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<CashBack> cashBack) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_CashBack = std::move(cashBack);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // The pointer is null before Init and when no cash back is bound; both give zero.
        return m_CashBack ? m_CashBack->Value() : ProjectUtils::BigNumber::Zero;
    }

private:
    // Const, because the view only reads the amount.
    std::shared_ptr<const CashBack> m_CashBack;
};

}  // namespace SlotsIntegration
