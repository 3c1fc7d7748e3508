/*
 * Tells whether a duration point refers to a level or an order.
 */
#pragma once

namespace ItemsCooldown {

enum class CooldownDurationSettingsPointType { Level = 0, Order = 1 };

}  // namespace ItemsCooldown
