/*
 * Answers a tap on a row of the ladder. Only the row whose index equals the number of passed steps
 * can act: a free step passes at once, a paid one starts a purchase and reports once that ends.
 */
#include "store/ladder/RewardItemActivator.h"

#include <utility>

namespace PurchaseRewardSystem2 {

RewardItemActivator::RewardItemActivator(std::shared_ptr<StoreItemsIntegration::IPurchaseProcessor> purchases,
                                         std::shared_ptr<const RewardManager> manager,
                                         std::shared_ptr<StepPassActivator> activator,
                                         std::shared_ptr<ProjectUtils::UpdateDispatcher> updates)
    : m_Purchases(std::move(purchases)),
      m_Manager(std::move(manager)),
      m_Activator(std::move(activator)),
      m_Updates(std::move(updates)) {}

void RewardItemActivator::Activate(int itemIndex, const Completion& completion) {
    // Holds the completion by reference, so it serves only the answers given before Activate
    // returns.
    const auto answer = [&completion](bool passed) {
        if (completion) {
            completion(passed);
        }
    };
    if (itemIndex != m_Manager->PassedStepsCount || !m_Manager->HasNextStep()) {
        answer(false);
        return;
    }
    const RewardStep& step = m_Manager->GetStep(itemIndex);
    if (step.IsFree()) {
        m_Activator->PassNextStep();
        // Posted after the step has passed and before the answer, so both come with the new count
        // in place.
        m_Updates->Post();
        answer(true);
        return;
    }
    // The grant passes the step through the activation handler; a purchase that ends before its
    // grant, or grants nothing, reads as not passed.
    const int before = m_Manager->PassedStepsCount;
    // Captures copies, because the purchase may end after Activate has returned.
    m_Purchases->Purchase(*step.PurchaseName, [manager = m_Manager, before, completion] {
        if (completion) {
            completion(manager->PassedStepsCount > before);
        }
    });
}

}  // namespace PurchaseRewardSystem2
