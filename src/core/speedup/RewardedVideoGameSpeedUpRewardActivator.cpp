/*
 * Stores a shared speed-up manager for the activator.
 */
#include "core/speedup/RewardedVideoGameSpeedUpRewardActivator.h"

#include <memory>

#include "core/speedup/SpeedUpManager.h"
#include "values/Assert.h"

namespace GameView {

RewardedVideoGameSpeedUpRewardActivator::RewardedVideoGameSpeedUpRewardActivator(
    std::shared_ptr<SpeedUpManager> manager)
    : m_Manager(std::move(manager)) {
    // A null manager is caught here, at construction, not at first use.
    DebugUtils::Assert::IsNotNull(m_Manager);
}

}  // namespace GameView
