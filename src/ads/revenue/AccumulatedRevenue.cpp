/*
 * Gathers the revenue of rewarded videos and hands a full batch to the reporters. An impression,
 * the start of the services and a clock sync all end in the same check, so it does not matter
 * which condition is met last.
 */
#include "ads/revenue/AccumulatedRevenue.h"

namespace Ads {

AccumulatedRevenueReportersController::AccumulatedRevenueReportersController(
    std::vector<std::shared_ptr<IAccumulatedRevenueReporter>> reporters,
    di::Required<AccumulatedRevenueSet> revenue, di::Required<const ProjectUtils::RetentionInfo> retention,
    di::Required<const AccumulatedRevenueReportSettings> settings)
    : m_Reporters(std::move(reporters)),
      m_Revenue(std::move(revenue)),
      m_RetentionInfo(std::move(retention)),
      m_Settings(std::move(settings)) {}

void AccumulatedRevenueReportersController::OnRewardedVideoRevenue(double revenue, const IAdInfo&) {
    // An impression without revenue does not count towards the batch either.
    if (revenue <= 0.0) {
        return;
    }
    m_Revenue->RewardedVideo.Add(revenue);
    Check();
}

void AccumulatedRevenueReportersController::OnServicesInitialized() {
    m_ServicesInitialized = true;
    Check();
}

bool AccumulatedRevenueReportersController::IsReportingAvailable() const {
    // StopDay itself still reports: with 7, day 7 passes and day 8 does not.
    return m_ServicesInitialized &&
           m_Revenue->RewardedVideo.ImpressionsCount >= m_Settings->ImpressionsCount &&
           m_RetentionInfo->IsSynced() && m_Settings->StopDay >= m_RetentionInfo->GetRetentionDay();
}

void AccumulatedRevenueReportersController::Check() {
    if (!IsReportingAvailable()) {
        return;
    }
    // The networks name their event by the batch size and the last day, whatever was gathered.
    const double value = m_Revenue->RewardedVideo.Value;
    for (const auto& reporter : m_Reporters) {
        reporter->Report(value, m_Settings->ImpressionsCount, m_Settings->StopDay);
    }
    // Comes after the loop and drops the whole count: 13 gathered with a batch size of 10 leave 0,
    // not 3.
    m_Revenue->RewardedVideo.Reset();
}

}  // namespace Ads
