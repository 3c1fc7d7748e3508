/*
 * Supplies the calculator's total income per click as the amount for a formatter base class to
 * show. GetValue keeps no copy, so a new level or multiplier is picked up whenever the base next
 * asks. Without a calculator the amount is zero.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace VizoradoView {

// The coins a tap brings, doubled while the x2 runs.
class VizoradoPerClickText final : public ProjectUtils::AmountFormatterBehaviour,
                                   public ProjectUtils::Injectable<VizoradoPerClickText> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<Vizorado::VizoradoIncomeCalculator>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<Vizorado::VizoradoIncomeCalculator> calculator) {
        // The base takes its context and localization here, because Inject hands all three
        // dependencies to this one Init.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Calculator = std::move(calculator);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        return m_Calculator ? m_Calculator->GetTotalIncomePerClick() : ProjectUtils::BigNumber::Zero;
    }

private:
    std::shared_ptr<const Vizorado::VizoradoIncomeCalculator> m_Calculator;
};

}  // namespace VizoradoView
