/*
 * Picks "en" from the offered codes by exact match, so "en-US" does not count.
 */
#pragma once

#include <string>

namespace ProjectUtils::Testing {

// Prefers English whatever the codes offered.
class EnglishPreference final : public platform::ILanguagePreference {
public:
    std::string GetPreferredLanguage(std::span<const std::string> codes) const override {
        for (const std::string& code : codes) {
            if (code == "en") {
                return code;
            }
        }
        // Calling front() on an empty span is undefined, hence the check; {"de", "fr"} gives "de".
        return codes.empty() ? std::string() : codes.front();
    }
};

}  // namespace ProjectUtils::Testing
