#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/culture/LanguagePreference.h"

namespace LocalizationUtils {

// The language order: the device's order of the available codes, with the player's explicit
// choice, when there is one, moved to the front.
class LanguageSelector {
public:
    static constexpr std::string_view RtlLanguage = "ar";

    LanguageSelector(std::span<const std::string> availableLanguages,
                     const platform::ILanguagePreference& device);

    // The device's order (a copy).
    std::vector<std::string> GetAvailableLanguages() const { return m_SystemPreferredLanguages; }
    const std::vector<std::string>& GetPreferredLanguages() const { return m_PreferredLanguages; }
    // The first code of the current order (empty without languages).
    std::string GetPreferredLanguage() const;
    const std::optional<std::string>& GetSelectedLanguage() const { return m_SelectedLanguage; }

    // Unknown codes and the current choice change nothing.
    void SelectLanguage(const std::string& code);
    void ResetLanguage();
    // Only Arabic is laid out right to left.
    bool IsRtlLanguage() const;

private:
    std::vector<std::string> m_SystemPreferredLanguages;
    std::set<std::string, std::less<>> m_AvailableLanguages;
    std::vector<std::string> m_PreferredLanguages;
    std::optional<std::string> m_SelectedLanguage;
};

}  // namespace LocalizationUtils
