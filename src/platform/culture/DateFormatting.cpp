/*
 * Writes dates and time spans as text by splitting the tick count into fields and then walking a
 * pattern from left to right. A one-letter date specifier is first mapped to a full pattern,
 * filled from invariant data for the machine-readable forms and from the culture's own data
 * otherwise. Empty and one-letter span specifiers have a writer of their own, which also steps in
 * when a custom span pattern is rejected. Both walkers share the helpers for padding, letter runs,
 * quoted text and fractions.
 */
#include <optional>

#include "platform/culture/Culture.h"

namespace platform {

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
// A day is 864,000,000,000 ticks, which needs the 64-bit type.
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

// Fills up with leading zeros but never cuts: with 2 digits, 7 gives "07" and 123 stays "123".
std::string Padded(std::uint64_t value, std::size_t digits) {
    std::string text = std::to_string(value);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return text;
}

// Length of the run of equal characters that starts at `pos`, which must lie inside the format. It
// is at least 1, so a walker that adds it moves on. In "dd MMMM", position 3 gives 4.
std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t n = 1;
    while (pos + n < format.size() && format[pos + n] == format[pos]) {
        ++n;
    }
    return n;
}

// The text of a quoted literal starting at `pos`; a backslash inside escapes the next character.
// Returns none when the closing quote is missing.
std::optional<std::string> QuotedText(std::string_view format, std::size_t& pos) {
    char quote = format[pos];
    std::string text;
    for (std::size_t i = pos + 1; i < format.size(); ++i) {
        if (format[i] == '\\' && i + 1 < format.size()) {
            text += format[++i];
        } else if (format[i] == quote) {
            // Only a closed literal moves `pos`, to just past the closing quote; without one it
            // stays at the opening quote.
            pos = i + 1;
            return text;
        } else {
            text += format[i];
        }
    }
    return std::nullopt;
}

// Month names take the genitive form next to a day number ("d MMMM"), not next to a weekday.
bool UseGenitive(std::string_view format, std::size_t index, std::size_t length) {
    std::size_t i = index;
    while (i > 0 && format[i - 1] != 'd') {
        --i;
    }
    if (i > 0) {
        // `repeat` leaves out the 'd' already found, so up to 1 means "d" or "dd", a day number,
        // and more means a weekday name. A weekday on the left does not settle the matter: in
        // "dddd, MMMM d" the left run counts 3, but the right one counts 0 and gives the genitive.
        std::size_t repeat = 0;
        --i;
        while (i > 0 && format[i - 1] == 'd') {
            --i;
            ++repeat;
        }
        if (repeat <= 1) {
            return true;
        }
    }
    std::size_t j = index + length;
    while (j < format.size() && format[j] != 'd') {
        ++j;
    }
    if (j < format.size()) {
        std::size_t repeat = 0;
        while (++j < format.size() && format[j] == 'd') {
            ++repeat;
        }
        if (repeat <= 1) {
            return true;
        }
    }
    return false;
}

struct DateParts {
    long long Year;
    unsigned Month;
    unsigned Day;
    unsigned Weekday;  // 0 Sunday
    unsigned Hour;
    unsigned Minute;
    unsigned Second;
    std::int64_t Fraction;  // ticks within the second
};

DateParts Split(DateTime value) {
    // Rounding down instead of towards zero keeps the time of day from going negative before 1970:
    // one tick before the epoch is 31 December 1969 with 863,999,999,999 ticks, or
    // 23:59:59.9999999.
    auto day = std::chrono::floor<std::chrono::days>(value);
    std::chrono::year_month_day ymd{day};
    std::int64_t ticks = (value - day).count();
    DateParts parts{};
    parts.Year = static_cast<int>(ymd.year());
    parts.Month = static_cast<unsigned>(ymd.month());
    parts.Day = static_cast<unsigned>(ymd.day());
    parts.Weekday = std::chrono::weekday(day).c_encoding();
    parts.Hour = static_cast<unsigned>(ticks / (TicksPerSecond * 3600));
    parts.Minute = static_cast<unsigned>(ticks / (TicksPerSecond * 60) % 60);
    parts.Second = static_cast<unsigned>(ticks / TicksPerSecond % 60);
    parts.Fraction = ticks % TicksPerSecond;
    return parts;
}

