#pragma once

#include "app/IEventSource.h"

union SDL_Event;

namespace app {

// The events of SDL's own queue.
class SdlEventSource final : public IEventSource {
public:
    bool Poll(SDL_Event& event) override;
};

}  // namespace app
