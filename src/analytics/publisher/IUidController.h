/*
 * Interface for code that sets a user id and reads a device id as text.
 */
#pragma once

#include <string>
#include <string_view>

namespace Common::BrimbleAnalytics {

class IUidController {
public:
    virtual ~IUidController() = default;
    virtual void SetUserId(std::string_view value) = 0;
    virtual std::string GetDeviceId() const = 0;
};

}  // namespace Common::BrimbleAnalytics
