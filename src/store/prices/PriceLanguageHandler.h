/*
 * Passes the player's language on to the price formatter, both at load and at each change. The
 * formatter is shared and reads its culture on every Format call, so the next price formatted has
 * the new layout; texts made earlier stay as they are.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "platform/culture/Culture.h"
#include "store/prices/PriceFormatter.h"
#include "util/localization/ILanguageHandler.h"
#include "util/localization/LocalizationConfig.h"

namespace StoreItemsIntegration {

// Prices follow the game's chosen language.
class PriceLanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<PriceFormatter>;

    explicit PriceLanguageHandler(std::shared_ptr<PriceFormatter> formatter)
        : m_Formatter(std::move(formatter)) {}

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override { Set(preferredLanguages); }
    void OnChanged(const std::vector<std::string>& preferredLanguages) override { Set(preferredLanguages); }

private:
    void Set(const std::vector<std::string>& preferredLanguages) {
        // Without a preference the formatter keeps its culture, and front() must not be called on
        // an empty list.
        if (preferredLanguages.empty()) {
            return;
        }
        // Just the first language counts; the rest are not tried.
        m_Formatter->SetCultureInfo(platform::Culture::Get(
            ProjectConfig::LocalizationConfig::GetLanguageCultureInfo(preferredLanguages.front())));
    }

    std::shared_ptr<PriceFormatter> m_Formatter;
};

}  // namespace StoreItemsIntegration
