#pragma once

#include <chrono>
#include <cstdint>

#include "platform/culture/Culture.h"

namespace ProjectUtils {

// A moment on the server-synchronised clock, in UTC.
using ServerDateTime = std::chrono::sys_time<platform::TimeSpan>;

// The server-synchronised clock, guarded against device clock changes. Implemented by the online
// services; until it is synchronised it is not available and its readings mean nothing.
class IServerTime {
public:
    virtual ~IServerTime() = default;
    virtual bool IsAvailable() const = 0;
    virtual ServerDateTime GetCurrentTime() const = 0;
    // Unix seconds.
    virtual std::int64_t GetCurrentTimeStamp() const = 0;
};

}  // namespace ProjectUtils
