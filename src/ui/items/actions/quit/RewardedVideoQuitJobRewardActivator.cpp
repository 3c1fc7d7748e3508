/*
 * Grants a job quit through the processor, ignoring all three arguments.
 */
#include "ui/items/actions/quit/RewardedVideoQuitJobRewardActivator.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsView {

RewardedVideoQuitJobRewardActivator::RewardedVideoQuitJobRewardActivator(
    std::shared_ptr<GameCore::QuitJobProcessor> quitProcessor)
    : m_QuitProcessor(std::move(quitProcessor)) {
    // Checked once here, because Activate dereferences the pointer without a test of its own.
    DebugUtils::Assert::IsTrue(m_QuitProcessor != nullptr);
}

void RewardedVideoQuitJobRewardActivator::Activate(Ads::RewardedVideoLocation, const std::string&, bool) {
    m_QuitProcessor->Quit();
}

}  // namespace ItemsView
