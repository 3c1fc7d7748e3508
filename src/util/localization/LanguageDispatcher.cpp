/*
 * Forwards each language event to the handlers one after another, on the caller's thread, with the
 * same list of languages. With no handlers both calls do nothing.
 */
#include "util/localization/LanguageDispatcher.h"

#include <memory>
#include <string>
#include <vector>

#include "util/localization/ILanguageHandler.h"

namespace LocalizationUtils {

LanguageDispatcher::LanguageDispatcher(std::vector<std::shared_ptr<ILanguageHandler>> handlers)
    : m_Handlers(std::move(handlers)) {}

void LanguageDispatcher::OnLoaded(const std::vector<std::string>& preferredLanguages) const {
    // Handlers are dereferenced without a check, so the list must hold no null pointers.
    for (const auto& handler : m_Handlers) {
        handler->OnLoaded(preferredLanguages);
    }
}

void LanguageDispatcher::OnChanged(const std::vector<std::string>& preferredLanguages) const {
    for (const auto& handler : m_Handlers) {
        handler->OnChanged(preferredLanguages);
    }
}

}  // namespace LocalizationUtils
