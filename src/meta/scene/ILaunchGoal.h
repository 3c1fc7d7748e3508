#pragma once

#include <string>

namespace Meta::UI {

// A goal the launch waits for.
class ILaunchGoal {
public:
    virtual ~ILaunchGoal() = default;
    virtual const std::string& Name() const = 0;
    // Collected, or its task done and its reward waiting.
    virtual bool IsCompleted() const = 0;
};

}  // namespace Meta::UI
