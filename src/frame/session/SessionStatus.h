#pragma once

#include <cstdint>

namespace ProjectUtils {

// How the application came back to the player.
enum class SessionStatus : std::int32_t {
    // Back after a short pause.
    SessionResumed = 0,
    // Back after a long pause, or the device clock went back while away.
    SessionRestarted = 1,
    // Started afresh: no pause has happened in this run.
    ApplicationRestarted = 2,
};

constexpr bool IsNewSession(SessionStatus status) {
    return static_cast<std::int32_t>(status) > static_cast<std::int32_t>(SessionStatus::SessionResumed);
}

}  // namespace ProjectUtils
