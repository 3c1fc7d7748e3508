#pragma once

#include <cstdint>

namespace platform {

// A monotonic clock in seconds for real-time waits; it never jumps when the device clock is set.
class IRealClock {
public:
    virtual ~IRealClock() = default;
    virtual double Now() const = 0;
};

// A date and time on the device's wall clock, in its time zone.
struct LocalDateTime {
    int Year = 1970;
    int Month = 1;  // 1..12
    int Day = 1;    // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The device's own clock, which the player may set to anything.
class ILocalClock {
public:
    virtual ~ILocalClock() = default;
    virtual LocalDateTime Now() const = 0;
    virtual std::int64_t UnixSeconds() const = 0;  // UTC
};

// Seconds since the operating system booted, counting time asleep; unchanged by clock settings.
class IBootClock {
public:
    virtual ~IBootClock() = default;
    virtual double SecondsSinceBoot() const = 0;
};

class SystemRealClock final : public IRealClock {
public:
    double Now() const override;
};

class SystemLocalClock final : public ILocalClock {
public:
    LocalDateTime Now() const override;
    std::int64_t UnixSeconds() const override;
};

class SystemBootClock final : public IBootClock {
public:
    double SecondsSinceBoot() const override;
};

}  // namespace platform
