#pragma once

#include <string_view>

namespace GameCore {

// Told after the current job was quit and the inventory adjusted to the fallback jobs.
class IQuitJobHandler {
public:
    virtual ~IQuitJobHandler() = default;
    virtual void OnQuit(std::string_view jobName) = 0;
};

}  // namespace GameCore