// Keeps the leading `digits` (callers pass 1 to 7) of the seven fraction digits by integer
// division, without rounding. For 500,000 ticks (0.05 s) and 3 digits the divisor is 10,000, and
// the quotient 50 is padded to "050"; trimming leaves "05". A zero fraction trims to an empty
// string.
std::string FractionDigits(std::int64_t fraction, std::size_t digits, bool trim) {
    std::int64_t divisor = 1;
    for (std::size_t i = digits; i < 7; ++i) {
        divisor *= 10;
    }
    std::string text = Padded(static_cast<std::uint64_t>(fraction / divisor), digits);
    if (trim) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

// Each pass handles one run of equal characters, and `n` is how far the pattern moves on at the
// end of the loop. Cases that set the next position themselves use `continue`. Characters without
// a meaning are copied, so no pattern is rejected, unlike with time spans.
std::string FormatCustomDate(const DateParts& t, std::string_view format, const CultureData& c) {
    std::string result;
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        std::size_t n = RepeatCount(format, i);
        switch (ch) {
            case 'g':
                result += c.EraName;
                break;
            case 'h':
                // On the 12-hour clock both 0 and 12 show as 12, and 15 as 3. A longer run such as
                // "hhhh" still prints at most two digits but is skipped whole.
                result += Padded(t.Hour % 12 == 0 ? 12 : t.Hour % 12, std::min<std::size_t>(n, 2));
                break;
            case 'H':
                result += Padded(t.Hour, std::min<std::size_t>(n, 2));
                break;
            case 'm':
                result += Padded(t.Minute, std::min<std::size_t>(n, 2));
                break;
            case 's':
                result += Padded(t.Second, std::min<std::size_t>(n, 2));
                break;
            case 'f':
            case 'F': {
                std::string digits = FractionDigits(t.Fraction, std::min<std::size_t>(n, 7), ch == 'F');
                // An 'F' field may come out empty, and then the point before it goes too: "s.FFF"
                // gives "5" for exactly 5 s and "5.25" for 5.25 s.
                if (digits.empty() && !result.empty() && result.back() == '.') {
                    result.pop_back();
                }
                result += digits;
                break;
            }
            case 't': {
                const std::string& designator = t.Hour < 12 ? c.AMDesignator : c.PMDesignator;
                result += n == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
                break;
            }
            case 'd':
                if (n <= 2) {
                    result += Padded(t.Day, n);
                } else {
                    result += (n == 3 ? c.AbbreviatedDayNames : c.DayNames)[t.Weekday];
                }
                break;
            case 'M':
                if (n <= 2) {
                    result += Padded(t.Month, n);
                } else {
                    bool genitive = UseGenitive(format, i, n);
                    const auto& names =
                        n == 3 ? (genitive ? c.AbbreviatedMonthGenitiveNames : c.AbbreviatedMonthNames)
                               : (genitive ? c.MonthGenitiveNames : c.MonthNames);
                    // Month counts from 1 to 12, so the thirteenth, empty entry is not reached.
                    result += names[t.Month - 1];
                }
                break;
            case 'y': {
                // The year is written without its sign. One or two letters keep the last two
                // digits (2005 gives "5" for "y" and "05" for "yy"); longer runs only set a
                // minimum width.
                long long year = t.Year < 0 ? -t.Year : t.Year;
                if (n <= 2) {
                    result += Padded(static_cast<std::uint64_t>(year % 100), n);
                } else {
                    result += Padded(static_cast<std::uint64_t>(year), n);
                }
                break;
            }
            case 'z':
            case 'K':
                break;  // dates carry no time zone
            case ':':
                result += c.TimeSeparator;
                // Each character stands for one separator, so "::" writes two.
                n = 1;
                break;
            case '/':
                result += c.DateSeparator;
                n = 1;
                break;
            case '\'':
            case '"': {
                std::size_t pos = i;
                auto text = QuotedText(format, pos);
                if (!text) {
                    // A missing closing quote ends the output with the text written so far.
                    return result;
                }
                result += *text;
                i = pos;
                continue;
            }
            case '%':
                // "%d" is the one-letter custom pattern "d"
                if (i + 1 < format.size() && format[i + 1] != '%') {
                    // FormatDate reads a lone letter as a standard specifier, so the percent sign
                    // is what makes a custom pattern of one letter possible.
                    result += FormatCustomDate(t, format.substr(i + 1, 1), c);
                    i += 2;
                } else {
                    ++i;
                }
                continue;
            case '\\':
                if (i + 1 < format.size()) {
                    result += format[i + 1];
                }
                i += 2;
                continue;
            default:
                // The bytes of a multi-byte UTF-8 character match no case above and are copied one
                // at a time, so such text passes through unchanged.
                result += ch;
                n = 1;
                break;
        }
        i += n;
    }
    return result;
}

