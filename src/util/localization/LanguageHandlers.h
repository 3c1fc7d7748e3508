/*
 * Feeds the player's languages into number and date formatting and into the translation tables.
 * Both handlers treat the load event and the change event alike, so the same list has the same
 * effect whether it comes from a save or from a new choice. Each handler shares ownership of the
 * object it updates.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "util/localization/ILanguageHandler.h"
#include "util/localization/LocalizationLoader.h"
#include "util/text/FormatContext.h"

namespace ProjectConfig {

// Numbers and dates follow the first preferred language ("nrm" in French).
class FormatContextLanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<TextUtils::FormatContext>;

    explicit FormatContextLanguageHandler(std::shared_ptr<TextUtils::FormatContext> formatContext);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }
    void OnChanged(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }

private:
    // Only the first code counts: {"de", "nrm"} leaves the context with the culture "de".
    void Apply(const std::vector<std::string>& preferredLanguages);

    std::shared_ptr<TextUtils::FormatContext> m_FormatContext;
};

// The translation tables follow the preferred languages.
class LocalizationLoaderLanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<LocalizationUtils::LocalizationLoader>;

    explicit LocalizationLoaderLanguageHandler(std::shared_ptr<LocalizationUtils::LocalizationLoader> loader);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override {
        // The loader gets the whole ordered list, not just the first code.
        m_Loader->Load(preferredLanguages);
    }
    void OnChanged(const std::vector<std::string>& preferredLanguages) override {
        m_Loader->Load(preferredLanguages);
    }

private:
    std::shared_ptr<LocalizationUtils::LocalizationLoader> m_Loader;
};

}  // namespace ProjectConfig
