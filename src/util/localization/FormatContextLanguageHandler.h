/*
 * Declares a language handler that passes both events, loading and changing, to one Apply, so the
 * format context is updated the same way at start-up and after the player's choice.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "util/localization/ILanguageHandler.h"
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
    void Apply(const std::vector<std::string>& preferredLanguages);

    // Shared with its other holders, which therefore see the new provider too.
    std::shared_ptr<TextUtils::FormatContext> m_FormatContext;
};

}  // namespace ProjectConfig
