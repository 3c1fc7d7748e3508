/*
 * Supplies the number an amount formatter shows, read from the injected values each time it is
 * asked for. Init hands the text context and localization to the formatter base and keeps the
 * values for GetValue.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "meta/vizorado/VizoradoValues.h"
#include "util/views/AmountFormatterBehaviour.h"

namespace VizoradoView {

// What the next upgrade adds to a tap.
class VizoradoUpgradeAmountText final : public ProjectUtils::AmountFormatterBehaviour,
                                        public ProjectUtils::Injectable<VizoradoUpgradeAmountText> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<Vizorado::VizoradoValues>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<Vizorado::VizoradoValues> values) {
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Values = std::move(values);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // m_Values is null before Init and whenever no values were injected; zero is then returned
        // instead of dereferencing it.
        return m_Values ? m_Values->GetUpgradeAmount() : ProjectUtils::BigNumber::Zero;
    }

private:
    // Pointer to const: this view reads the values and does not change them.
    std::shared_ptr<const Vizorado::VizoradoValues> m_Values;
};

}  // namespace VizoradoView
