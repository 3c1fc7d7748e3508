/*
 * Stores the booster and asserts that it is present, since Activate calls straight into it.
 */
#include "ui/alerts/lifetime/LifeTimeBoosterRewardedVideoRewardActivator.h"

#include "values/Assert.h"

namespace GameView {

LifeTimeBoosterRewardedVideoRewardActivator::LifeTimeBoosterRewardedVideoRewardActivator(
    std::shared_ptr<LifeTimeBooster> booster)
    : m_Booster(std::move(booster)) {
    DebugUtils::Assert::IsNotNull(m_Booster);
}

}  // namespace GameView
