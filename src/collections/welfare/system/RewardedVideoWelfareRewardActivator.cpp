/*
 * Looks the rewarded service up by name and hands it to the service activator, without asking
 * first whether it is available.
 */
#include "collections/welfare/system/RewardedVideoWelfareRewardActivator.h"

#include <utility>

#include "values/Assert.h"

namespace WelfareSystem {

RewardedVideoWelfareRewardActivator::RewardedVideoWelfareRewardActivator(
    std::shared_ptr<IServiceActivator> activator, std::shared_ptr<const Library> library)
    : m_Activator(std::move(activator)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Library);
}

void RewardedVideoWelfareRewardActivator::Activate(Ads::RewardedVideoLocation, const std::string& item,
                                                   bool) {
    // A name the catalogue does not know gives null and the reward does nothing. Location and
    // ticket flag play no part in the choice.
    if (const ItemPtr service = m_Library->GetItem(item)) {
        m_Activator->Activate(*service);
    }
}

}  // namespace WelfareSystem
