/*
 * Holds the running total of rewarded-video revenue, the controller that reports it in batches and
 * the handler that saves it. The controller adds to the total and clears it after a report; the
 * save handler copies it into a record and overwrites it from one. Both reach it through a shared
 * AccumulatedRevenueSet, so they have to be given the same object for the saved total to be the
 * one being gathered.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/services/IServiceHandler.h"
#include "frame/session/IRevenueHandler.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/RetentionInfo.h"

namespace Ads {

// Impressions and their revenue gathered since the last report.
struct AccumulatedRevenue {
    std::uint32_t ImpressionsCount = 0;
    double Value = 0.0;

    // Count and value change together, so the value is the sum over the impressions counted.
    void Add(double value) {
        ++ImpressionsCount;
        Value += value;
    }
    // Overwrites both numbers, which is how a saved record is put back.
    void Reset(std::uint32_t impressionsCount, double value) {
        ImpressionsCount = impressionsCount;
        Value = value;
    }
    void Reset() { Reset(0, 0.0); }
};

struct AccumulatedRevenueSet {
    AccumulatedRevenue RewardedVideo;
};

// A report is due every ImpressionsCount impressions, up to the retention day StopDay.
struct AccumulatedRevenueReportSettings {
    // Should be above 0: at 0 the count condition holds even when nothing has been gathered.
    std::uint32_t ImpressionsCount = 10;
    // The last day on which a report may go out, itself included.
    std::uint32_t StopDay = 7;
};

// Reports the rewarded videos' revenue in batches during the first days after install, once the
// services have started and the server clock is known; a batch held back goes out larger.
class AccumulatedRevenueReportersController final : public IRevenueHandler,
                                                    public TimeUtils::IServerTimeHandler,
                                                    public ProjectUtils::IServiceHandler {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IAccumulatedRevenueReporter>>, AccumulatedRevenueSet,
                            ProjectUtils::RetentionInfo, AccumulatedRevenueReportSettings>;
    AccumulatedRevenueReportersController(std::vector<std::shared_ptr<IAccumulatedRevenueReporter>> reporters,
                                          di::Required<AccumulatedRevenueSet> revenue,
                                          di::Required<const ProjectUtils::RetentionInfo> retention,
                                          di::Required<const AccumulatedRevenueReportSettings> settings);

    // Interstitial and banner revenue stays out of the batch.
    void OnInterstitialRevenue(double, const IAdInfo&) override {}
    void OnRewardedVideoRevenue(double revenue, const IAdInfo& adInfo) override;
    void OnBannerRevenue(double, const IAdInfo&) override {}

    // A batch may fill up before the clock is known; the sync then sends it without waiting for
    // another impression.
    void OnSynced(std::int64_t) override { Check(); }
    // Needs no action, because each check asks whether the clock is synced.
    void OnOutOfSync() override {}
    void OnServicesInitialized() override;

    // Changes nothing and tells whether a check made now would send a report.
    bool IsReportingAvailable() const;

private:
    // Sends at most one report per call: 25 gathered with a batch size of 10 go out as one batch,
    // not two.
    void Check();

    std::vector<std::shared_ptr<IAccumulatedRevenueReporter>> m_Reporters;
    std::shared_ptr<AccumulatedRevenueSet> m_Revenue;
    std::shared_ptr<const ProjectUtils::RetentionInfo> m_RetentionInfo;
    std::shared_ptr<const AccumulatedRevenueReportSettings> m_Settings;
    // Set once by OnServicesInitialized and not cleared again by this class.
    bool m_ServicesInitialized = false;
};

// The record "AdsRevenue".
struct AccumulatedRevenueState {
    // The zero defaults stand for an empty accumulation, which SetState uses when there is no
    // record.
    std::uint32_t RewardedVideoImpressionsCount = 0;
    double RewardedVideoAccumulatedRevenue = 0.0;
};

SAVE_RECORD(AccumulatedRevenueState, RewardedVideoImpressionsCount, RewardedVideoAccumulatedRevenue)

// Keeps the rewarded videos' accumulation across starts and lives.
class AccumulatedRevenueSaveHandler final
    : public SaveSystem::RecordHandler<AccumulatedRevenueSaveHandler, AccumulatedRevenueState> {
public:
    static constexpr std::string_view SaveKey = "AdsRevenue";

    using Inject = di::Deps<AccumulatedRevenueSet>;
    explicit AccumulatedRevenueSaveHandler(di::Required<AccumulatedRevenueSet> revenue)
        : m_Revenue(std::move(revenue)) {}

    // The values are matched by position, so they must follow the order of the record's fields:
    // count first, then revenue.
    AccumulatedRevenueState GetState() const {
        return {m_Revenue->RewardedVideo.ImpressionsCount, m_Revenue->RewardedVideo.Value};
    }
    // Replaces whatever has been gathered so far, with zeros if there is no record. It runs no
    // check: a restored count of 12 with a batch size of 10 waits for the controller's next event.
    void SetState(const std::optional<AccumulatedRevenueState>& record) {
        const AccumulatedRevenueState read = record.value_or(AccumulatedRevenueState());
        m_Revenue->RewardedVideo.Reset(read.RewardedVideoImpressionsCount,
                                       read.RewardedVideoAccumulatedRevenue);
    }
    // A new life keeps the accumulation.
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<AccumulatedRevenueSet> m_Revenue;
};

}  // namespace Ads
