/*
 * Takes one event from SDL's queue per call and returns false once the queue is empty.
 */
#include "app/SdlEventSource.h"

#include <SDL.h>

namespace app {

bool SdlEventSource::Poll(SDL_Event& event) {
    return SDL_PollEvent(&event) != 0;
}

}  // namespace app
