/*
 * Keeps the shared cooldown that the speed-up methods read and shorten, asserting it is present.
 */
#include "collections/cars/upgrade/CarCooldownSpeedUp.h"

#include "values/Assert.h"

namespace GameCollection {

CarCooldownSpeedUp::CarCooldownSpeedUp(std::shared_ptr<CarCooldown> cooldown)
    : m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

}  // namespace GameCollection
