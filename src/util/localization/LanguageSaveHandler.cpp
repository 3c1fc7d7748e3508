/*
 * Carries the explicit language choice between the selector and the save record. Loading first
 * brings the selector's order up to date and then dispatches that order to the handlers.
 */
#include "util/localization/LanguageSaveHandler.h"

#include <memory>
#include <optional>
#include <string>

#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/LanguageSettings.h"
#include "values/Assert.h"

namespace LocalizationUtils {

LanguageSaveHandler::LanguageSaveHandler(std::shared_ptr<LanguageSelector> selector,
                                         std::shared_ptr<LanguageDispatcher> dispatcher)
    : m_Selector(std::move(selector)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Selector);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

std::optional<LanguageSettings> LanguageSaveHandler::GetState() const {
    const auto& selected = m_Selector->GetSelectedLanguage();
    // A language that leads only through the device's order is not a choice and gives no record.
    if (!selected) {
        return std::nullopt;
    }
    return LanguageSettings{*selected};
}

void LanguageSaveHandler::SetState(const std::optional<LanguageSettings>& record) {
    // An empty code counts as no choice, so a record without the field behaves like a missing one.
    if (!record || record->SelectedLanguage.empty()) {
        m_Selector->ResetLanguage();
    } else {
        m_Selector->SelectLanguage(record->SelectedLanguage);
    }
    std::vector<std::string> preferred = m_Selector->GetPreferredLanguages();
    // Sent even when the order stayed the same, unlike the change event in LanguageManager.
    m_Dispatcher->OnLoaded(preferred);
}

}  // namespace LocalizationUtils
