#pragma once

#include <chrono>
#include <string>

#include "meta/model/MetaJson.h"
#include "platform/culture/Culture.h"

namespace Meta::UI {

// A countdown as the rocket's panels show it: whole seconds, a leading day count when there are
// days, never below zero.
inline std::string DurationText(platform::TimeSpan span) {
    if (span < platform::TimeSpan::zero()) {
        span = platform::TimeSpan::zero();
    }
    return Meta::RocketLogic::MetaJson::DurationToText(std::chrono::floor<std::chrono::seconds>(span));
}

}  // namespace Meta::UI
