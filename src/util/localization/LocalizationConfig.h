#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ProjectConfig {

struct LocalizationConfig {
    static constexpr std::array<std::string_view, 43> AvailableLanguages = {
        "en", "de", "fr",  "es", "pt-BR", "ru", "it",  "hi",      "zh-Hant", "id", "ko",
        "ja", "nl", "ms",  "nb", "fi",    "th", "tr",  "sv",      "vi",      "da", "ar",
        "bg", "hr", "cs",  "hu", "lv",    "lt", "ro",  "pl",      "sr",      "sk", "sl",
        "uk", "el", "nrm", "ga", "lb",    "he", "fil", "zh-Hans", "sw",      "af"};

    static std::vector<std::string> GetAvailableLanguages() {
        return std::vector<std::string>(AvailableLanguages.begin(), AvailableLanguages.end());
    }

    // The culture numbers and dates are formatted in: Norman has none of its own and uses French.
    static std::string GetLanguageCultureInfo(std::string_view code) {
        return code == "nrm" ? std::string("fr") : std::string(code);
    }
};

}  // namespace ProjectConfig
