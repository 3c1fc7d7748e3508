/*
 * Listens for granted store items and compares the item's name with that of the next ladder step;
 * on a match StepPassActivator does the rest. An item belonging to a later step passes nothing.
 */
#pragma once

#include <memory>
#include <utility>

#include "di/Deps.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/Item.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/StepPassActivator.h"

namespace PurchaseRewardSystem2 {

// A grant of exactly the next step's store item passes that step, on top of the item's own reward.
class StoreItemActivationHandler final : public StoreItemsActivation::IActivationHandler {
public:
    using Inject = di::Deps<RewardManager, StepPassActivator>;
    StoreItemActivationHandler(std::shared_ptr<const RewardManager> manager,
                               std::shared_ptr<StepPassActivator> activator)
        : m_Manager(std::move(manager)), m_Activator(std::move(activator)) {}

    void OnActivated(const StoreItems::Item& item) override {
        if (!m_Manager->HasNextStep()) {
            return;
        }
        // HasNextStep above keeps this index in range for GetStep.
        const auto& name = m_Manager->GetStep(m_Manager->PassedStepsCount).PurchaseName;
        // A free step has no name, so no item grant can pass it.
        if (name && *name == item.Name()) {
            m_Activator->PassNextStep();
        }
    }

private:
    std::shared_ptr<const RewardManager> m_Manager;
    std::shared_ptr<StepPassActivator> m_Activator;
};

}  // namespace PurchaseRewardSystem2
