/*
 * Resolves the stored pattern with the rules shared with LocalizedFormat: key first, then
 * references, then the string itself.
 */
#include "util/localization/LocalizedText.h"

#include <string>

#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace LocalizationUtils {

std::string LocalizedText::ToString(const Localization& localization) const {
    return ResolveKeyOrPattern(localization, m_LocalizationPattern);
}

}  // namespace LocalizationUtils
