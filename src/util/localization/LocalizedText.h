#pragma once

#include <string>

#include "util/localization/Localization.h"

namespace LocalizationUtils {

// A text set with a screen: a key, or a pattern with "(key)" references and "\n" escapes.
struct LocalizedText {
    std::string m_LocalizationPattern;

    bool IsEmpty() const { return m_LocalizationPattern.empty(); }
    std::string ToString(const Localization& localization) const;
};

}  // namespace LocalizationUtils
