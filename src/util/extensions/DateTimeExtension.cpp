/*
 * Writes dates as fixed-width text and reads them back. Reading moves one cursor through six
 * fields, each leaving it just past its separator, and checks the calendar only after all six have
 * been read. A failure at either stage gives MinDate, so a caller cannot tell a bad text from the
 * text of MinDate itself.
 */
#include "util/extensions/DateTimeExtension.h"

#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/culture/Culture.h"

namespace Kelvashor::Scripts::Extensions::Types {

namespace {

// One to maxDigits digits at pos, followed by the separator (none at the end of the text).
bool ReadField(std::string_view text, std::size_t& pos, int maxDigits, char separator, int& out) {
    std::size_t start = pos;
    while (pos < text.size() && pos - start < static_cast<std::size_t>(maxDigits) && text[pos] >= '0' &&
           text[pos] <= '9') {
        ++pos;
    }
    // A sign or a space is not a digit, so it leaves the run empty and fails here.
    if (pos == start || std::from_chars(text.data() + start, text.data() + pos, out).ec != std::errc()) {
        return false;
    }
    // The last field must use up the text: "00 extra" stops after two digits and is refused.
    if (separator == '\0') {
        return pos == text.size();
    }
    if (pos >= text.size() || text[pos] != separator) {
        return false;
    }
    ++pos;
    return true;
}

}  // namespace

std::string DateTimeExtension::DateToString(platform::DateTime dateTime) {
    using namespace std::chrono;
    // Rounding down, not towards zero, keeps the time of day from going negative for dates before
    // 1970.
    auto day = floor<days>(dateTime);
    year_month_day date{day};
    hh_mm_ss<seconds> time{floor<seconds>(dateTime - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

platform::DateTime DateTimeExtension::StringToDate(std::string_view dateString) {
    using namespace std::chrono;
    int month = 0, day = 0, yearValue = 0, hour = 0, minute = 0, second = 0;
    std::size_t pos = 0;
    // The || chain stops at the first failure and keeps the fields in order, each starting where
    // the one before ended.
    if (!ReadField(dateString, pos, 2, '/', month) || !ReadField(dateString, pos, 2, '/', day) ||
        !ReadField(dateString, pos, 4, ' ', yearValue) || !ReadField(dateString, pos, 2, ':', hour) ||
        !ReadField(dateString, pos, 2, ':', minute) || !ReadField(dateString, pos, 2, '\0', second)) {
        return MinDate;
    }
    year_month_day date{year{yearValue}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}};
    // Two digits can still spell month 13 or February 30, which ok() refuses; year 0 is valid to
    // chrono, so it needs its own test.
    if (yearValue < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        return MinDate;
    }
    return platform::DateTime{local_days{date}.time_since_epoch()} + hours{hour} + minutes{minute} +
           seconds{second};
}

}  // namespace Kelvashor::Scripts::Extensions::Types
