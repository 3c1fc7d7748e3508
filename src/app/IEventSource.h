#pragma once

union SDL_Event;

namespace app {

// Where the host's events come from: SDL's queue, or a script in tests.
class IEventSource {
public:
    virtual ~IEventSource() = default;
    // The next waiting event; false when none is left for this frame.
    virtual bool Poll(SDL_Event& event) = 0;
};

}  // namespace app
