/*
 * Turns a price into label text. Init receives the number context and the localization, and
 * Format, overridden here, chooses between the localized placeholder and a number, so callers pass
 * the plain price and need no case of their own for 0.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/views/FormatterBehaviour.h"
#include "values/BigNumber.h"

namespace ItemsView {

// A price, or the free placeholder's text for 0.
class CostFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<ProjectUtils::BigNumber>,
                                     public ProjectUtils::Injectable<CostFormatterBehaviour> {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, LocalizationUtils::Localization>;
    void Init(std::shared_ptr<TextUtils::IFormatContext> formatContext,
              std::shared_ptr<LocalizationUtils::Localization> localization);

    LocalizationUtils::LocalizedText m_FreePlaceholder;

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const ProjectUtils::BigNumber& arg) const override;

private:
    // Shared and const: this object keeps the localization alive for as long as it needs it, but
    // can only read from it.
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace ItemsView
