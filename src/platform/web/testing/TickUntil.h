#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace platform::testing {

// Ticks the engine (1/60 s a frame) until done() holds, for at most the real-time limit (generous: a busy
// machine serves slowly), letting worker threads run in between. True when done() held.
inline bool TickUntil(engine::Engine& engine, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        engine.Tick(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform::testing
