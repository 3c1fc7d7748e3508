#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Environment.h"

namespace platform {

// What the device's language settings say: of the candidate language codes ("en", "pt-BR",
// "zh-Hant", ...), the one the user prefers.
class ILanguagePreference {
public:
    virtual ~ILanguagePreference() = default;

    // Always one of the codes given (empty only when none is given).
    virtual std::string GetPreferredLanguage(std::span<const std::string> codes) const = 0;
};

// The desktop's language settings: the list in LANGUAGE ("de:en"), then the locale of LC_ALL,
// LC_MESSAGES or LANG ("pt_BR.UTF-8"). A candidate matches a user language by language, then by
// script or region ("zh_TW" takes "zh-Hant", "pt_PT" takes "pt-BR" when it is the only Portuguese).
// Without a match the answer is "en" when it is a candidate, else the first candidate.
class EnvironmentLanguagePreference final : public ILanguagePreference {
public:
    static constexpr std::string_view FallbackLanguage = "en";

    explicit EnvironmentLanguagePreference(std::shared_ptr<const IEnvironment> environment);

    std::string GetPreferredLanguage(std::span<const std::string> codes) const override;

    // The user's locales in order of preference, as written in the environment.
    std::vector<std::string> UserLocales() const;

private:
    std::shared_ptr<const IEnvironment> m_Environment;
};

}  // namespace platform
