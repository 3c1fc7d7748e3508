/*
 * Names a passed step by its running number among the free or the paid steps and logs it as one
 * event.
 */
#include "store/ladder/StatisticsRewardHandler.h"

#include <string>

namespace PurchaseRewardSystem2 {

void StatisticsRewardHandler::OnStepPassed(int stepIndex, const RewardStep& step) {
    if (!m_Reporter) {
        return;
    }
    int freeBefore = 0;
    for (int i = 0; i < stepIndex && i < m_Manager->StepsCount(); ++i) {
        freeBefore += m_Manager->GetStep(i).IsFree() ? 1 : 0;
    }
    // Of the steps paid, free, paid, the third has index 2 and freeBefore 1, so it is Fortune_2.
    const std::string product = step.IsFree() ? "Fortune_free_" + std::to_string(freeBefore + 1)
                                              : "Fortune_" + std::to_string(stepIndex - freeBefore + 1);
    Statistics::IReporter::Parameters parameters;
    parameters.InsertOrAssign(ProductKey, product);
    m_Reporter->LogEvent(EventName, parameters);
}

}  // namespace PurchaseRewardSystem2
