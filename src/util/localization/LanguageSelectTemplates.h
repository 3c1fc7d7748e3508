#pragma once

#include "engine/Templates.h"

namespace LocalizationUtils {

// The row template and a list panel that shows every language.
struct LanguageSelectTemplates {
    static void Register(engine::Templates& templates);
};

}  // namespace LocalizationUtils
