/*
 * Writes and reads the dates and lengths of the rocket's records as text. The readers walk the
 * text with one position that the small helpers move forward, and accept it only if that position
 * ends at the end of the text. A failed date becomes the unset date, while a failed length becomes
 * no value, so callers can tell it from a length of zero. Fractions are counted in ticks, ten
 * million to the second, in both directions.
 */
#include "meta/model/MetaJson.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "frame/save/SaveChecks.h"

namespace Meta::RocketLogic {

namespace {

using platform::DateTime;
using platform::TimeSpan;

constexpr std::int64_t TicksPerSecond = 10'000'000;

// Reads exactly `count` digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    const char* begin = text.data() + pos;
    const auto [end, error] = std::from_chars(begin, begin + count, value);
    // The conversion stops at the first character that is no digit, so "5:" read as two digits
    // ends early and is refused. The position moves only on success.
    if (error != std::errc() || end != begin + count) {
        return false;
    }
    pos += count;
    return true;
}

// Steps over c if it comes next and otherwise leaves the position alone, so it serves for required
// separators and for optional parts such as a sign.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// ".fffffff": up to seven digits of ticks.
std::int64_t Fraction(std::string_view text, std::size_t& pos) {
    if (!Expect(text, pos, '.')) {
        return 0;
    }
    std::int64_t ticks = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Digits after the seventh are finer than a tick: they are dropped, but still stepped over
        // so that the caller finds the end of the text.
        if (digits < 7) {
            ticks = ticks * 10 + (text[pos] - '0');
            ++digits;
        }
        ++pos;
    }
    // Pads to seven digits, so ".5" becomes 5,000,000 ticks, which is half a second, and not 5
    // ticks.
    for (; digits < 7; ++digits) {
        ticks *= 10;
    }
    return ticks;
}

std::string FractionText(std::int64_t ticks) {
    if (ticks == 0) {
        return {};
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(ticks));
    std::string text(buffer);
    // Stops before the dot, because ticks is not zero here and so one of its digits is not '0'.
    while (text.back() == '0') {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string MetaJson::DateToText(DateTime date) {
    // The zero value has to be caught first, or it would be written as an ordinary date and not as
    // the unset one.
    if (date == DateTime{}) {
        return std::string(UnsetDate);
    }
    // Rounding down, not toward zero, keeps the time of day from going negative for dates before
    // the epoch.
    const auto days = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{days};
    const TimeSpan time = date - days;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const std::chrono::hh_mm_ss<std::chrono::seconds> hms{seconds};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buffer + FractionText((time - seconds).count());
}

DateTime MetaJson::TextToDate(std::string_view text) {
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, second)) {
        return {};
    }
    const std::int64_t fraction = Fraction(text, pos);
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month(month),
                                          std::chrono::day(day)};
    // Year 1 is the written form of the unset date. Text left over, such as a "Z" or an offset,
    // also makes the date unreadable.
    if (year <= 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59 || pos != text.size()) {
        return {};
    }
    return DateTime{std::chrono::local_days{ymd}.time_since_epoch()} + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second) + TimeSpan(fraction);
}

std::string MetaJson::DurationToText(TimeSpan span) {
    std::string text;
    // The sign is written once in front and the rest works on the positive length, so no single
    // part carries a minus.
    if (span < TimeSpan::zero()) {
        text = "-";
        span = -span;
    }
    const std::int64_t ticks = span.count();
    const std::int64_t totalSeconds = ticks / TicksPerSecond;
    const std::int64_t days = totalSeconds / 86400;
    char buffer[48];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld.", static_cast<long long>(days));
        text += buffer;
    }
    // 26 h 3 min 4 s are 93,784 seconds: one day, written above, then 26 % 24 = 2 hours, 1563 % 60
    // = 3 minutes and 4 seconds.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld",
                  static_cast<long long>(totalSeconds / 3600 % 24),
                  static_cast<long long>(totalSeconds / 60 % 60), static_cast<long long>(totalSeconds % 60));
    return text + buffer + FractionText(ticks % TicksPerSecond);
}

std::optional<TimeSpan> MetaJson::TextToDuration(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = Expect(text, pos, '-');
    std::int64_t days = 0;
    // "d." before the hours: a run of digits followed by a dot.
    const std::size_t dot = text.find('.', pos);
    const std::size_t colon = text.find(':', pos);
    // A dot after the first colon starts the fraction, so only a dot before it marks days.
    if (dot != std::string_view::npos && colon != std::string_view::npos && dot < colon) {
        const auto [end, error] = std::from_chars(text.data() + pos, text.data() + dot, days);
        // The digits must reach right up to the dot. An empty day part, a number too large for 64
        // bits and a second minus sign are all refused.
        if (error != std::errc() || end != text.data() + dot || days < 0) {
            return std::nullopt;
        }
        pos = dot + 1;
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!Digits(text, pos, 2, hours) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minutes) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, seconds) || hours > 23 || minutes > 59 ||
        seconds > 59) {
        return std::nullopt;
    }
    const std::int64_t fraction = Fraction(text, pos);
    // The range is checked before the sum below, since a day count that parses can still overflow
    // the ticks.
    if (pos != text.size() || !SaveSystem::SpanFits(days, hours, minutes, seconds)) {
        return std::nullopt;
    }
    const TimeSpan span = std::chrono::days(days) + std::chrono::hours(hours) +
                          std::chrono::minutes(minutes) + std::chrono::seconds(seconds) + TimeSpan(fraction);
    // The sign covers the whole length, days and fraction included.
    return negative ? -span : span;
}

}  // namespace Meta::RocketLogic
