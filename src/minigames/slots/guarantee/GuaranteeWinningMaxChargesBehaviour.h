/*
 * Shows the maximum number of charges as text, not the number left. Init takes the dependencies
 * and Start writes the text once, so Init has to run first for the real number to appear.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"
#include "util/text/IFormatContext.h"
#include "util/text/PluralNoun.h"
#include "util/views/FormatterBehaviour.h"

namespace SlotsIntegration {

// The offer's number of charges.
class GuaranteeWinningMaxChargesBehaviour final
    : public ProjectUtils::FormatterBehaviour<TextUtils::PluralNoun>,
      public ProjectUtils::Injectable<GuaranteeWinningMaxChargesBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>,
                 di::Optional<GuaranteeWinningCharges>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GuaranteeWinningCharges> charges) {
        // The base class needs the format context and localization for its own formatting.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Charges = std::move(charges);
    }

protected:
    // Without charges the text is built from 0. One update is enough, as the maximum has no
    // setter.
    void Start() override { UpdateText(TextUtils::PluralNoun(m_Charges ? m_Charges->MaxCount() : 0)); }

private:
    std::shared_ptr<const GuaranteeWinningCharges> m_Charges;
};

}  // namespace SlotsIntegration
