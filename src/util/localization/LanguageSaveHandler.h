#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/LanguageSettings.h"

namespace LocalizationUtils {

// Saves the player's language choice: the record exists only while the player has chosen a
// language; loading applies it and tells every language handler the languages are loaded; a new
// life keeps the language.
class LanguageSaveHandler final : public SaveSystem::RecordHandler<LanguageSaveHandler, LanguageSettings> {
public:
    static constexpr std::string_view SaveKey = "LanguageSettings";

    using Inject = di::Deps<LanguageSelector, LanguageDispatcher>;

    LanguageSaveHandler(std::shared_ptr<LanguageSelector> selector,
                        std::shared_ptr<LanguageDispatcher> dispatcher);

    // None when nothing was chosen: nothing is written then.
    std::optional<LanguageSettings> GetState() const;
    // None for a missing record. An empty or unknown code keeps the device's order.
    void SetState(const std::optional<LanguageSettings>& record);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<LanguageSelector> m_Selector;
    std::shared_ptr<LanguageDispatcher> m_Dispatcher;
};

}  // namespace LocalizationUtils
