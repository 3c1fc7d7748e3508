#include "util/localization/LanguageManager.h"

#include "values/Assert.h"

namespace LocalizationUtils {

LanguageDispatcher::LanguageDispatcher(std::vector<std::shared_ptr<ILanguageHandler>> handlers)
    : m_Handlers(std::move(handlers)) {}

void LanguageDispatcher::OnLoaded(const std::vector<std::string>& preferredLanguages) const {
    for (const auto& handler : m_Handlers) {
        handler->OnLoaded(preferredLanguages);
    }
}

void LanguageDispatcher::OnChanged(const std::vector<std::string>& preferredLanguages) const {
    for (const auto& handler : m_Handlers) {
        handler->OnChanged(preferredLanguages);
    }
}

LanguageManager::LanguageManager(std::shared_ptr<LanguageSelector> selector,
                                 std::shared_ptr<ISceneReopener> scene,
                                 std::shared_ptr<LanguageDispatcher> dispatcher)
    : m_Selector(std::move(selector)), m_Scene(std::move(scene)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Selector);
    DebugUtils::Assert::IsNotNull(m_Scene);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void LanguageManager::SelectLanguage(const std::string& code) {
    std::string before = m_Selector->GetPreferredLanguage();
    m_Selector->SelectLanguage(code);
    if (m_Selector->GetPreferredLanguage() == before) {
        return;
    }
    // A copy: a handler may select again while being told.
    std::vector<std::string> preferred = m_Selector->GetPreferredLanguages();
    m_Dispatcher->OnChanged(preferred);
    m_Scene->ReopenCurrentScene();
}

}  // namespace LocalizationUtils
