#include "boosters/views/JobIncomeBoosterBadgeBehaviour.h"

#include "engine/routine/Instruction.h"

namespace GameBoosters {

namespace {
constexpr std::string_view JobCategory = "Job";
}  // namespace

void JobIncomeBoosterBadgeBehaviour::Refresh() {
    if (Target) {
        Target->SetActive(m_IncomeBooster && m_IncomeBooster->IsActive(JobCategory));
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
    m_Watch = {};
}

engine::Routine JobIncomeBoosterBadgeBehaviour::Watch(JobIncomeBoosterBadgeBehaviour* self) {
    while (true) {
        co_yield engine::WaitForSecondsRealtime{PeriodSeconds};
        self->Refresh();
    }
}

}  // namespace GameBoosters
