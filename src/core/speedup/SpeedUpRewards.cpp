/*
 * Constructs the two video reward activators and the resurrection handler; each shares ownership
 * of the manager and asserts that it is not null, because their callbacks use it without a check.
 */
#include "core/speedup/SpeedUpRewards.h"

#include "values/Assert.h"

namespace GameView {

RewardedVideoGamePauseRewardActivator::RewardedVideoGamePauseRewardActivator(
    std::shared_ptr<SpeedUpManager> manager)
    : m_Manager(std::move(manager)) {
    DebugUtils::Assert::IsNotNull(m_Manager);
}

RewardedVideoGameSpeedUpRewardActivator::RewardedVideoGameSpeedUpRewardActivator(
    std::shared_ptr<SpeedUpManager> manager)
    : m_Manager(std::move(manager)) {
    DebugUtils::Assert::IsNotNull(m_Manager);
}

SpeedUpResurrectionHandler::SpeedUpResurrectionHandler(std::shared_ptr<SpeedUpManager> manager)
    : m_Manager(std::move(manager)) {
    DebugUtils::Assert::IsNotNull(m_Manager);
}

}  // namespace GameView
