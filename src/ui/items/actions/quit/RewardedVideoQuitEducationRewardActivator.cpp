/*
 * Grants a course quit by handing the item name to the quit processor; the location and the ticket
 * flag are ignored.
 */
#include "ui/items/actions/quit/RewardedVideoQuitEducationRewardActivator.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsView {

RewardedVideoQuitEducationRewardActivator::RewardedVideoQuitEducationRewardActivator(
    std::shared_ptr<GameCore::QuitEducationProcessor> quitProcessor)
    : m_QuitProcessor(std::move(quitProcessor)) {
    // Required here because Activate uses the pointer without a null check.
    DebugUtils::Assert::IsTrue(m_QuitProcessor != nullptr);
}

void RewardedVideoQuitEducationRewardActivator::Activate(Ads::RewardedVideoLocation, const std::string& item,
                                                         bool) {
    m_QuitProcessor->Quit(item);
}

}  // namespace ItemsView
