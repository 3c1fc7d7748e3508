/*
 * Lets derived views turn big numbers into text: they inherit Init, which hands the injected
 * format context and localization to the formatter base, and pass their amount to UpdateText.
 */
#pragma once

#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// A coins amount through the format context's big-number form.
class PaymentsFormatterBehaviour : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                   public ProjectUtils::Injectable<PaymentsFormatterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        // Qualified because this Init hides the inherited one; a plain call would recurse.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
    }
};

}  // namespace PaymentsView
