/*
 * Counts purchases as steps towards check points whose rewards are claimed by hand, and works out
 * what each cell of the path shows. RewardManager holds the shared state, the passed steps and the
 * claimed check points; a claim changes it, while Path only reads it. Step indexes start at zero
 * but targets are counts, so a target of 3 is met at step index 2.
 */
#include "store/ladder/count/PurchaseCountRewards.h"

#include <string>

namespace PurchaseRewardSystem {

RewardManager::RewardManager(const std::vector<std::pair<int, RewardSystem::RewardPtr>>& checkPoints) {
    int target = 0;
    // Pairs of 3 and 2 steps become targets 3 and 5.
    for (const auto& [steps, reward] : checkPoints) {
        target += steps;
        m_CheckPoints.push_back({target, reward});
    }
}

bool RewardManager::CompleteNextStep() {
    if (m_PassedStepsCount >= TotalStepsCount()) {
        return false;
    }
    ++m_PassedStepsCount;
    return true;
}

void RewardManager::Reset(int passedStepsCount, const std::vector<int>& completedCheckPoints) {
    m_PassedStepsCount = passedStepsCount;
    m_CompletedCheckPoints.clear();
    for (int index : completedCheckPoints) {
        // Goes straight into the set, so restoring a claim hands out no reward and calls no
        // handler.
        CompleteCheckPoint(index);
    }
}

void ConsumeRewardUserAction::CompleteCheckPoint(int index) {
    if (!m_Manager->CouldCompleteCheckPoint(index)) {
        return;
    }
    const RewardSystem::RewardPtr reward = m_Manager->GetReward(index);
    m_Consumer->Consume(reward);
    // Marked before the handlers and the dialog run, so a repeated claim from inside them stops at
    // the check above.
    m_Manager->CompleteCheckPoint(index);
    m_Dispatcher->OnCompleteCheckPoint(index);
    const bool dialogTookOver = m_Dialogs && m_Dialogs->Show(reward);
    if (!dialogTookOver) {
        m_Updates->Post();
    }
}

void StatisticsReporter::OnCompleteNextStep(int step) {
    if (m_Reporter) {
        m_Reporter->LogEvent(EventName, {{"count", std::to_string(step)}});
    }
}

int Path::IndexOfNextCheckPoint(int stepIndex) const {
    for (int i = 0; i < m_Manager->CheckPointsCount(); ++i) {
        // Strictly greater: with targets 3 and 5, index 2 still belongs to check point 0 and index
        // 3 to check point 1.
        if (m_Manager->GetTargetStepsCount(i) > stepIndex) {
            return i;
        }
    }
    return NotFound;
}

int Path::IndexOfNextCheckPointStep(int stepIndex) const {
    const int next = IndexOfNextCheckPoint(stepIndex);
    return next == NotFound ? NotFound : m_Manager->GetTargetStepsCount(next) - 1;
}

Path::CellState Path::GetCellState(int stepIndex, int* stepsLeft) const {
    const int passed = m_Manager->PassedStepsCount();
    if (stepIndex >= passed) {
        return CellState::Idle;
    }
    // Tested before Info, so a check point that is also the latest passed step shows its gift
    // instead of the steps left.
    if (IsCheckPoint(stepIndex)) {
        return m_Manager->HasReward(IndexOfNextCheckPoint(stepIndex)) ? CellState::Gift
                                                                      : CellState::Completed;
    }
    if (passed == stepIndex + 1) {
        if (stepsLeft != nullptr) {
            *stepsLeft = IndexOfNextCheckPointStep(stepIndex) - stepIndex;
        }
        return CellState::Info;
    }
    return CellState::Completed;
}

}  // namespace PurchaseRewardSystem
