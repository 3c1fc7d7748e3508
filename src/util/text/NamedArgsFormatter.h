#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "util/text/FormatArg.h"
#include "util/text/IFormatProvider.h"
#include "util/text/NamedArg.h"

namespace TextUtils {

// Fills named placeholders ("{Item}", "{Coins:+}"): the name runs up to the first ":" or the
// closing brace, the format specifier after the ":"; nothing is trimmed. "{{" and "}}" print one brace. A
// name without a value prints nothing. Broken braces throw FormatError with InconsistentBraces.
class NamedArgsFormatter {
public:
    using Resolver = std::function<FormatArg(std::string_view name)>;

    static constexpr char OpenBrace = '{';
    static constexpr char CloseBrace = '}';
    static constexpr char SpecifierDelimiter = ':';
    static constexpr const char* InconsistentBraces = "Invalid format: inconsistent braces";

    static std::string Format(std::string_view format, std::initializer_list<NamedArg> args) {
        return Format(nullptr, format, std::span<const NamedArg>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view format, std::span<const NamedArg> args) {
        return Format(nullptr, format, args);
    }
    static std::string Format(std::string_view format, const Resolver& resolver) {
        return Format(nullptr, format, resolver);
    }
    static std::string Format(const IFormatProvider* provider, std::string_view format,
                              std::initializer_list<NamedArg> args) {
        return Format(provider, format, std::span<const NamedArg>(args.begin(), args.size()));
    }
    static std::string Format(const IFormatProvider* provider, std::string_view format,
                              std::span<const NamedArg> args);
    static std::string Format(const IFormatProvider* provider, std::string_view format,
                              const Resolver& resolver);
};

}  // namespace TextUtils
