#pragma once

namespace Meta::UI {

// Told of every try to launch the rocket.
class IRocketLaunchHandler {
public:
    virtual ~IRocketLaunchHandler() = default;
    virtual void OnLaunchFailed() = 0;
    virtual void OnRocketLaunched() = 0;
};

}  // namespace Meta::UI
