#include "util/localization/LanguageSelector.h"

#include <algorithm>

namespace LocalizationUtils {

std::vector<std::string> LanguageInfo::GetPreferredLanguages(std::span<const std::string> availableLanguages,
                                                             const platform::ILanguagePreference& device) {
    if (availableLanguages.size() < 2) {
        return std::vector<std::string>(availableLanguages.begin(), availableLanguages.end());
    }
    std::vector<std::string> remaining(availableLanguages.begin(), availableLanguages.end());
    std::vector<std::string> result;
    result.reserve(remaining.size());
    const std::size_t asks = remaining.size() - 1;
    for (std::size_t i = 0; i < asks; ++i) {
        std::string answer = device.GetPreferredLanguage(remaining);
        auto it = std::find(remaining.begin(), remaining.end(), answer);
        result.push_back(std::move(answer));
        if (it != remaining.end()) {
            remaining.erase(it);
        }
    }
    result.push_back(remaining.front());
    return result;
}

LanguageSelector::LanguageSelector(std::span<const std::string> availableLanguages,
                                   const platform::ILanguagePreference& device)
    : m_SystemPreferredLanguages(LanguageInfo::GetPreferredLanguages(availableLanguages, device)),
      m_AvailableLanguages(m_SystemPreferredLanguages.begin(), m_SystemPreferredLanguages.end()),
      m_PreferredLanguages(m_SystemPreferredLanguages) {}

std::string LanguageSelector::GetPreferredLanguage() const {
    return m_PreferredLanguages.empty() ? std::string() : m_PreferredLanguages.front();
}

void LanguageSelector::SelectLanguage(const std::string& code) {
    if (!m_AvailableLanguages.contains(code) || m_SelectedLanguage == code) {
        return;
    }
    m_SelectedLanguage = code;
    m_PreferredLanguages.clear();
    m_PreferredLanguages.push_back(code);
    for (const std::string& other : m_SystemPreferredLanguages) {
        if (other != code) {
            m_PreferredLanguages.push_back(other);
        }
    }
}

void LanguageSelector::ResetLanguage() {
    if (!m_SelectedLanguage) {
        return;
    }
    m_PreferredLanguages = m_SystemPreferredLanguages;
    m_SelectedLanguage.reset();
}

bool LanguageSelector::IsRtlLanguage() const {
    return GetPreferredLanguage() == RtlLanguage;
}

}  // namespace LocalizationUtils
