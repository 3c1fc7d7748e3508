/*
 * Gives a key its current text, or the key itself when there is none.
 */
#include "util/localization/LocalizedString.h"

#include <memory>
#include <string>
#include <string_view>

#include "util/localization/Localization.h"
#include "values/Assert.h"

namespace LocalizationUtils {

// The initializer runs before the assertion in the body, so it has to cope with a null
// localization itself.
LocalizedString::LocalizedString(const std::shared_ptr<const Localization>& localization, std::string key)
    : m_Table(localization != nullptr ? localization->GetTable() : nullptr), m_Key(std::move(key)) {
    DebugUtils::Assert::IsNotNull(localization);
}

std::string LocalizedString::ToString() const {
    if (m_Table != nullptr) {
        if (const std::string* text = m_Table->Find(m_Key)) {
            return *text;
        }
    }
    return m_Key;
}

std::string ResolveKeyOrPattern(const Localization& localization, std::string_view keyOrPattern) {
    // The whole string is tried as a key first, so a key that contains parentheses is still found
    // before it is read as a pattern.
    if (auto text = localization.Translate(keyOrPattern)) {
        return *std::move(text);
    }
    if (LocalizationPatternBuilder::CouldBePattern(keyOrPattern)) {
        return localization.TranslatePattern(keyOrPattern);
    }
    return std::string(keyOrPattern);
}

}  // namespace LocalizationUtils