// Gives the full pattern behind a one-letter specifier; an unknown letter gets the general form,
// short date and long time. LongDatePatterns must not be empty, because front() is read without a
// check.
std::string StandardDatePattern(char specifier, const CultureData& c) {
    switch (specifier) {
        case 'd':
            return c.ShortDatePattern;
        case 'D':
            return c.LongDatePatterns.front();
        case 'f':
            return c.LongDatePatterns.front() + " " + c.ShortTimePattern;
        case 'F':
        case 'U':
            return c.LongDatePatterns.front() + " " + c.LongTimePattern;
        case 'g':
            return c.ShortDatePattern + " " + c.ShortTimePattern;
        case 'm':
        case 'M':
            return c.MonthDayPattern;
        case 't':
            return c.ShortTimePattern;
        case 'T':
            return c.LongTimePattern;
        case 'y':
        case 'Y':
            return c.YearMonthPattern;
        default:
            return c.ShortDatePattern + " " + c.LongTimePattern;
    }
}

// --- time spans ----------------------------------------------------------------------------

struct SpanParts {
    // The sign is held apart, so the other fields describe the absolute value.
    bool Negative;
    std::uint64_t Days;
    // What remains after whole days, so Hours stays below 24: 25 hours are 1 day and 1 hour.
    unsigned Hours, Minutes, Seconds;
    std::int64_t Fraction;
};

SpanParts Split(TimeSpan value) {
    std::int64_t ticks = value.count();
    SpanParts parts{};
    parts.Negative = ticks < 0;
    // The negation is done unsigned because the magnitude of the smallest 64-bit value does not
    // fit the signed type.
    std::uint64_t magnitude =
        parts.Negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    parts.Days = magnitude / TicksPerDay;
    std::uint64_t time = magnitude % TicksPerDay;
    parts.Hours = static_cast<unsigned>(time / (TicksPerSecond * 3600));
    parts.Minutes = static_cast<unsigned>(time / (TicksPerSecond * 60) % 60);
    parts.Seconds = static_cast<unsigned>(time / TicksPerSecond % 60);
    parts.Fraction = static_cast<std::int64_t>(time % TicksPerSecond);
    return parts;
}

// For 1 day, 2:03:04.5 and "." as decimal separator, 'g' gives "1:2:03:04.5", 'G' gives
// "1:02:03:04.5000000" and any other letter "1.02:03:04.5000000". Only 'G' writes days and
// fraction even when they are zero. The last form takes nothing from the culture.
std::string FormatStandardSpan(const SpanParts& t, char specifier, const CultureData& c) {
    std::string result = t.Negative ? "-" : "";
    if (specifier == 'g') {
        if (t.Days > 0) {
            result += std::to_string(t.Days) + ":";
        }
        result += std::to_string(t.Hours) + ":" + Padded(t.Minutes, 2) + ":" + Padded(t.Seconds, 2);
        if (t.Fraction != 0) {
            result += c.DecimalSeparator + FractionDigits(t.Fraction, 7, true);
        }
        return result;
    }
    if (specifier == 'G') {
        return result + std::to_string(t.Days) + ":" + Padded(t.Hours, 2) + ":" + Padded(t.Minutes, 2) + ":" +
               Padded(t.Seconds, 2) + c.DecimalSeparator + FractionDigits(t.Fraction, 7, false);
    }
    if (t.Days > 0) {
        result += std::to_string(t.Days) + ".";
    }
    result += Padded(t.Hours, 2) + ":" + Padded(t.Minutes, 2) + ":" + Padded(t.Seconds, 2);
    if (t.Fraction != 0) {
        result += "." + FractionDigits(t.Fraction, 7, false);
    }
    return result;
}

