/*
 * Looks a text up by key in the shared table and passes it, with the arguments and the format
 * context, to the numbered or the named formatter. A missing key ends the call with an empty
 * optional before any formatting, so a caller can tell it from an empty text. The table is asked
 * anew on each call.
 */
#include "util/localization/Localization.h"

#include "util/text/CompositeFormat.h"
#include "values/Assert.h"

namespace LocalizationUtils {

// The pattern builder is built from the member m_Table, since the parameter has been moved from by
// then; m_Table must stay declared before m_PatternBuilder.
Localization::Localization(std::shared_ptr<TextUtils::IFormatContext> formatContext,
                           std::shared_ptr<TranslationTable> table)
    : m_FormatContext(std::move(formatContext)), m_Table(std::move(table)), m_PatternBuilder(m_Table) {
    DebugUtils::Assert::IsNotNull(m_FormatContext);
    DebugUtils::Assert::IsNotNull(m_Table);
}

// The result is a copy, so it outlives a later reload of the table.
std::optional<std::string> Localization::Translate(std::string_view key) const {
    if (const std::string* text = m_Table->Find(key)) {
        return *text;
    }
    return std::nullopt;
}

std::optional<std::string> Localization::Format(std::string_view key,
                                                std::span<const TextUtils::FormatArg> args) const {
    const std::string* text = m_Table->Find(key);
    if (text == nullptr) {
        return std::nullopt;
    }
    return TextUtils::CompositeFormat::Format(m_FormatContext.get(), *text, args);
}

std::optional<std::string> Localization::Format(std::string_view key,
                                                std::span<const TextUtils::NamedArg> args) const {
    const std::string* text = m_Table->Find(key);
    if (text == nullptr) {
        return std::nullopt;
    }
    return TextUtils::NamedArgsFormatter::Format(m_FormatContext.get(), *text, args);
}

std::optional<std::string> Localization::Format(std::string_view key,
                                                const TextUtils::NamedArgsFormatter::Resolver& args) const {
    const std::string* text = m_Table->Find(key);
    if (text == nullptr) {
        return std::nullopt;
    }
    return TextUtils::NamedArgsFormatter::Format(m_FormatContext.get(), *text, args);
}

std::string Localization::TranslatePattern(std::string_view text) const {
    return m_PatternBuilder.Build(text);
}

}  // namespace LocalizationUtils
