#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "util/localization/LocalizationPatternBuilder.h"
#include "util/localization/TranslationTable.h"
#include "util/text/IFormatContext.h"
#include "util/text/NamedArg.h"
#include "util/text/NamedArgsFormatter.h"

namespace LocalizationUtils {

// The game's access to its translations: texts by key, filled with numbered or named arguments
// through the format context. A key without a text gives none; until the languages are loaded
// every key is without a text.
class Localization {
public:
    using Inject = di::Deps<TextUtils::IFormatContext, TranslationTable>;

    Localization(std::shared_ptr<TextUtils::IFormatContext> formatContext,
                 std::shared_ptr<TranslationTable> table);

    std::optional<std::string> Translate(std::string_view key) const;

    // Numbered placeholders ("{0}", "{1:+}"); broken braces in the text throw TextUtils::FormatError.
    std::optional<std::string> Format(std::string_view key, std::span<const TextUtils::FormatArg> args) const;
    std::optional<std::string> Format(std::string_view key,
                                      std::initializer_list<TextUtils::FormatArg> args) const {
        return Format(key, std::span<const TextUtils::FormatArg>(args.begin(), args.size()));
    }
    // Named placeholders ("{Coins}").
    std::optional<std::string> Format(std::string_view key, std::span<const TextUtils::NamedArg> args) const;
    std::optional<std::string> Format(std::string_view key,
                                      std::initializer_list<TextUtils::NamedArg> args) const {
        return Format(key, std::span<const TextUtils::NamedArg>(args.begin(), args.size()));
    }
    std::optional<std::string> Format(std::string_view key,
                                      const TextUtils::NamedArgsFormatter::Resolver& args) const;

    // The text with its "(key)" references and "\n" escapes resolved against the current table.
    std::string TranslatePattern(std::string_view text) const;

    const TextUtils::IFormatContext& GetFormatProvider() const { return *m_FormatContext; }
    const std::shared_ptr<TranslationTable>& GetTable() const { return m_Table; }

private:
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
    std::shared_ptr<TranslationTable> m_Table;
    LocalizationPatternBuilder m_PatternBuilder;
};

}  // namespace LocalizationUtils
