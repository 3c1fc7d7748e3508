/*
 * Reloads the translation tables through the held loader, both when the languages are first loaded
 * and when they change later.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "util/localization/ILanguageHandler.h"
#include "util/localization/LocalizationLoader.h"

namespace ProjectConfig {

// The translation tables follow the preferred languages.
class LocalizationLoaderLanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<LocalizationUtils::LocalizationLoader>;

    explicit LocalizationLoaderLanguageHandler(std::shared_ptr<LocalizationUtils::LocalizationLoader> loader);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override {
        m_Loader->Load(preferredLanguages);
    }
    // The same full reload serves a change because loading drops the table's old contents first,
    // so no text of the previous language stays behind.
    void OnChanged(const std::vector<std::string>& preferredLanguages) override {
        m_Loader->Load(preferredLanguages);
    }

private:
    std::shared_ptr<LocalizationUtils::LocalizationLoader> m_Loader;
};

}  // namespace ProjectConfig
