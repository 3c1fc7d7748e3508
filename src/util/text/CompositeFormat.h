#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "util/text/FormatArg.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {

// Numbered placeholders: "{index}", "{index:format specifier}", "{index,width}" and "{index,-width:format specifier}"
// (a negative width aligns left); "{{" and "}}" print one brace. Each argument goes to the
// provider's custom formatter when it has one, else to its own formatting in the provider's
// culture. A format with broken braces, or a placeholder for a missing argument, throws
// FormatError.
class CompositeFormat {
public:
    static constexpr int IndexLimit = 1'000'000;
    static constexpr int WidthLimit = 1'000'000;

    static std::string Format(const IFormatProvider* provider, std::string_view format,
                              std::span<const FormatArg> args);
    static std::string Format(const IFormatProvider* provider, std::string_view format,
                              std::initializer_list<FormatArg> args) {
        return Format(provider, format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    static void AppendFormat(std::string& output, const IFormatProvider* provider, std::string_view format,
                             std::span<const FormatArg> args);

    // The text of one argument as a placeholder prints it.
    static std::string FormatArgument(const IFormatProvider* provider, std::string_view specifier,
                                      const FormatArg& arg);
};

// Counts the characters (code points) of UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace TextUtils
