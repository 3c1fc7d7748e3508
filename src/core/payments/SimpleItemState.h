/*
 * Names the four states of an item and pins their numbers.
 */
#pragma once

namespace PaymentsSystem {

enum class SimpleItemState { Idle = 0, Active = 1, Completed = 2, Cooldown = 3 };

}  // namespace PaymentsSystem