// A custom time-span pattern; none when it holds a character that is not a field, a quote or an
// escape (such patterns have no meaning for time spans).
std::optional<std::string> FormatCustomSpan(const SpanParts& t, std::string_view format) {
    std::string result;
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        std::size_t n = RepeatCount(format, i);
        switch (ch) {
            case 'h':
            case 'm':
            case 's':
                // A run that is too long rejects the whole pattern here, whereas dates cut it to
                // size.
                if (n > 2) {
                    return std::nullopt;
                }
                result += Padded(ch == 'h' ? t.Hours : ch == 'm' ? t.Minutes : t.Seconds, n);
                break;
            case 'f':
            case 'F':
                if (n > 7) {
                    return std::nullopt;
                }
                result += FractionDigits(t.Fraction, n, ch == 'F');
                break;
            case 'd':
                // Eight digits are enough for the longest span, about 10.7 million days.
                if (n > 8) {
                    return std::nullopt;
                }
                result += Padded(t.Days, n);
                break;
            case '\'':
            case '"': {
                std::size_t pos = i;
                auto text = QuotedText(format, pos);
                if (!text) {
                    return std::nullopt;
                }
                result += *text;
                i = pos;
                continue;
            }
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    return std::nullopt;
                } else {
                    // Only the next character is passed on, and if it is no valid pattern by
                    // itself the whole pattern is rejected.
                    auto single = FormatCustomSpan(t, format.substr(i + 1, 1));
                    if (!single) {
                        return std::nullopt;
                    }
                    result += *single;
                    i += 2;
                    continue;
                }
            case '\\':
                if (i + 1 >= format.size()) {
                    return std::nullopt;
                }
                result += format[i + 1];
                i += 2;
                continue;
            default:
                // Separators must be quoted or escaped: "hh:mm" ends here at the colon, while
                // "hh\:mm" is accepted.
                return std::nullopt;
        }
        i += n;
    }
    return result;
}

}  // namespace

std::string Culture::FormatDate(DateTime value, std::string_view specifier) const {
    DateParts parts = Split(value);
    if (specifier.empty()) {
        specifier = "G";
    }
    if (specifier.size() == 1) {
        // The fixed forms below take names from the invariant culture and quote their colons and
        // hyphens, so a culture's TimeSeparator cannot get in. 'Z' and 'GMT' are literal text too;
        // the value is not converted to another zone.
        const CultureData& invariant = Invariant()->Data();
        switch (specifier[0]) {
            case 'o':
            case 'O':
                return FormatCustomDate(parts, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff", invariant);
            case 's':
                return FormatCustomDate(parts, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", invariant);
            case 'u':
                return FormatCustomDate(parts, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", invariant);
            case 'r':
            case 'R':
                return FormatCustomDate(parts, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", invariant);
            default:
                return FormatCustomDate(parts, StandardDatePattern(specifier[0], m_Data), m_Data);
        }
    }
    return FormatCustomDate(parts, specifier, m_Data);
}

std::string Culture::FormatTimeSpan(TimeSpan value, std::string_view specifier) const {
    SpanParts parts = Split(value);
    // One character is never read as a custom pattern: "h" gives the 'c' form, and "%h" the hours
    // alone.
    if (specifier.size() <= 1) {
        char standard = specifier.empty() ? 'c' : specifier[0];
        return FormatStandardSpan(parts, standard == 'g' || standard == 'G' ? standard : 'c', m_Data);
    }
    if (auto text = FormatCustomSpan(parts, specifier)) {
        return *text;
    }
    // A rejected pattern still yields text: "hh:mm" for 90 minutes gives "01:30:00".
    return FormatStandardSpan(parts, 'c', m_Data);
}

}  // namespace platform
