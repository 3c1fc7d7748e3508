#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/culture/LanguagePreference.h"

namespace LocalizationUtils {

struct LanguageInfo {
    // The codes in the device's order: the device is asked for its favourite among the remaining
    // codes once per position. The device must answer with one of the codes it was given.
    static std::vector<std::string> GetPreferredLanguages(std::span<const std::string> availableLanguages,
                                                          const platform::ILanguagePreference& device);
};

}  // namespace LocalizationUtils
