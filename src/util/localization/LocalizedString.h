#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/localization/Localization.h"

namespace LocalizationUtils {

// A key turned into text at each use, so a handle made at start-up follows language changes. A key
// without a translation shows itself.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(const std::shared_ptr<const Localization>& localization, std::string key);

    const std::string& Key() const { return m_Key; }
    std::string ToString() const;
    operator std::string() const { return ToString(); }

private:
    // Only the table: the duration formats live in the format context, which the localization holds.
    std::shared_ptr<const TranslationTable> m_Table;
    std::string m_Key;
};

// The text of a key, else of a pattern of "(key)" references, else the text itself.
std::string ResolveKeyOrPattern(const Localization& localization, std::string_view keyOrPattern);

}  // namespace LocalizationUtils
