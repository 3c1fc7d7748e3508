#pragma once

#include <string>

#include "frame/save/SaveRecord.h"

namespace LocalizationUtils {

// The save record of the player's language choice.
struct LanguageSettings {
    std::string SelectedLanguage;
};

SAVE_RECORD(LanguageSettings, SelectedLanguage)

}  // namespace LocalizationUtils
