/*
 * Declares stateless helpers that turn a LocalizedText into its final text, with or without
 * arguments.
 */
#pragma once

#include <span>
#include <string>

#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"

namespace LocalizationUtils {

struct LocalizedTextExtension {
    static std::string Translate(const Localization& localization, const LocalizedText& text);
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              std::span<const TextUtils::FormatArg> args);
    // The overloads differ only in the last parameter, so its type decides whether placeholders
    // are filled by number, by name or through a resolver.
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              std::span<const TextUtils::NamedArg> args);
    static std::string Format(const Localization& localization, const LocalizedText& text,
                              const TextUtils::NamedArgsFormatter::Resolver& args);
};

}  // namespace LocalizationUtils
