#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "util/localization/LanguageManager.h"

namespace LocalizationUtils {

// The save record of the player's language choice.
struct LanguageSettings {
    std::string SelectedLanguage;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LanguageSettings, SelectedLanguage)

// What the language's save handler does, apart from the save containers: the record exists only
// while the player has chosen a language; loading applies it and tells every handler the
// languages are loaded; a new life keeps the language.
class LanguageSaveLogic {
public:
    static constexpr std::string_view SearchKey = "LanguageSettings";

    using Inject = di::Deps<LanguageSelector, LanguageDispatcher>;

    LanguageSaveLogic(std::shared_ptr<LanguageSelector> selector,
                      std::shared_ptr<LanguageDispatcher> dispatcher);

    // None when nothing was chosen: nothing is written then.
    std::optional<LanguageSettings> Save() const;
    // None for a missing record. An empty or unknown code keeps the device's order.
    void Load(const std::optional<LanguageSettings>& record);
    void Restart() {}

private:
    std::shared_ptr<LanguageSelector> m_Selector;
    std::shared_ptr<LanguageDispatcher> m_Dispatcher;
};

}  // namespace LocalizationUtils
