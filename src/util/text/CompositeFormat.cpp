/*
 * Turns a format text and its arguments into output in one pass from left to right. Format()
 * reserves a string and hands over to AppendFormat(), which copies literal text, parses a
 * placeholder, prints its argument through FormatArgument(), pads the result and goes back to
 * literal text until the format ends. Syntax errors leave through Fail(), and an index without an
 * argument throws its own message. What was appended before an error stays in the output string.
 */
#include "util/text/CompositeFormat.h"

#include "util/text/DefaultFormatter.h"
#include "util/text/FormatError.h"

namespace TextUtils {

namespace {

[[noreturn]] void Fail() {
    throw FormatError(FormatError::InvalidFormat);
}

}  // namespace

// Counts the bytes that do not continue a character: continuation bytes have the form 10xxxxxx, so
// masking them with 0xC0 gives 0x80. A two-byte "é" therefore counts as 1.
std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string CompositeFormat::FormatArgument(const IFormatProvider* provider, std::string_view specifier,
                                            const FormatArg& arg) {
    if (provider != nullptr) {
        // A custom formatter takes over for every argument, null ones included; its empty result
        // is printed as it is and the default formatting is not tried.
        if (const ICustomFormatter* custom = provider->GetCustomFormatter()) {
            return custom->Format(specifier, arg, provider);
        }
    }
    return DefaultFormatter::FormatValue(specifier, arg, provider);
}

std::string CompositeFormat::Format(const IFormatProvider* provider, std::string_view format,
                                    std::span<const FormatArg> args) {
    std::string output;
    output.reserve(format.size() + 16 * args.size());
    AppendFormat(output, provider, format, args);
    return output;
}

void CompositeFormat::AppendFormat(std::string& output, const IFormatProvider* provider,
                                   std::string_view format, std::span<const FormatArg> args) {
    const std::size_t length = format.size();
    std::size_t pos = 0;
    while (true) {
        // Literal text up to the next placeholder.
        std::size_t literalStart = pos;
        while (pos < length) {
            char ch = format[pos];
            if (ch == '}') {
                if (pos + 1 < length && format[pos + 1] == '}') {
                    // Takes the run with the first brace of the pair and skips the second, so
                    // "a}}b" appends "a}" and goes on at "b".
                    output.append(format, literalStart, pos + 1 - literalStart);
                    pos += 2;
                    literalStart = pos;
                    continue;
                }
                Fail();
            }
            if (ch == '{') {
                if (pos + 1 < length && format[pos + 1] == '{') {
                    output.append(format, literalStart, pos + 1 - literalStart);
                    pos += 2;
                    literalStart = pos;
                    continue;
                }
                break;
            }
            ++pos;
        }
        output.append(format, literalStart, pos - literalStart);
        if (pos == length) {
            return;
        }

        // "{" index [spaces] ["," [spaces] ["-"] width] [spaces] [":" format specifier] "}"
        ++pos;
        if (pos == length || format[pos] < '0' || format[pos] > '9') {
            Fail();
        }
        int index = 0;
        // Stops adding digits once the value reaches IndexLimit, so index stays below 10,000,000
        // and cannot overflow an int. "{9999999999}" stops at 9999999 and fails the range check
        // below.
        do {
            index = index * 10 + (format[pos] - '0');
            if (++pos == length) {
                Fail();
            }
        } while (format[pos] >= '0' && format[pos] <= '9' && index < IndexLimit);
        if (index >= static_cast<int>(args.size())) {
            throw FormatError(FormatError::IndexOutOfRange);
        }
        while (pos < length && format[pos] == ' ') {
            ++pos;
        }
        bool leftAlign = false;
        int width = 0;
        if (pos < length && format[pos] == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') {
                ++pos;
            }
            if (pos == length) {
                Fail();
            }
            if (format[pos] == '-') {
                leftAlign = true;
                if (++pos == length) {
                    Fail();
                }
            }
            if (format[pos] < '0' || format[pos] > '9') {
                Fail();
            }
            // Ends at WidthLimit in the same way; a digit left over is then neither a space, ":"
            // nor "}" and fails the format.
            do {
                width = width * 10 + (format[pos] - '0');
                if (++pos == length) {
                    Fail();
                }
            } while (format[pos] >= '0' && format[pos] <= '9' && width < WidthLimit);
        }
        while (pos < length && format[pos] == ' ') {
            ++pos;
        }
        if (pos == length) {
            Fail();
        }
        // Stays empty for "{0}" and "{0:}" alike. It is a view into format, so it is valid only as
        // long as that text.
        std::string_view specifier;
        if (format[pos] == ':') {
            std::size_t specifierStart = ++pos;
            while (true) {
                if (pos == length) {
                    Fail();
                }
                if (format[pos] == '}') {
                    break;
                }
                if (format[pos] == '{') {
                    Fail();  // braces inside a placeholder are not supported
                }
                ++pos;
            }
            specifier = format.substr(specifierStart, pos - specifierStart);
        } else if (format[pos] != '}') {
            Fail();
        }
        ++pos;

        std::string text = FormatArgument(provider, specifier, args[static_cast<std::size_t>(index)]);
        std::size_t padding = 0;
        // Compared before subtracting, because the sizes are unsigned. Width 4 and "7" give 3
        // spaces; a text longer than the width is printed whole.
        if (std::size_t size = Utf8Length(text); static_cast<std::size_t>(width) > size) {
            padding = static_cast<std::size_t>(width) - size;
        }
        if (!leftAlign) {
            output.append(padding, ' ');
        }
        output += text;
        if (leftAlign) {
            output.append(padding, ' ');
        }
    }
}

}  // namespace TextUtils
