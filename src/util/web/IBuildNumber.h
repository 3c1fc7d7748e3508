#pragma once

#include <string>

namespace ProjectUtils {

// The build number of the diagnostics' build information.
class IBuildNumber {
public:
    virtual ~IBuildNumber() = default;
    virtual std::string GetBuildNumber() const = 0;
};

}  // namespace ProjectUtils
