#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageSelector.h"

namespace LocalizationUtils {

// The player's language choice from the language list.
class LanguageManager {
public:
    // Rebuilds the current scene so every screen shows the new language.
    class ISceneReopener {
    public:
        virtual ~ISceneReopener() = default;
        virtual void ReopenCurrentScene() = 0;
    };

    using Inject = di::Deps<LanguageSelector, ISceneReopener, LanguageDispatcher>;

    LanguageManager(std::shared_ptr<LanguageSelector> selector, std::shared_ptr<ISceneReopener> scene,
                    std::shared_ptr<LanguageDispatcher> dispatcher);

    std::vector<std::string> GetAvailableLanguages() const { return m_Selector->GetAvailableLanguages(); }
    const std::vector<std::string>& GetPreferredLanguages() const {
        return m_Selector->GetPreferredLanguages();
    }
    // The current first language, chosen by the player or not.
    std::string GetSelectedLanguage() const { return m_Selector->GetPreferredLanguage(); }

    // When the first language changes, the handlers are told and the scene is reopened.
    void SelectLanguage(const std::string& code);

private:
    std::shared_ptr<LanguageSelector> m_Selector;
    std::shared_ptr<ISceneReopener> m_Scene;
    std::shared_ptr<LanguageDispatcher> m_Dispatcher;
};

}  // namespace LocalizationUtils
