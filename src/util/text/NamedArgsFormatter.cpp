/*
 * Expands named placeholders in one left-to-right pass. Both public overloads share the scanning
 * loop and differ only in the lookup they pass to it: a search through a list, or a call to a
 * resolver. Values go to the provider's custom formatter if it has one, otherwise to
 * DefaultFormatter.
 */
#include "util/text/NamedArgsFormatter.h"

#include <span>
#include <string>
#include <string_view>

#include "util/text/DefaultFormatter.h"
#include "util/text/FormatArg.h"
#include "util/text/FormatError.h"
#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"
#include "util/text/NamedArg.h"

namespace TextUtils {

namespace {

// The lookup returns null for an unknown name. Its pointer is used only until the next lookup, so
// it may refer to storage that is reused.
template <typename Lookup>
std::string Run(const IFormatProvider* provider, std::string_view format, const Lookup& lookup) {
    std::string output;
    output.reserve(format.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            output.append(format, pos);
            return output;
        }
        // A brace at the very end can neither be doubled nor open a placeholder. The check also
        // keeps the read of the next character in range.
        if (brace + 1 == format.size()) {
            throw FormatError(NamedArgsFormatter::InconsistentBraces);
        }
        char ch = format[brace];
        if (format[brace + 1] == ch) {
            // Copies the text with the first brace of the pair and skips the second: for "a{{b" it
            // appends "a{" and goes on at "b".
            output.append(format, pos, brace + 1 - pos);
            pos = brace + 2;
            continue;
        }
        if (ch == NamedArgsFormatter::CloseBrace) {
            throw FormatError(NamedArgsFormatter::InconsistentBraces);
        }
        // The first closing brace ends the placeholder, and an opening brace before it belongs to
        // the name.
        std::size_t close = format.find(NamedArgsFormatter::CloseBrace, brace + 1);
        if (close == std::string_view::npos) {
            throw FormatError(NamedArgsFormatter::InconsistentBraces);
        }
        std::string_view inside = format.substr(brace + 1, close - brace - 1);
        std::size_t colon = inside.find(NamedArgsFormatter::SpecifierDelimiter);
        // Without a colon the count is npos, so substr takes the whole inside as the name.
        std::string_view name = inside.substr(0, colon);
        std::string_view specifier =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);

        output.append(format, pos, brace - pos);
        const FormatArg* value = lookup(name);
        if (value != nullptr && !value->IsNull()) {
            const ICustomFormatter* custom = provider != nullptr ? provider->GetCustomFormatter() : nullptr;
            output += custom != nullptr ? custom->Format(specifier, *value, provider)
                                        : DefaultFormatter::FormatValue(specifier, *value, provider);
        }
        pos = close + 1;
    }
}

}  // namespace

std::string NamedArgsFormatter::Format(const IFormatProvider* provider, std::string_view format,
                                       std::span<const NamedArg> args) {
    return Run(provider, format, [&](std::string_view name) -> const FormatArg* {
        // With duplicate names the first entry wins.
        for (const NamedArg& arg : args) {
            if (arg.Name == name) {
                return &arg.Arg;
            }
        }
        return nullptr;
    });
}

std::string NamedArgsFormatter::Format(const IFormatProvider* provider, std::string_view format,
                                       const Resolver& resolver) {
    // Declared outside the lambda so that the returned pointer outlives the call; each placeholder
    // overwrites it.
    FormatArg resolved;
    return Run(provider, format, [&](std::string_view name) -> const FormatArg* {
        // Calling an empty std::function would throw bad_function_call, so every name counts as
        // unknown instead.
        if (!resolver) {
            return nullptr;
        }
        resolved = resolver(name);
        return &resolved;
    });
}

}  // namespace TextUtils
