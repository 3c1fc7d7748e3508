#pragma once

#include <string>
#include <string_view>

#include "frame/session/IUserPropsSource.h"

namespace Statistics {

// Analytics events by fixed name with fixed parameter keys, and user properties. The analytics
// feature binds it; while it is not bound nothing is reported.
class IReporter {
public:
    // Keys stay in the order they were added.
    using Parameters = UserProps;

    virtual ~IReporter() = default;
    virtual void LogEvent(std::string_view eventName, const Parameters& parameters) = 0;
    virtual void SetUserProps(const UserProps& properties) = 0;
};

}  // namespace Statistics
