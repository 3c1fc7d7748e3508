/*
 * Writes a service's price as text, choosing in Format between the localized free text and the
 * base's number format.
 */
#include "ui/items/welfare/services/WelfareItemCostFormatterBehaviour.h"

#include <utility>

namespace WelfareView {

void WelfareItemCostFormatterBehaviour::Init(di::Optional<TextUtils::IFormatContext> formatContext,
                                             di::Optional<LocalizationUtils::Localization> localization) {
    // Copied before the next line moves localization away, which would leave nothing to keep here;
    // the base and this class then share one object.
    m_Localization = localization;
    FormatterBehaviour<>::Init(std::move(formatContext), std::move(localization));
}

std::string WelfareItemCostFormatterBehaviour::Format(const TextUtils::IFormatContext& context,
                                                      const std::string& format,
                                                      const ProjectUtils::BigNumber& arg) const {
    if (arg == ProjectUtils::BigNumber::Zero) {
        // The placeholder needs a localization to become text, so without one a price of 0 gives
        // an empty string.
        return m_Localization ? m_FreePlaceholder.ToString(*m_Localization) : std::string();
    }
    // The qualified call runs the base's version; a plain Format would call this override again
    // without end.
    return FormatterBehaviour<ProjectUtils::BigNumber>::Format(context, format, arg);
}

}  // namespace WelfareView
