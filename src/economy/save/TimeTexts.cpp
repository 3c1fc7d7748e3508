/*
 * Turns dates and time spans into their saved texts and back. The parsers walk a single
 * string_view from left to right: the helpers cut off the front what they recognise, and a text is
 * accepted only when nothing is left over. The first step that fails ends the chain of conditions
 * and gives an empty optional. Fractions are counted in ticks of 100 ns, ten million to a second.
 */
#include "economy/save/TimeTexts.h"

#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "frame/save/SaveChecks.h"

namespace BusinessSystem {

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;

// Cuts minDigits to maxDigits leading digits off text. One digit too many is a failure, not a rest
// for the next step, and the limit keeps value from overflowing, since the callers ask for eight
// digits at most. On failure text keeps its length, but value may hold a part of the number.
bool ReadNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, std::int64_t& value) {
    std::size_t length = 0;
    value = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
        if (length == maxDigits) {
            return false;
        }
        value = value * 10 + (text[length] - '0');
        ++length;
    }
    if (length < minDigits) {
        return false;
    }
    text.remove_prefix(length);
    return true;
}

// On false the text is untouched, so callers can also use this to test for an optional part such
// as a sign.
bool Skip(std::string_view& text, char c) {
    if (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
        return true;
    }
    return false;
}

// ".fffffff" when present: ticks of 100 ns.
bool ReadFraction(std::string_view& text, std::int64_t& ticks) {
    ticks = 0;
    if (!Skip(text, '.')) {
        return true;
    }
    std::size_t digits = 0;
    while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        if (digits == 7) {
            return false;
        }
        ticks = ticks * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    // A point must be followed by a digit, whereas a missing point simply means no fraction.
    if (digits == 0) {
        return false;
    }
    // Scales a short fraction to seven digits: ".5" reads as 5 and six more steps make it
    // 5'000'000 ticks, half a second.
    for (; digits < 7; ++digits) {
        ticks *= 10;
    }
    return true;
}

// Pads to seven digits so the leading zeros survive: 500 ticks give ".0000500", or ".00005" when
// trimmed.
std::string Fraction(std::int64_t ticks, bool trim) {
    if (ticks == 0) {
        return {};
    }
    std::string digits = fmt::format("{:07}", ticks);
    if (trim) {
        // Ends before the string is empty, because ticks is not zero here and so has another
        // digit.
        while (digits.back() == '0') {
            digits.pop_back();
        }
    }
    return "." + digits;
}

}  // namespace

std::string TimeTexts::FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // floor rounds towards the past, so a time before the epoch keeps its own day and inDay is not
    // negative.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const TimeSpan inDay = value - day;
    const std::int64_t totalSeconds = duration_cast<seconds>(inDay).count();
    const std::int64_t ticks = (inDay - duration_cast<TimeSpan>(seconds(totalSeconds))).count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60, Fraction(ticks, true));
}

std::optional<DateTime> TimeTexts::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    std::int64_t y = 0;
    std::int64_t mo = 0;
    std::int64_t d = 0;
    std::int64_t h = 0;
    std::int64_t mi = 0;
    std::int64_t s = 0;
    std::int64_t ticks = 0;
    if (!ReadNumber(text, 4, 4, y) || !Skip(text, '-') || !ReadNumber(text, 2, 2, mo) || !Skip(text, '-') ||
        !ReadNumber(text, 2, 2, d) || !Skip(text, 'T') || !ReadNumber(text, 2, 2, h) || !Skip(text, ':') ||
        !ReadNumber(text, 2, 2, mi) || !Skip(text, ':') || !ReadNumber(text, 2, 2, s) ||
        !ReadFraction(text, ticks) || !text.empty()) {
        return std::nullopt;
    }
    const year_month_day date{year(static_cast<int>(y)), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // ok() knows the lengths of the months. Without it 30 February would turn into a day in March
    // instead of being refused.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    return DateTime(local_days(date)) + duration_cast<TimeSpan>(hours(h) + minutes(mi) + seconds(s)) +
           TimeSpan(ticks);
}

std::string TimeTexts::FormatTimeSpan(TimeSpan value) {
    const bool negative = value < TimeSpan::zero();
    const std::int64_t allTicks = negative ? -value.count() : value.count();
    const std::int64_t totalSeconds = allTicks / TicksPerSecond;
    const std::int64_t dayCount = totalSeconds / 86400;
    std::string text = negative ? "-" : "";
    // Days appear only when there are some: 90061 seconds become "1.01:01:01".
    if (dayCount > 0) {
        text += fmt::format("{}.", dayCount);
    }
    text +=
        fmt::format("{:02}:{:02}:{:02}", totalSeconds / 3600 % 24, totalSeconds / 60 % 60, totalSeconds % 60);
    return text + Fraction(allTicks % TicksPerSecond, false);
}

std::optional<TimeSpan> TimeTexts::ParseTimeSpan(std::string_view text) {
    using namespace std::chrono;
    const bool negative = Skip(text, '-');
    std::int64_t first = 0;
    if (!ReadNumber(text, 1, 8, first)) {
        return std::nullopt;
    }
    // The first number is hours unless a point follows. In "1.02:03:04" the 1 moves to dayCount
    // and 2 is read as the hours; in "02:03:04" the 2 stays as h.
    std::int64_t dayCount = 0;
    std::int64_t h = first;
    if (Skip(text, '.')) {
        dayCount = first;
        if (!ReadNumber(text, 1, 2, h)) {
            return std::nullopt;
        }
    }
    std::int64_t mi = 0;
    std::int64_t s = 0;
    std::int64_t ticks = 0;
    // SpanFits must pass before the sum below is converted to ticks, where too many days would
    // overflow. Hours stop at 23 even without days, so "24:00:00" is refused.
    if (!Skip(text, ':') || !ReadNumber(text, 1, 2, mi) || !Skip(text, ':') || !ReadNumber(text, 1, 2, s) ||
        !ReadFraction(text, ticks) || !text.empty() || h > 23 || mi > 59 || s > 59 ||
        !SaveSystem::SpanFits(dayCount, h, mi, s)) {
        return std::nullopt;
    }
    const TimeSpan span =
        duration_cast<TimeSpan>(days(dayCount) + hours(h) + minutes(mi) + seconds(s)) + TimeSpan(ticks);
    return negative ? -span : span;
}

std::string TimeTexts::FormatWholeSeconds(TimeSpan value) {
    // The cast drops the fraction towards zero: 1.9 seconds show as "00:00:01" and -1.5 as
    // "-00:00:01".
    return FormatTimeSpan(std::chrono::duration_cast<std::chrono::seconds>(value));
}

}  // namespace BusinessSystem
