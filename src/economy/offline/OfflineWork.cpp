/*
 * Works out what the last absence is worth from the stored base income and the pause length, which
 * is read afresh on each call.
 */
#include "economy/offline/OfflineWork.h"

#include <utility>

namespace BusinessSystem {

OfflineWork::OfflineWork(std::shared_ptr<const OfflineIncomeCounter> counter,
                         std::shared_ptr<const ProjectUtils::TimeInPause> timeInPause)
    : m_IncomeCounter(std::move(counter)), m_TimeInPause(std::move(timeInPause)) {}

bool OfflineWork::HasIncome() const {
    // With no base owed the pause length is not even read; an absence of exactly the minimum
    // counts.
    return m_BaseIncome > ProjectUtils::BigNumber() &&
           m_TimeInPause->Get() >= m_IncomeCounter->GetMinDuration();
}

ProjectUtils::BigNumber OfflineWork::GetIncome() const {
    return m_IncomeCounter->EvaluateIncome(m_BaseIncome, m_TimeInPause->Get());
}

platform::TimeSpan OfflineWork::GetOfflineDuration() const {
    return m_TimeInPause->Get();
}

}  // namespace BusinessSystem
