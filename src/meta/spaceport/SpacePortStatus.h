#pragma once

#include <optional>
#include <string_view>

#include "util/time/IServerTime.h"

namespace SpacePortDialog {

enum class SpacePortStatus : int {
    Idle = 0,      // not started
    Building = 1,  // paid, the timer pending or running
    Built = 2,     // confirmed
};

// The saved names of the states.
std::string_view NameOf(SpacePortStatus status);
// None for a name that is not a state.
std::optional<SpacePortStatus> ParseStatus(std::string_view name);

struct SpacePortState {
    SpacePortStatus Status = SpacePortStatus::Idle;
    std::optional<ProjectUtils::ServerDateTime> BuildStartTime;
};

}  // namespace SpacePortDialog
