/*
 * Ties two services to the language: one handler sets the format context's culture, the other
 * holds the localization loader.
 */
#include "util/localization/LanguageHandlers.h"

#include "platform/culture/Culture.h"
#include "util/localization/LocalizationConfig.h"
#include "values/Assert.h"

namespace ProjectConfig {

FormatContextLanguageHandler::FormatContextLanguageHandler(
    std::shared_ptr<TextUtils::FormatContext> formatContext)
    : m_FormatContext(std::move(formatContext)) {
    DebugUtils::Assert::IsNotNull(m_FormatContext);
}

void FormatContextLanguageHandler::Apply(const std::vector<std::string>& preferredLanguages) {
    // Without a first language there is nothing to look up, so the current provider stays.
    if (preferredLanguages.empty()) {
        return;
    }
    // Only the front entry counts: for "ru", "en" the culture is that of "ru".
    m_FormatContext->SetFormatProvider(
        platform::Culture::Get(LocalizationConfig::GetLanguageCultureInfo(preferredLanguages.front())));
}

// Takes a share in the loader, keeping it alive as long as the handler.
LocalizationLoaderLanguageHandler::LocalizationLoaderLanguageHandler(
    std::shared_ptr<LocalizationUtils::LocalizationLoader> loader)
    : m_Loader(std::move(loader)) {
    DebugUtils::Assert::IsNotNull(m_Loader);
}

}  // namespace ProjectConfig
