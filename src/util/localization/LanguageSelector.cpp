/*
 * Keeps the device's language order unchanged beside a current order derived from it. A choice
 * rebuilds the current order and a reset restores it.
 */
#include "util/localization/LanguageSelector.h"

#include <span>
#include <string>

#include "platform/culture/LanguagePreference.h"
#include "util/localization/LanguageInfo.h"

namespace LocalizationUtils {

// The device is asked only here. The set and the current order are built from the first member,
// which therefore has to stay declared first.
LanguageSelector::LanguageSelector(std::span<const std::string> availableLanguages,
                                   const platform::ILanguagePreference& device)
    : m_SystemPreferredLanguages(LanguageInfo::GetPreferredLanguages(availableLanguages, device)),
      m_AvailableLanguages(m_SystemPreferredLanguages.begin(), m_SystemPreferredLanguages.end()),
      m_PreferredLanguages(m_SystemPreferredLanguages) {}

std::string LanguageSelector::GetPreferredLanguage() const {
    return m_PreferredLanguages.empty() ? std::string() : m_PreferredLanguages.front();
}

void LanguageSelector::SelectLanguage(const std::string& code) {
    // A language that leads without having been chosen passes this check, so choosing it is
    // recorded.
    if (!m_AvailableLanguages.contains(code) || m_SelectedLanguage == code) {
        return;
    }
    m_SelectedLanguage = code;
    m_PreferredLanguages.clear();
    m_PreferredLanguages.push_back(code);
    // Rebuilt from the device's order, so an earlier choice returns to its place: with ru, en, de,
    // fr, choosing de and then fr gives fr, ru, en, de.
    for (const std::string& other : m_SystemPreferredLanguages) {
        if (other != code) {
            m_PreferredLanguages.push_back(other);
        }
    }
}

void LanguageSelector::ResetLanguage() {
    // Without a choice the current order already is the device's.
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
