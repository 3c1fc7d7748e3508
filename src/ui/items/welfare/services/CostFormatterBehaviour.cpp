/*
 * Formats a cost as text, with a localized placeholder for a zero amount; other amounts go through
 * the base formatter.
 */
#include "ui/items/welfare/services/CostFormatterBehaviour.h"

#include <utility>

namespace ItemsView {

void CostFormatterBehaviour::Init(std::shared_ptr<TextUtils::IFormatContext> formatContext,
                                  std::shared_ptr<LocalizationUtils::Localization> localization) {
    // Copied before the next line moves the pointer away, because the placeholder needs it later.
    m_Localization = localization;
    FormatterBehaviour<>::Init(std::move(formatContext), std::move(localization));
}

std::string CostFormatterBehaviour::Format(const TextUtils::IFormatContext& context,
                                           const std::string& format,
                                           const ProjectUtils::BigNumber& arg) const {
    // Without a localization, a zero cost gives an empty text.
    if (arg == ProjectUtils::BigNumber::Zero) {
        return m_Localization ? m_FreePlaceholder.ToString(*m_Localization) : std::string();
    }
    return FormatterBehaviour<ProjectUtils::BigNumber>::Format(context, format, arg);
}

}  // namespace ItemsView
