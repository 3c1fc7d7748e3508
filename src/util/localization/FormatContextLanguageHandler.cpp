/*
 * Gives the shared format context the culture that belongs to the first preferred language; later
 * entries are not looked at.
 */
#include "util/localization/FormatContextLanguageHandler.h"

#include <memory>

#include "platform/culture/Culture.h"
#include "util/localization/LocalizationConfig.h"
#include "util/text/FormatContext.h"
#include "values/Assert.h"

namespace ProjectConfig {

FormatContextLanguageHandler::FormatContextLanguageHandler(
    std::shared_ptr<TextUtils::FormatContext> formatContext)
    : m_FormatContext(std::move(formatContext)) {
    DebugUtils::Assert::IsNotNull(m_FormatContext);
}

void FormatContextLanguageHandler::Apply(const std::vector<std::string>& preferredLanguages) {
    // Calling front() on an empty vector is undefined, so an empty list returns early and the
    // provider set before stays in place.
    if (preferredLanguages.empty()) {
        return;
    }
    m_FormatContext->SetFormatProvider(
        platform::Culture::Get(LocalizationConfig::GetLanguageCultureInfo(preferredLanguages.front())));
}

}  // namespace ProjectConfig
