#pragma once

#include <initializer_list>
#include <memory>
#include <span>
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

// A key (or a pattern of "(key)" references) resolved at each use and filled with arguments
// through the format context. A missing translation formats the key itself.
class LocalizedFormat {
public:
    LocalizedFormat(std::shared_ptr<const Localization> localization, std::string key);

    const std::string& Key() const { return m_Key; }
    std::string ToString() const;
    std::string ToString(std::span<const TextUtils::FormatArg> args) const;
    std::string ToString(std::initializer_list<TextUtils::FormatArg> args) const {
        return ToString(std::span<const TextUtils::FormatArg>(args.begin(), args.size()));
    }
    std::string ToString(std::span<const TextUtils::NamedArg> args) const;
    std::string ToString(std::initializer_list<TextUtils::NamedArg> args) const {
        return ToString(std::span<const TextUtils::NamedArg>(args.begin(), args.size()));
    }
    std::string ToString(const TextUtils::NamedArgsFormatter::Resolver& args) const;

private:
    std::shared_ptr<const Localization> m_Localization;
    std::string m_Key;
};

// A text set with a screen: a key, or a pattern with "(key)" references and "\n" escapes.
struct LocalizedText {
    std::string m_LocalizationPattern;

    bool IsEmpty() const { return m_LocalizationPattern.empty(); }
    std::string ToString(const Localization& localization) const;
};

struct LocalizedTextExtension {
    static std::string Translate(const Localization& localization, const LocalizedText& text);
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              std::span<const TextUtils::FormatArg> args);
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              std::span<const TextUtils::NamedArg> args);
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              const TextUtils::NamedArgsFormatter::Resolver& args);
};

}  // namespace LocalizationUtils
