/*
 * Builds a full language ranking from a device that can only name one favourite at a time, by
 * asking again with each answer taken out of the list.
 */
#include "util/localization/LanguageInfo.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/culture/LanguagePreference.h"

namespace LocalizationUtils {

std::vector<std::string> LanguageInfo::GetPreferredLanguages(std::span<const std::string> availableLanguages,
                                                             const platform::ILanguagePreference& device) {
    if (availableLanguages.size() < 2) {
        return std::vector<std::string>(availableLanguages.begin(), availableLanguages.end());
    }
    std::vector<std::string> remaining(availableLanguages.begin(), availableLanguages.end());
    std::vector<std::string> result;
    result.reserve(remaining.size());
    // The last position needs no question: four codes take three asks. At most size - 1 codes are
    // erased, so remaining.front() below is valid.
    const std::size_t asks = remaining.size() - 1;
    for (std::size_t i = 0; i < asks; ++i) {
        std::string answer = device.GetPreferredLanguage(remaining);
        // The search comes before the move below, which gives away the answer's text.
        auto it = std::find(remaining.begin(), remaining.end(), answer);
        result.push_back(std::move(answer));
        if (it != remaining.end()) {
            remaining.erase(it);
        }
    }
    result.push_back(remaining.front());
    return result;
}

}  // namespace LocalizationUtils
