#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Statistics {

// Events of the second attribution network, with text parameters in the order given. The
// analytics feature binds it; while it is not bound nothing is reported.
class IAppsFlyerReporter {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAppsFlyerReporter() = default;
    virtual void LogEvent(std::string_view eventName, const Parameters& parameters) = 0;
};

}  // namespace Statistics
