/*
 * Applies a language choice to the selector and, when the first language differs afterwards, tells
 * the handlers and then reopens the scene.
 */
#include "util/localization/LanguageManager.h"

#include <memory>
#include <string>
#include <vector>

#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageSelector.h"
#include "values/Assert.h"

namespace LocalizationUtils {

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
    // An unknown code ends here, and so does the language that already leads. In the second case
    // the selector may still have recorded an explicit choice, which can then be saved.
    if (m_Selector->GetPreferredLanguage() == before) {
        return;
    }
    // A copy: a handler may select again while being told.
    std::vector<std::string> preferred = m_Selector->GetPreferredLanguages();
    m_Dispatcher->OnChanged(preferred);
    // Reopened last, so the handlers have dealt with the new order before the screens are rebuilt.
    m_Scene->ReopenCurrentScene();
}

}  // namespace LocalizationUtils
