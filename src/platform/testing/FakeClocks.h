/*
 * Clocks for tests that stand still until told to move. The real and boot clocks hold a bare
 * number; the local clock holds Unix seconds and an offset, and derives the date on each call
 * through its own calendar arithmetic.
 */
#pragma once

#include <cstdint>

#include "platform/Clocks.h"

namespace platform::testing {

class FakeRealClock final : public IRealClock {
public:
    explicit FakeRealClock(double now = 0) : m_Now(now) {}
    double Now() const override { return m_Now; }
    // Takes any value, including an earlier one, so a test can also turn the clock back.
    void Set(double now) { m_Now = now; }
    void Advance(double seconds) { m_Now += seconds; }

private:
    double m_Now;
};

class FakeBootClock final : public IBootClock {
public:
    explicit FakeBootClock(double seconds = 0) : m_Seconds(seconds) {}
    double SecondsSinceBoot() const override { return m_Seconds; }
    void Set(double seconds) { m_Seconds = seconds; }
    void Advance(double seconds) { m_Seconds += seconds; }

private:
    double m_Seconds;
};

// A wall clock at a fixed offset from UTC; local date and Unix seconds always agree.
class FakeLocalClock final : public ILocalClock {
public:
    explicit FakeLocalClock(std::int64_t unixSeconds = 0, std::int64_t utcOffsetSeconds = 0)
        : m_UnixSeconds(unixSeconds), m_UtcOffset(utcOffsetSeconds) {}

    LocalDateTime Now() const override { return ToDateTime(m_UnixSeconds + m_UtcOffset); }
    std::int64_t UnixSeconds() const override { return m_UnixSeconds; }

    void SetUnixSeconds(std::int64_t unixSeconds) { m_UnixSeconds = unixSeconds; }
    // Moves the local date only; the Unix seconds stay as they are.
    void SetUtcOffset(std::int64_t seconds) { m_UtcOffset = seconds; }
    // Keeps the offset and moves Unix seconds to match the local date.
    void SetLocal(const LocalDateTime& local) { m_UnixSeconds = ToSeconds(local) - m_UtcOffset; }
    void Advance(std::int64_t seconds) { m_UnixSeconds += seconds; }

    // Proleptic Gregorian calendar, days counted from 1970-01-01.
    static std::int64_t ToSeconds(const LocalDateTime& t) {
        // Years are counted from March, which puts the leap day at the very end; January and
        // February belong to the year before.
        std::int64_t y = t.Year - (t.Month <= 2 ? 1 : 0);
        // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
        std::int64_t era = (y >= 0 ? y : y - 399) / 400;
        std::int64_t yearOfEra = y - era * 400;
        std::int64_t monthFromMarch = t.Month > 2 ? t.Month - 3 : t.Month + 9;
        // Days before the month, with March as 0: April gives (153 + 2) / 5 = 31, the length of
        // March.
        std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + t.Day - 1;
        std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        // Shifts the count so 1970-01-01 is day 0: era 4 and day 135080 of it give 584388 + 135080
        // - 719468 = 0.
        std::int64_t days = era * 146097 + dayOfEra - 719468;
        return days * 86400 + t.Hour * 3600 + t.Minute * 60 + t.Second;
    }

    static LocalDateTime ToDateTime(std::int64_t seconds) {
        // Rounds down, so second -1 falls on day -1 with 86399 seconds gone, which is 23:59:59 on
        // 1969-12-31.
        std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
        std::int64_t secondOfDay = seconds - days * 86400;
        days += 719468;
        std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
        std::int64_t dayOfEra = days - era * 146097;
        // Takes out the leap days before dividing. Day 1460 is the leap day closing year 3 of the
        // era: (1460 - 1) / 365 = 3, where 1460 / 365 would already say 4.
        std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
        int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
        int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
        // Undoes the March start: months 10 and 11 became January and February, which belong to
        // the next calendar year.
        int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
        return LocalDateTime{year,
                             month,
                             day,
                             static_cast<int>(secondOfDay / 3600),
                             static_cast<int>(secondOfDay % 3600 / 60),
                             static_cast<int>(secondOfDay % 60)};
    }

private:
    std::int64_t m_UnixSeconds;
    std::int64_t m_UtcOffset;
};

}  // namespace platform::testing
