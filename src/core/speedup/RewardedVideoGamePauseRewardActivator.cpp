/*
 * Receives the speed-up manager that the activator keeps.
 */
#include "core/speedup/RewardedVideoGamePauseRewardActivator.h"

#include <memory>

#include "core/speedup/SpeedUpManager.h"
#include "values/Assert.h"

namespace GameView {

RewardedVideoGamePauseRewardActivator::RewardedVideoGamePauseRewardActivator(
    std::shared_ptr<SpeedUpManager> manager)
    : m_Manager(std::move(manager)) {
    // Tests the member, since the parameter is empty after the move.
    DebugUtils::Assert::IsNotNull(m_Manager);
}

}  // namespace GameView
