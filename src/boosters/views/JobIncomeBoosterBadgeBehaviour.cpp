/*
 * Shows or hides the target by polling: enabling applies the current state at once and starts a
 * routine that reapplies it after each wait, and disabling stops that routine.
 */
#include "boosters/views/JobIncomeBoosterBadgeBehaviour.h"

#include "core/payments/PaymentsCategory.h"
#include "engine/routine/Instruction.h"

namespace GameBoosters {

void JobIncomeBoosterBadgeBehaviour::Refresh() {
    if (Target) {
        Target->SetActive(m_IncomeBooster &&
                          m_IncomeBooster->IsActive(PaymentsSystem::PaymentsCategory::Job));
    }
}

void JobIncomeBoosterBadgeBehaviour::OnEnable() {
    Refresh();
    m_Watch = StartRoutine(Watch(this));
}

void JobIncomeBoosterBadgeBehaviour::OnDisable() {
    if (m_Watch.IsRunning()) {
        StopRoutine(m_Watch);
    }
    // Clears the handle so that no stopped routine is remembered until the next enable.
    m_Watch = {};
}

engine::Routine JobIncomeBoosterBadgeBehaviour::Watch(JobIncomeBoosterBadgeBehaviour* self) {
    while (true) {
        co_yield engine::WaitForSecondsRealtime{PeriodSeconds};
        self->Refresh();
    }
}

}  // namespace GameBoosters
