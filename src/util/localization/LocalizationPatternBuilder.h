#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/localization/TranslationTable.h"

namespace LocalizationUtils {

// Resolves "(key)" references to texts of the table and the escape "\n" (or "\N") to a line
// feed. A reference to a missing key and any other escape stay as written; a backslash keeps the
// next character from starting a reference.
class LocalizationPatternBuilder {
public:
    static constexpr char Backslash = '\\';
    static constexpr char OpenReference = '(';
    static constexpr char CloseReference = ')';

    explicit LocalizationPatternBuilder(std::shared_ptr<const TranslationTable> table);

    // Whether anything was replaced; the result holds the text either way.
    bool TryBuild(std::string_view pattern, std::string& result) const;
    std::string Build(std::string_view pattern) const;
    static bool CouldBePattern(std::string_view text) {
        return text.find(OpenReference) != std::string_view::npos;
    }

private:
    std::shared_ptr<const TranslationTable> m_Table;
};

}  // namespace LocalizationUtils
