#pragma once

#include <functional>
#include <memory>

#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/StepPassActivator.h"

namespace PurchaseRewardSystem2 {

// A tap on a row of the ladder: only the next step answers. A paid step buys its store item and
// reports whether the grant passed the step by the time the purchase ended; a free one passes.
class RewardItemActivator {
public:
    using Completion = std::function<void(bool)>;
    using Inject = di::Deps<StoreItemsIntegration::IPurchaseProcessor, RewardManager, StepPassActivator,
                            ProjectUtils::UpdateDispatcher>;
    RewardItemActivator(std::shared_ptr<StoreItemsIntegration::IPurchaseProcessor> purchases,
                        std::shared_ptr<const RewardManager> manager,
                        std::shared_ptr<StepPassActivator> activator,
                        std::shared_ptr<ProjectUtils::UpdateDispatcher> updates);

    void Activate(int itemIndex, const Completion& completion);

private:
    std::shared_ptr<StoreItemsIntegration::IPurchaseProcessor> m_Purchases;
    std::shared_ptr<const RewardManager> m_Manager;
    std::shared_ptr<StepPassActivator> m_Activator;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
};

}  // namespace PurchaseRewardSystem2
