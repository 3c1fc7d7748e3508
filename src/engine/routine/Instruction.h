#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/AsyncOperation.h"

namespace engine {

// What a routine waits for, given with co_yield.
struct NextFrame {};
struct EndOfFrame {};
// Scaled seconds: follow Time with its time scale.
struct WaitForSeconds {
    float Seconds;
};
// Real seconds: follow the real clock, whatever the time scale.
struct WaitForSecondsRealtime {
    float Seconds;
};
struct WaitUntil {
    std::function<bool()> Predicate;
};
struct WaitWhile {
    std::function<bool()> Predicate;
};
// One inner step done with fraction Value (0..1); when scheduled it waits one frame.
struct Progress {
    float Value;
};

using Instruction = std::variant<NextFrame, EndOfFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil,
                                 WaitWhile, std::shared_ptr<AsyncOperation>, Progress>;

}  // namespace engine
