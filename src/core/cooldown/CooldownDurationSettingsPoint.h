/*
 * A plain value that ties a duration to a number, with a type saying whether the number is a level
 * or an order. The two factories set the type, so callers need not spell it out.
 */
#pragma once

#include <cstdint>

#include "core/cooldown/CooldownDurationSettingsPointType.h"

namespace ItemsCooldown {

struct CooldownDurationSettingsPoint {
    CooldownDurationSettingsPointType Type = CooldownDurationSettingsPointType::Level;
    std::uint32_t Value = 0;
    std::uint32_t Duration = 0;

    static CooldownDurationSettingsPoint Order(std::uint32_t order, std::uint32_t duration) {
        return {CooldownDurationSettingsPointType::Order, order, duration};
    }
    static CooldownDurationSettingsPoint Level(std::uint32_t level, std::uint32_t duration) {
        return {CooldownDurationSettingsPointType::Level, level, duration};
    }

    // Compares the type as well: Level(3, 60) and Order(3, 60) are not equal.
    friend bool operator==(const CooldownDurationSettingsPoint&,
                           const CooldownDurationSettingsPoint&) = default;
};

}  // namespace ItemsCooldown
