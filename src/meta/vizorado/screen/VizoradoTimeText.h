#pragma once

#include <string>

#include "platform/culture/Culture.h"

namespace VizoradoView {

// "mm:ss", whole seconds rounded up so that a fresh two-minute countdown reads 02:00.
std::string FormatMinutesSeconds(platform::TimeSpan time);

}  // namespace VizoradoView
