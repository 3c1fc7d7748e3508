#pragma once

#include <cstdint>

#include "ui/alertlevels/AlertType.h"

namespace GameView {

// The highest level of a warning that is still kept quiet; a warning shows only when its level is
// above it.
class IAlertLevel {
public:
    static constexpr std::uint32_t Silent = 4294967295u;

    virtual ~IAlertLevel() = default;
    virtual std::uint32_t GetMaxSafeLevel(AlertType type) const = 0;
};

}  // namespace GameView
