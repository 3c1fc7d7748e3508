#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "util/localization/LanguageManager.h"

namespace LocalizationUtils {

// The save record of the player's language choice.
struct LanguageSettings {
    std::string SelectedLanguage;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LanguageSettings, SelectedLanguage)

// Saves the player's language choice: the record exists only while the player has chosen a
// language; loading applies it and tells every language handler the languages are loaded; a new
// life keeps the language.
class LanguageSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SearchKey = "LanguageSettings";

    using Inject = di::Deps<LanguageSelector, LanguageDispatcher>;

    LanguageSaveHandler(std::shared_ptr<LanguageSelector> selector,
                        std::shared_ptr<LanguageDispatcher> dispatcher);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}

    // None when nothing was chosen: nothing is written then.
    std::optional<LanguageSettings> GetRecord() const;
    // None for a missing record. An empty or unknown code keeps the device's order.
    void Apply(const std::optional<LanguageSettings>& record);

private:
    std::shared_ptr<LanguageSelector> m_Selector;
    std::shared_ptr<LanguageDispatcher> m_Dispatcher;
};

}  // namespace LocalizationUtils
