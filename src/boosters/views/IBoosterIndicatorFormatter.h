#pragma once

#include <string>
#include <string_view>

#include "platform/culture/Culture.h"

namespace GameBoosters {

class IBoosterIndicatorFormatter {
public:
    virtual ~IBoosterIndicatorFormatter() = default;
    // The translated effect of the booster; empty for one without a text.
    virtual std::string GetEffectInfo(std::string_view name) const = 0;
    virtual std::string FormatTimeRemain(platform::TimeSpan duration) const = 0;
};

}  // namespace GameBoosters
