#pragma once

#include <cstdint>

namespace Common::BrimbleAnalytics {

// A clock that stamps events, in Unix seconds.
class ITimeRequest {
public:
    virtual ~ITimeRequest() = default;
    virtual std::int64_t GetTime() const = 0;
    virtual bool IsServer() const = 0;
};

}  // namespace Common::BrimbleAnalytics
